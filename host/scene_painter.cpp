#include "host/scene_painter.h"

#include "host/style.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <string>

namespace quellarion::host {

namespace {

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont fontOf(double size, bool bold) {
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(bold);
    return font;
}

int flagsOf(scene::Align align) {
    const int horizontal = align == scene::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter | Qt::TextWordWrap;
}

// On a card, a label with room for several lines starts at its top, next to its
// neighbours, rather than floating in the middle of its box.
int cardFlags(const Placed& item, const scene::TextLabel& label, int flags) {
    if (item.inCard && item.box.height() > 2.5 * label.fontSize * item.scale) {
        return (flags & ~Qt::AlignVCenter) | Qt::AlignTop;
    }
    return flags;
}

// Sets the text in its box, smaller where it would not fit, clipped where even that fails.
void drawText(QPainter& painter, const QRectF& box, const QString& text, double size, bool bold, int flags,
              const QColor& colour) {
    if (text.isEmpty() || box.isEmpty()) {
        return;
    }
    QFont font = fontOf(size, bold);
    for (double share = 1.0; share > style::kSmallestFontShare; share -= 0.1) {
        font = fontOf(size * share, bold);
        if (QFontMetricsF(font).boundingRect(box, flags, text).height() <= box.height()) {
            break;
        }
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

void fillRounded(QPainter& painter, const QRectF& box, const QColor& fill, double corner) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, corner, corner);
}

void outlineRounded(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& line, double width,
                    double corner) {
    painter.setPen(QPen(line, width));
    painter.setBrush(fill);
    const double inset = width / 2.0;
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), corner, corner);
}

bool isCloseButton(const scene::Object& object) { return object.name() == kCloseButtonName; }

void paintSelector(QPainter& painter, const Placed& item, const scene::Selector& selector) {
    const double s = item.scale;
    outlineRounded(painter, item.box, style::kSelectorFill, style::kSelectorBorder, 4.0 * s, 14.0 * s);
    const int index = selector.selectedIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < selector.options().size()) {
        const QRectF textBox = item.box.adjusted(28.0 * s, 0.0, -90.0 * s, 0.0);
        drawText(painter, textBox, toQString(selector.options()[static_cast<std::size_t>(index)]),
                 style::kSelectorFontSize * s, false, Qt::AlignLeft | Qt::AlignVCenter, style::kText);
    }
    // A chevron pointing down tells that this opens a list.
    const QPointF centre(item.box.right() - 48.0 * s, item.box.center().y());
    const double half = 16.0 * s;
    const QPolygonF chevron{QPointF(centre.x() - half, centre.y() - half / 2.0),
                            QPointF(centre.x() + half, centre.y() - half / 2.0),
                            QPointF(centre.x(), centre.y() + half * 0.75)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(style::kChevron);
    painter.drawPolygon(chevron);
}

QColor labelColour(const Placed& item, const scene::TextLabel& label) {
    if (item.onButton) {
        return style::kButtonText;
    }
    if (item.inCard && label.bold) {
        return style::kCardTitle;
    }
    return style::kText;
}

void paintControl(QPainter& painter, const Placed& item) {
    const scene::Object& object = *item.object;
    if (object.button() != nullptr) {
        fillRounded(painter, item.box, isCloseButton(object) ? style::kCloseButton : style::kButton,
                    style::kCorner * item.scale);
    }
    if (const scene::Selector* selector = object.selector()) {
        paintSelector(painter, item, *selector);
    }
    if (const scene::TextLabel* label = object.label()) {
        drawText(painter, item.box, toQString(label->text), label->fontSize * item.scale, label->bold,
                 cardFlags(item, *label, flagsOf(label->align)), labelColour(item, *label));
    }
}

void paintItem(QPainter& painter, const Placed& item) {
    painter.setClipRect(item.clip);
    switch (item.role) {
        case Role::Panel:
            painter.fillRect(item.box, style::kPanel);
            return;
        case Role::Dialog:
            painter.fillRect(kCanvas, style::kScrim);
            fillRounded(painter, item.box, style::kDialog, 2.0 * style::kCorner * item.scale);
            return;
        case Role::Viewport:
            fillRounded(painter, item.box, style::kListWell, style::kCorner * item.scale);
            return;
        case Role::Card:
            outlineRounded(painter, item.box, style::kCard, style::kCardBorder, 3.0 * item.scale,
                           style::kCorner * item.scale);
            return;
        case Role::ScrollTrack:
            fillRounded(painter, item.box, style::kScrollTrack, item.box.width() / 2.0);
            return;
        case Role::ScrollBar:
            fillRounded(painter, item.box, style::kScrollThumb, item.box.width() / 2.0);
            return;
        case Role::Control:
            paintControl(painter, item);
            return;
    }
}

}  // namespace

void paintScene(QPainter& painter, const SceneGeometry& geometry) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Placed& item : geometry.items) {
        paintItem(painter, item);
    }
    painter.setClipping(false);
}

void paintPopup(QPainter& painter, const PopupLayout& layout, const scene::Selector& selector) {
    painter.setClipping(false);
    painter.fillRect(kCanvas, style::kScrim);
    outlineRounded(painter, layout.box.adjusted(-4, -4, 4, 4), style::kDialog, style::kSelectorBorder, 4.0, 14.0);
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const QRectF& row = layout.rows[i];
        if (static_cast<int>(i) == selector.selectedIndex()) {
            painter.fillRect(row, style::kPopupHighlight);
        } else if (i > 0) {
            painter.fillRect(QRectF(row.left() + 20, row.top(), row.width() - 40, 2), style::kPopupDivider);
        }
        const QString text = i < selector.options().size() ? toQString(selector.options()[i]) : QString();
        drawText(painter, row.adjusted(32, 0, -32, 0), text, layout.fontSize, i == 0, Qt::AlignLeft | Qt::AlignVCenter,
                 style::kText);
    }
}

}  // namespace quellarion::host
