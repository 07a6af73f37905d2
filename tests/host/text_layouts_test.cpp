// A text set from a kept layout must look exactly as QPainter::drawText sets it, shrunk to
// fit the same way, and a layout is made again only when what it shows changes.

#include "host/style.h"
#include "host/text_layouts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quellarion::host {
namespace {

constexpr int kWrapLeft = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
constexpr int kWrapTop = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
// Without TextWordWrap a long text is not broken between words, so only a smaller size or an
// ellipsis can make it fit the width.
constexpr int kOneLine = Qt::AlignLeft | Qt::AlignVCenter;

// What the host drew before layouts were kept: the fit tested and the text set by drawText.
void drawTextDirectly(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style) {
    QFont font;
    // Tries the full size first, then a tenth less each time, until the wrapped text is no higher
    // than the box. A size of 38 goes 38, 34, 30 and so on after rounding. If nothing fits, the
    // font of the last share tried is kept and the text runs over its box.
    for (double share = 1.0; share > style::kSmallestFontShare; share -= 0.1) {
        font = QFont();
        // setPixelSize needs a size above zero, hence the floor of one pixel.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.size * share))));
        font.setBold(style.bold);
        // Only the height is tested. The width decides where lines break, so a single word wider
        // than the box is not noticed here.
        if (QFontMetricsF(font).boundingRect(box, style.flags, text).height() <= box.height()) {
            break;
        }
    }
    painter.setFont(font);
    painter.setPen(style::kText);
    painter.drawText(box, style.flags, text);
}

// The canvas at the default window's scale, as the view paints it.
template <typename Draw>
QImage painted(Draw draw) {
    // Half of the 1080 by 1920 canvas in each direction, to match the scale of 0.5 set below.
    QImage image(540, 960, QImage::Format_ARGB32_Premultiplied);
    image.fill(style::kCard);
    QPainter painter(&image);
    // The reference and the kept layout are both painted through this function, so hints, scale
    // and background are the same and a differing pixel can only come from how the text was set.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(0.5, 0.5);
    draw(painter);
    return image;
}

// The box and the font size are in canvas units, before the painter's scale of 0.5.
struct Setting {
    const char* name;
    std::string text;
    QRectF box;
    TextStyle style;
};

TEST(TextLayouts, SetTextsExactlyAsDrawTextSetsThem) {
    const std::string special = "Special: powered (capacity 40-usage 5), boost (1d6 fire), penetrating, unwieldy";
    // The first box starts at (32.5, 300.25), which the scale turns into pixel position (16.25,
    // 150.125). A layout that rounded its position would therefore give other pixels than
    // drawText.
    const Setting settings[] = {
        {"one line in the middle of its box", "Bulk: L", {32.5, 300.25, 936.0, 44.0}, {38.0, false, kWrapLeft}},
        {"a caption alone", "Capacity: ", {32.0, 344.0, 936.0, 44.0}, {38.0, false, kWrapLeft}},
        {"a bold name", "Glimmer saber - dawn", {32.0, 22.0, 936.0, 88.0}, {48.0, true, kWrapLeft}},
        {"wrapped from the top", special, {32.0, 400.0, 936.0, 160.0}, {38.0, false, kWrapTop}},
        {"shrunk to fit", special, {32.0, 400.0, 700.0, 90.0}, {38.0, false, kWrapLeft}},
        {"too long even when shrunk", special + special + special, {32.0, 400.0, 500.0, 60.0}, {38.0, false, kWrapLeft}},
        {"centred on a button", "Close", {800.0, 50.0, 240.0, 100.0}, {44.0, true, kCentred}},
        {"centred over two lines", "Medicinal and hybrid items", {100.0, 600.0, 300.0, 200.0}, {44.0, true, kCentred}},
        {"a selector's one line", "Advanced melee", {68.0, 190.0, 372.0, 110.0}, {40.0, false, kOneLine}},
        {"line feeds, returns and tabs", "Rules:\nfirst\ttab\r\nsecond", {32.0, 700.0, 936.0, 300.0},
         {38.0, false, kWrapTop}},
        {"a text wider than any glyph run", "a & b - c", {32.0, 900.0, 936.0, 44.0}, {38.0, false, kWrapLeft}},
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        const QImage expected = painted([&](QPainter& painter) {
            drawTextDirectly(painter, setting.box, QString::fromStdString(setting.text), setting.style);
        });
        // New for each case, so no layout kept from an earlier row can take part.
        TextLayouts layouts;
        const QImage actual = painted([&](QPainter& painter) {
            layouts.draw(painter, setting.box, setting.text, setting.style, style::kText);
        });
        // Comparing the images allows no tolerance: one differing pixel fails the case.
        EXPECT_TRUE(actual == expected);
    }
}

// A text too wide for its box is set smaller, never below the smallest size any text is set at,
// and past that it ends in "…" rather than in half a glyph.
TEST(TextLayouts, ATextTooWideIsSetSmallerThenElided) {
    const QRectF selectorText(68.0, 190.0, 372.0, 110.0);
    // expectedSize is where the shrinking should stop. From 40, a share of 0.9 gives 36 and a
    // share of 0.6 gives 24. The elided rows go down to the smallest size and are still too wide
    // there.
    const struct {
        const char* name;
        std::string text;
        QRectF box;
        TextStyle style;
        double expectedSize;
        bool elided;
    } cases[] = {
        {"fits a little smaller", "Weapon accessories", selectorText, {40.0, false, kOneLine}, 36.0, false},
        {"fits much smaller", "Computer countermeasures", selectorText, {40.0, false, kOneLine}, 24.0, false},
        {"elided at the smallest size", "Computer countermeasures and modules", selectorText,
         {40.0, false, kOneLine}, style::kSmallestFontSize, true},
        {"one word wider than its wrapping box", "Supercalifragilisticexpialidocious", {32.0, 60.0, 300.0, 60.0},
         {40.0, false, kWrapLeft}, style::kSmallestFontSize, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font;
        font.setPixelSize(static_cast<int>(std::lround(c.expectedSize)));
        font.setBold(c.style.bold);
        const QFontMetricsF metrics(font);
        const QString text = QString::fromStdString(c.text);
        // Checks the row itself against the font in use: at the expected size the text must be too
        // wide exactly when the row says it is elided. Otherwise the image comparison below would
        // prove nothing.
        ASSERT_EQ(metrics.horizontalAdvance(text) > c.box.width(), c.elided);
        const QString shown = c.elided ? metrics.elidedText(text, Qt::ElideRight, c.box.width()) : text;
        ASSERT_EQ(shown.endsWith(QChar(0x2026)), c.elided);
        const QImage expected = painted([&](QPainter& painter) {
            // drawTextDirectly tries the full share first, so it stays at expectedSize as long as
            // the height fits. The text has been elided already, because that function does not
            // shorten anything.
            drawTextDirectly(painter, c.box, shown, {c.expectedSize, c.style.bold, c.style.flags});
        });
        TextLayouts layouts;
        const QImage actual =
            painted([&](QPainter& painter) { layouts.draw(painter, c.box, c.text, c.style, style::kText); });
        EXPECT_TRUE(actual == expected);
    }
}

// laidOut() counts the layouts made so far and size() those held now. The test reads the first
// after each change to tell a reused layout from a new one.
TEST(TextLayouts, ALayoutIsKeptForItsTextAndBoxSizeAndMadeAgainWhenEitherChanges) {
    TextLayouts layouts;
    std::string text = "Cost: 4,050";
    const QRectF box(32.0, 300.0, 936.0, 44.0);
    const TextStyle field{38.0, false, kWrapLeft};
    // Both lambdas capture text by reference, so assigning to it below changes what the next call
    // draws.
    const auto drawAt = [&](const QRectF& where) {
        return painted([&](QPainter& painter) { layouts.draw(painter, where, text, field, style::kText); });
    };
    const auto drawnDirectly = [&](const QRectF& where) {
        return painted([&](QPainter& painter) {
            drawTextDirectly(painter, where, QString::fromStdString(text), field);
        });
    };
    // This draw makes the first layout. The next one, 500 units lower, must reuse it and still put
    // the text in the right place.
    drawAt(box);
    EXPECT_TRUE(drawAt(box.translated(0.0, 500.0)) == drawnDirectly(box.translated(0.0, 500.0)));
    EXPECT_EQ(layouts.laidOut(), 1U) << "moving the box keeps the layout";

    text = "Cost: 12,500";
    EXPECT_TRUE(drawAt(box) == drawnDirectly(box));
    EXPECT_EQ(layouts.laidOut(), 2U) << "a changed text is laid out again";
    // The corner and the text stay the same and only the width goes from 936 to 400, which can
    // move the line breaks.
    EXPECT_TRUE(drawAt(QRectF(box.topLeft(), QSizeF(400.0, 44.0))) == drawnDirectly(QRectF(box.topLeft(), QSizeF(400.0, 44.0))));
    EXPECT_EQ(layouts.laidOut(), 3U) << "so is a text whose box changed size";
    // Going back to the wider box finds the layout made for it earlier, since endFrame has not
    // been called and nothing was dropped.
    drawAt(box);
    EXPECT_EQ(layouts.laidOut(), 3U);
    // The three are the old text at width 936 and the new text at widths 936 and 400.
    EXPECT_EQ(layouts.size(), 3U);
}

TEST(TextLayouts, AFrameDropsTheLayoutsItDidNotDraw) {
    TextLayouts layouts;
    const TextStyle field{38.0, false, kWrapLeft};
    const QRectF box(32.0, 300.0, 936.0, 44.0);
    // The two texts share a box and a style, so their layouts are told apart by the text.
    painted([&](QPainter& painter) {
        layouts.draw(painter, box, "Level: 6", field, style::kText);
        layouts.draw(painter, box, "Range: -", field, style::kText);
    });
    // Both were drawn in this frame, so both survive its end.
    layouts.endFrame();
    EXPECT_EQ(layouts.size(), 2U);
    painted([&](QPainter& painter) { layouts.draw(painter, box, "Level: 6", field, style::kText); });
    layouts.endFrame();
    EXPECT_EQ(layouts.size(), 1U) << "the text that left the screen lost its layout";
    // Still two: the second frame drew \"Level: 6\" from the layout that the first one made.
    EXPECT_EQ(layouts.laidOut(), 2U);
}

}  // namespace
}  // namespace quellarion::host
