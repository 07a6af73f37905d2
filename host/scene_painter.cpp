/*
 * Turns placed scene items, the letterbox and an open selector's popup into painter calls. The
 * view fills the letterbox in widget pixels first, then maps the painter to canvas units, paints
 * the scene and lays the popup over it. Items are drawn strictly in the geometry's order, so later
 * ones cover earlier ones, and the focus ring follows them all. Rounded boxes and text go through
 * the shared caches, whose frame the caller ends only after the popup has been drawn too.
 */
#include "host/scene_painter.h"

#include "host/style.h"

#include <QPen>
#include <QPolygonF>
#include <QRegion>

#include <cmath>

#include <string_view>

namespace quellarion::host {

namespace {

int flagsOf(scene::Align align) {
    // Any alignment other than Center is set from the left.
    const int horizontal = align == scene::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter | Qt::TextWordWrap;
}

// On a card, a label with room for several lines starts at its top, next to its
// neighbours, rather than floating in the middle of its box.
int cardFlags(const Placed& item, const scene::TextLabel& label, int flags) {
    // With a font size of 40 at scale 1 the limit is 100 units: a box 120 high starts its text at
    // the top, one 90 high keeps it centred. The vertical centre flag is cleared first, as the two
    // vertical alignments exclude each other.
    if (item.inCard && item.box.height() > 2.5 * label.fontSize * item.scale) {
        return (flags & ~Qt::AlignVCenter) | Qt::AlignTop;
    }
    return flags;
}

// Everything one paint draws with: the painter and what it keeps between frames.
struct Canvas {
    // Both are references, so a Canvas must not outlive the paint call that made it.
    QPainter& painter;
    PaintCaches& caches;

    void fillRounded(const QRectF& box, const QColor& fill, double corner) const {
        caches.frames.draw(painter, box, FrameStyle{fill, corner});
    }
    void outlineRounded(const QRectF& box, const QColor& fill, const QColor& line, double width, double corner) const {
        caches.frames.draw(painter, box, FrameStyle{fill, corner, line, width});
    }
    // Sets the text in its box, smaller where it would not fit, clipped where even that fails.
    void text(const QRectF& box, std::string_view text, const TextStyle& style, const QColor& colour) const {
        caches.texts.draw(painter, box, text, style, colour);
    }
};

bool isCloseButton(const scene::Object& object) { return object.name() == kCloseButtonName; }

enum class Tint { None, Hover, Pressed };

Tint tintOf(const scene::Object& object, const Highlights& marks) {
    // Pressed wins where an object is both pressed and hovered. An object's address is never null,
    // so a null mark matches nothing.
    return &object == marks.pressed ? Tint::Pressed : &object == marks.hovered ? Tint::Hover : Tint::None;
}

Tint rowTint(int row, const Highlights& marks) {
    return row == marks.pressedRow ? Tint::Pressed : row == marks.hoveredRow ? Tint::Hover : Tint::None;
}

// A fill under the pointer takes a little of the colour drawn on it; a pressed one darkens.
QColor tinted(const QColor& fill, const QColor& content, Tint tint) {
    const auto mixed = [&fill](const QColor& with, double share) {
        // Moves a channel by `share` of the way to the other colour: from 0.8 toward 0.4 with a
        // share of 0.25 gives 0.7. Alpha stays that of the fill, so a tint doesn't change how much
        // shows through.
        const auto channel = [share](double from, double to) { return static_cast<float>(from + (to - from) * share); };
        return QColor::fromRgbF(channel(fill.redF(), with.redF()), channel(fill.greenF(), with.greenF()),
                                channel(fill.blueF(), with.blueF()), fill.alphaF());
    };
    switch (tint) {
        case Tint::Pressed: return mixed(Qt::black, style::kPressedShade);
        case Tint::Hover: return mixed(content, style::kHoverTint);
        case Tint::None: break;
    }
    return fill;
}

void paintFocusRing(QPainter& painter, const QRectF& ring, double corner) {
    // The pen is centred on the rectangle's edge, so half the ring's width falls on each side of
    // it.
    painter.setPen(QPen(style::kFocusRing, style::kFocusRingWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ring, corner, corner);
}

void paintSelector(const Canvas& canvas, const Placed& item, const scene::Selector& selector, const Highlights& marks) {
    const double s = item.scale;
    canvas.outlineRounded(item.box, tinted(style::kSelectorFill, style::kText, tintOf(*item.object, marks)),
                          style::kSelectorBorder, 4.0 * s, 14.0 * s);
    const int index = selector.selectedIndex();
    // The index may be negative or past the options; then the box and chevron are drawn without
    // text. The sign is tested before the cast, which would turn -1 into a huge value.
    if (index >= 0 && static_cast<std::size_t>(index) < selector.options().size()) {
        // At scale 1 the text ends 90 units before the right edge, while the chevron spans 64 to
        // 32 units from it, which leaves 26 units between them.
        const QRectF textBox = item.box.adjusted(28.0 * s, 0.0, -90.0 * s, 0.0);
        canvas.text(textBox, selector.options()[static_cast<std::size_t>(index)],
                    {style::kSelectorFontSize * s, false, Qt::AlignLeft | Qt::AlignVCenter}, style::kText);
    }
    // A chevron pointing down tells that this opens a list.
    const QPointF centre(item.box.right() - 48.0 * s, item.box.center().y());
    const double half = 16.0 * s;
    const QPolygonF chevron{QPointF(centre.x() - half, centre.y() - half / 2.0),
                            QPointF(centre.x() + half, centre.y() - half / 2.0),
                            QPointF(centre.x(), centre.y() + half * 0.75)};
    canvas.painter.setPen(Qt::NoPen);
    canvas.painter.setBrush(style::kChevron);
    canvas.painter.drawPolygon(chevron);
}

QColor labelColour(const Placed& item, const scene::TextLabel& label) {
    // Tested before the card, so a bold label on a button inside a card still takes the button's
    // text colour.
    if (item.onButton) {
        return style::kButtonText;
    }
    if (item.inCard && label.bold) {
        return style::kCardTitle;
    }
    return style::kText;
}

void paintControl(const Canvas& canvas, const Placed& item, const Highlights& marks) {
    const scene::Object& object = *item.object;
    // The parts are not exclusive: an object may have several, and its label is drawn last to stay
    // on top of the fill.
    if (object.button() != nullptr) {
        const QColor& fill = isCloseButton(object) ? style::kCloseButton : style::kButton;
        canvas.fillRounded(item.box, tinted(fill, style::kButtonText, tintOf(object, marks)),
                           style::kCorner * item.scale);
    }
    if (const scene::Selector* selector = object.selector()) {
        paintSelector(canvas, item, *selector, marks);
    }
    if (const scene::TextLabel* label = object.label()) {
        canvas.text(item.box, label->text,
                    {label->fontSize * item.scale, label->bold, cardFlags(item, *label, flagsOf(label->align))},
                    labelColour(item, *label));
    }
}

void paintItem(const Canvas& canvas, const Placed& item, const Highlights& marks) {
    QPainter& painter = canvas.painter;
    // Replaces the clip of the item before rather than narrowing it, so each item is cut by its
    // own clip alone.
    painter.setClipRect(item.clip);
    switch (item.role) {
        case Role::Panel:
            painter.fillRect(item.box, style::kPanel);
            return;
        case Role::Dialog:
            // The scrim spans the canvas, not just the dialog's box, and so dims all items painted
            // before it, an earlier dialog included.
            painter.fillRect(kCanvas, style::kScrim);
            canvas.fillRounded(item.box, style::kDialog, 2.0 * style::kCorner * item.scale);
            return;
        case Role::Viewport:
            canvas.fillRounded(item.box, style::kListWell, style::kCorner * item.scale);
            return;
        case Role::Card:
            canvas.outlineRounded(item.box, style::kCard, style::kCardBorder, 3.0 * item.scale,
                                  style::kCorner * item.scale);
            return;
        case Role::ScrollTrack:
            // A radius of half the width rounds the ends fully: a strip 20 wide gets corners of
            // 10.
            canvas.fillRounded(item.box, style::kScrollTrack, item.box.width() / 2.0);
            return;
        case Role::ScrollBar:
            canvas.fillRounded(item.box, style::kScrollThumb, item.box.width() / 2.0);
            return;
        case Role::Control:
            paintControl(canvas, item, marks);
            return;
    }
}

}  // namespace

void paintScene(QPainter& painter, const SceneGeometry& geometry, PaintCaches& caches, const Highlights& marks) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const Canvas canvas{painter, caches};
    for (const Placed& item : geometry.items) {
        paintItem(canvas, item, marks);
    }
    // The last item's clip is still set here and could cut the ring, which reaches beyond its
    // control's box.
    painter.setClipping(false);
    // A focused control that is not placed, such as one on a card scrolled out of view, gets no
    // ring.
    if (const Placed* focused = marks.focused != nullptr ? geometry.find(*marks.focused) : nullptr) {
        const double gap = style::kFocusRingGap;
        // Growing the radius by the same gap keeps the ring parallel to the control's rounded
        // corners.
        paintFocusRing(painter, focused->box.adjusted(-gap, -gap, gap, gap), style::kCorner * focused->scale + gap);
    }
}

// The letterbox around the canvas. A screen's backdrop painted first covers every pixel that
// lies wholly inside the canvas with an opaque fill, so those pixels are not filled twice.
void paintLetterbox(QPainter& painter, const QRect& widget, const QRectF& canvas, const SceneGeometry& geometry) {
    QRegion letterbox(widget);
    // With no backdrop at the bottom, the whole widget is filled, since the view tells Qt that it
    // paints every pixel itself.
    if (!geometry.items.empty() && geometry.items.front().role == Role::Panel) {
        // Rounding inward keeps partly covered edge pixels in the letterbox: a canvas from 10.4 to
        // 1290.6 excludes columns 11 to 1289, and columns 10 and 1290 are filled before the
        // backdrop's edge blends over them.
        const QPoint inTopLeft(static_cast<int>(std::ceil(canvas.left())), static_cast<int>(std::ceil(canvas.top())));
        const QPoint outBottomRight(static_cast<int>(std::floor(canvas.right())),
                                    static_cast<int>(std::floor(canvas.bottom())));
        letterbox -= QRect(inTopLeft, QSize(outBottomRight.x() - inTopLeft.x(), outBottomRight.y() - inTopLeft.y()));
    }
    for (const QRect& part : letterbox) {
        painter.fillRect(part, style::kLetterbox);
    }
}

void paintPopup(QPainter& painter, const PopupLayout& layout, const scene::Selector& selector, PaintCaches& caches,
                const Highlights& marks) {
    const Canvas canvas{painter, caches};
    painter.setClipping(false);
    painter.fillRect(kCanvas, style::kScrim);
    canvas.outlineRounded(layout.box.adjusted(-4, -4, 4, 4), style::kDialog, style::kSelectorBorder, 4.0, 14.0);
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const QRectF& row = layout.rows[i];
        const int index = static_cast<int>(i);
        const QColor& fill = index == selector.selectedIndex() ? style::kPopupHighlight : style::kDialog;
        const Tint tint = rowTint(index, marks);
        // A plain row needs no fill, as the frame behind it already has the dialog colour. A
        // filled row goes without the divider at its top, and so does the first row.
        if (index == selector.selectedIndex() || tint != Tint::None) {
            painter.fillRect(row, tinted(fill, style::kText, tint));
        } else if (i > 0) {
            painter.fillRect(QRectF(row.left() + 20, row.top(), row.width() - 40, 2), style::kPopupDivider);
        }
        // The layout's row count is not taken on trust to match the options; a row without one
        // stays blank.
        if (i < selector.options().size()) {
            canvas.text(popupTextBox(row), selector.options()[i],
                        {layout.fontSize, i == 0, Qt::AlignLeft | Qt::AlignVCenter}, style::kText);
        }
        if (index == marks.focusedRow) {
            // The ring is drawn inside the row because the next row is painted later and could
            // cover whatever reached into it.
            const double inset = style::kFocusRingWidth;
            paintFocusRing(painter, row.adjusted(inset, inset, -inset, -inset), style::kCorner / 2.0);
        }
    }
}

}  // namespace quellarion::host
