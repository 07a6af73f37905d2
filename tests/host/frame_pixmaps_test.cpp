// Rounded boxes drawn from slices must be the same to the pixel as boxes painted anew,
// whatever the scale, the position within a pixel, the clip and what lies beneath. One
// exception: where an outline's corners fall across pixels at a scale other than the default
// window's, Qt blends some corner pixels of an outline twice (its segments overlap), and
// blending those into the slices first rounds them by up to two levels.

#include "catalogue_app.h"
#include "host/frame_pixmaps.h"
#include "host/style.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <vector>

namespace quellarion::host {
namespace {

// Stripes of two colours and a translucent band beneath, so that any blend that differs shows.
QImage background() {
    QImage image(600, 900, QImage::Format_ARGB32_Premultiplied);
    image.fill(style::kPanel);
    QPainter painter(&image);
    for (int y = 0; y < image.height(); y += 14) {
        painter.fillRect(QRect(0, y, image.width(), 7), style::kListWell);
    }
    painter.fillRect(QRect(0, 300, image.width(), 200), style::kScrim);
    return image;
}

struct Box {
    const char* name;
    QRectF box;  // canvas units
    FrameStyle style;
};

const std::vector<Box>& boxes() {
    static const std::vector<Box> all = {
        {"a card with its outline", {40.0, 340.0, 1000.0, 1500.0}, {style::kCard, 18.0, style::kCardBorder, 3.0}},
        {"a translucent scroll track", {1010.0, 340.0, 30.0, 1500.0}, {style::kScrollTrack, 15.0}},
        {"a translucent thumb", {1016.3, 500.7, 18.0, 300.0}, {style::kScrollThumb, 9.0}},
        {"a button", {800.0, 50.0, 240.0, 100.0}, {style::kButton, 18.0}},
        {"a selector", {40.0, 190.0, 490.0, 110.0}, {style::kSelectorFill, 14.0, style::kSelectorBorder, 4.0}},
        {"a list well", {40.0, 330.0, 1000.0, 1560.0}, {style::kListWell, 18.0}},
        {"a translucent box with a straight middle", {200.0, 600.0, 500.0, 300.0}, {style::kScrim, 18.0}},
        {"a box too low for a straight run down", {100.0, 100.0, 400.0, 20.0}, {style::kButton, 18.0}},
        {"a box too small for a straight middle", {100.0, 100.0, 20.0, 20.0}, {style::kButton, 18.0}},
    };
    return all;
}

// The box painted anew by Qt, as one rounded rectangle with its pen and brush.
void paintAnew(QPainter& painter, const Box& box) {
    const double inset = box.style.lineWidth / 2.0;
    painter.setPen(box.style.lineWidth > 0.0 ? QPen(box.style.line, box.style.lineWidth) : QPen(Qt::NoPen));
    painter.setBrush(box.style.fill);
    painter.drawRoundedRect(box.box.adjusted(inset, inset, -inset, -inset), box.style.corner, box.style.corner);
}

template <typename Draw>
QImage paintedAt(double scale, QPointF offset, const QRectF& clip, Draw draw) {
    QImage image = background();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(offset);
    painter.scale(scale, scale);
    painter.setClipRect(clip);
    draw(painter);
    return image;
}

TEST(FramePixmaps, DrawTheSamePixelsAsADirectDrawingAtAnyScaleAndPosition) {
    struct Placement {
        double scale;
        QPointF offset;
        QRectF clip;
    };
    const Placement placements[] = {
        {0.5, {0.0, 0.0}, {0.0, 0.0, 1080.0, 1920.0}},
        {0.5, {0.25, 0.5}, {0.0, 0.0, 1080.0, 1920.0}},
        {0.4537, {3.3, 7.61}, {0.0, 0.0, 1080.0, 1920.0}},
        {0.4537, {3.3, 7.61}, {0.0, 700.0, 1080.0, 500.0}},  // cut across the straight middle
        {1.0, {0.0, 0.0}, {0.0, 0.0, 1080.0, 1920.0}},
        {333.0 / 1080.0, {0.0, 204.5}, {0.0, 0.0, 1080.0, 1920.0}},  // a small window's scale
    };
    for (const Placement& at : placements) {
        for (const Box& box : boxes()) {
            SCOPED_TRACE(testing::Message() << box.name << " at scale " << at.scale << ", offset " << at.offset.x()
                                            << "," << at.offset.y());
            FramePixmaps frames;
            const auto draw = [&](QPainter& painter) { frames.draw(painter, box.box, box.style); };
            const QImage anew =
                paintedAt(at.scale, at.offset, at.clip, [&](QPainter& painter) { paintAnew(painter, box); });
            EXPECT_TRUE(paintedAt(at.scale, at.offset, at.clip, draw) == anew) << "the first drawing is direct";
            const QImage sliced = paintedAt(at.scale, at.offset, at.clip, draw);
            EXPECT_EQ(frames.sliced(), 1U) << "the second drawing comes from slices";
            const bool outlinedAtAnotherScale = box.style.lineWidth > 0.0 && at.scale != 0.5;
            if (outlinedAtAnotherScale) {
                EXPECT_LE(hosttest::largestChannelDifference(sliced, anew), 2);
            } else {
                EXPECT_TRUE(sliced == anew);
            }
        }
    }
}

TEST(FramePixmaps, SlicesAreSharedByEqualBoxesAndDroppedWhenAFrameDoesNotDrawThem) {
    FramePixmaps frames;
    const FrameStyle card{style::kCard, 18.0, style::kCardBorder, 3.0};
    const auto frame = [&](std::vector<QRectF> drawn) {
        paintedAt(0.5, {}, QRectF(0, 0, 1080, 1920), [&](QPainter& painter) {
            for (const QRectF& box : drawn) {
                frames.draw(painter, box, card);
            }
        });
        frames.endFrame();
    };
    const QRectF first(40.0, 340.0, 1000.0, 700.0);
    const QRectF second = first.translated(0.0, 710.0);  // a whole number of pixels further down
    frame({first, second});
    EXPECT_EQ(frames.size(), 1U) << "two cards a whole number of pixels apart share their slices";
    EXPECT_EQ(frames.sliced(), 1U);
    frame({first.translated(0.0, 1.0)});
    EXPECT_EQ(frames.size(), 1U) << "half a pixel further, a card needs slices of its own; the others went";
}

}  // namespace
}  // namespace quellarion::host
