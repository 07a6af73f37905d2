/*
 * Draws texts through a cache of finished layouts. draw() asks find() for the entry that matches
 * the text, style, box size and layout direction; on a miss, find() fills a new one and layOut()
 * chooses its font size, its lines and their offsets. Those offsets are relative to the box, so
 * draw() only adds the box's position. The drawn mark links draw() to endFrame(), which has to
 * follow all the draws of a frame. widthOf() measures with the same font and prepared text but
 * leaves the cache alone.
 */
#include "host/text_layouts.h"

#include "host/style.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace quellarion::host {

namespace {

QFont fontOf(double size, bool bold) {
    QFont font;
    // Pixel sizes are whole numbers above zero, so 37.6 is set at 38 and anything that rounds to 0
    // at 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(bold);
    return font;
}

// drawText's reading of a text: a line feed breaks the line, a carriage return or a tab is a space.
QString preparedText(std::string_view text) {
    QString prepared = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (QChar& c : prepared) {
        if (c == u'\n') {
            // QTextLayout breaks lines at this character, not at a plain line feed. A carriage
            // return before it stays as a trailing space.
            c = QChar::LineSeparator;
        } else if (c == u'\r' || c == u'\t') {
            c = u' ';
        }
    }
    return prepared;
}

// Lines laid out as drawText lays them out: each starts on a whole pixel below the one
// before and the font's leading. Returns the height of the text.
double layOutLines(QTextLayout& layout, double lineWidth) {
    const double leading = QFontMetricsF(layout.font()).leading();
    double height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0.0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    return height;
}

std::unique_ptr<QTextLayout> layoutIn(const QString& text, const QFont& font, const QPainter& painter, int flags,
                                      double boxWidth, double& height) {
    auto layout = std::make_unique<QTextLayout>(text, font, painter.device());
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);  // the lines are placed by hand, as drawText places them
    option.setTextDirection(painter.layoutDirection());
    const bool wrap = (flags & Qt::TextWordWrap) != 0;
    if (!wrap) {
        // Makes the natural width of an unwrapped line count its trailing spaces, which then
        // matter for fitting and centring.
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    }
    layout->setTextOption(option);
    // Keeps the shaped glyphs after endLayout, so that drawing the layout again in later frames is
    // cheap.
    layout->setCacheEnabled(true);
    // Unwrapped text gets a line width far beyond any box, so only line separators break it.
    height = layOutLines(*layout, wrap ? std::max(0.0, boxWidth) : double(0x01000000));
    return layout;
}

double widestLine(const QTextLayout& layout) {
    double widest = 0.0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    }
    return widest;
}

void mix(std::size_t& hash, std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); }

std::size_t hashOf(std::string_view text, const TextStyle& style, const QSizeF& box, Qt::LayoutDirection direction) {
    std::size_t hash = std::hash<std::string_view>()(text);
    mix(hash, std::hash<double>()(style.size));
    // The lowest bit holds bold and the rest the flags, so no two pairs of them give the same
    // value here.
    mix(hash, static_cast<std::size_t>(style.flags) * 2 + (style.bold ? 1 : 0));
    mix(hash, std::hash<double>()(box.width()));
    mix(hash, std::hash<double>()(box.height()));
    mix(hash, static_cast<std::size_t>(direction));
    return hash;
}

}  // namespace

bool TextLayouts::matches(const SetText& set, std::string_view text, const TextStyle& style, const QSizeF& box,
                          Qt::LayoutDirection direction) {
    return set.style == style && set.box == box && set.direction == direction && set.text == text;
}

TextLayouts::SetText& TextLayouts::find(std::string_view text, const TextStyle& style, const QSizeF& box,
                                        const QPainter& painter) {
    const Qt::LayoutDirection direction = painter.layoutDirection();
    const std::size_t hash = hashOf(text, style, box, direction);
    const auto [first, last] = sets_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (matches(it->second, text, style, box, direction)) {
            return it->second;
        }
    }
    // The map keeps its elements in place when it grows, so the returned reference holds until
    // endFrame drops the entry. The fields are filled before layOut, which reads them.
    SetText& set = sets_.emplace(hash, SetText())->second;
    set.text.assign(text);
    set.style = style;
    set.box = box;
    set.direction = direction;
    layOut(set, painter);
    ++laidOut_;
    return set;
}

// The largest share of the size at which the whole text fits the box: a text too tall steps down
// to the smallest share, a text too wide down to the smallest size any text is set at, where
// one still too wide for one line is elided. Then the lines drawText would draw, which stop at
// the first that reaches the box's bottom.
void TextLayouts::layOut(SetText& set, const QPainter& painter) {
    QString text = preparedText(set.text);
    const QRectF box(QPointF(0.0, 0.0), set.box);
    const double base = set.style.size;
    // A text whose own size is already below the limit is not shrunk for its width.
    const double smallest = std::min(base, style::kSmallestFontSize);
    double height = 0.0;
    double size = base;
    for (double share = 1.0;;) {
        set.layout = layoutIn(text, fontOf(size, set.style.bold), painter, set.style.flags, box.width(), height);
        const bool tooWide = widestLine(*set.layout) > box.width();
        // Repeated subtraction leaves the share a hair above 0.6 after four steps, so the strict
        // comparison still lets 0.6 be tried. A base of 40 that is too tall goes through 40, 36,
        // 32, 28 and 24; one that is only too wide goes on to 22.5.
        const bool shorterHelps = height > box.height() && share - 0.1 > style::kSmallestFontShare;
        const bool narrowerHelps = tooWide && size > smallest;
        if (!shorterHelps && !narrowerHelps) {
            break;
        }
        share -= 0.1;
        size = shorterHelps ? base * share : std::max(base * share, smallest);
    }
    // Only a single line is elided; a wrapped or broken text that is still too wide is clipped
    // when drawn.
    if (set.layout->lineCount() == 1 && widestLine(*set.layout) > box.width()) {
        const QFont font = fontOf(size, set.style.bold);
        text = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
        set.layout = layoutIn(text, font, painter, set.style.flags, box.width(), height);
    }
    const QTextLayout& layout = *set.layout;
    set.drawnLines = 0;
    double width = 0.0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        ++set.drawnLines;
        width = std::max(width, line.naturalTextWidth());
        // The line that reaches the bottom is still drawn and the rest are left out. In a box 100
        // high, lines ending at 45.5, 93.5 and 141.5 are all drawn, a fourth is not, and centring
        // gives a top of -20.75, so the text is clipped.
        height = line.y() + line.ascent() + line.descent();
        if (height >= box.height()) {
            break;
        }
    }
    const int flags = set.style.flags;
    set.top = (flags & Qt::AlignVCenter) != 0 ? (box.height() - height) / 2.0 : 0.0;
    const double left = (flags & Qt::AlignHCenter) != 0 ? (box.width() - width) / 2.0 : 0.0;
    set.clipped = !box.contains(QRectF(left, set.top, width, height));
    set.lineLeft.clear();
    for (int i = 0; i < set.drawnLines; ++i) {
        const double advance = layout.lineAt(i).horizontalAdvance();
        set.lineLeft.push_back((flags & Qt::AlignHCenter) != 0 ? (box.width() - advance) / 2.0 : 0.0);
    }
}

void TextLayouts::draw(QPainter& painter, const QRectF& box, std::string_view text, const TextStyle& style,
                       const QColor& colour) {
    if (text.empty() || box.isEmpty()) {
        return;
    }
    SetText& set = find(text, style, box.size(), painter);
    set.drawn = true;
    painter.setPen(colour);
    if (set.clipped) {
        painter.save();
        // Intersecting keeps a clip the caller has set, and the restore below brings it back. The
        // pen was set before the save, so it keeps this colour afterwards.
        painter.setClipRect(box, Qt::IntersectClip);
    }
    for (int i = 0; i < set.drawnLines; ++i) {
        set.layout->lineAt(i).draw(&painter, QPointF(box.left() + set.lineLeft[static_cast<std::size_t>(i)],
                                                     box.top() + set.top));
    }
    if (set.clipped) {
        painter.restore();
    }
}

double TextLayouts::widthOf(std::string_view text, double size, bool bold) {
    return QFontMetricsF(fontOf(size, bold)).horizontalAdvance(preparedText(text));
}

void TextLayouts::endFrame() {
    // Erasing comes before the marks are cleared; the other way round, every layout would be
    // dropped.
    std::erase_if(sets_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& [owner, set] : sets_) {
        set.drawn = false;
    }
}

}  // namespace quellarion::host
