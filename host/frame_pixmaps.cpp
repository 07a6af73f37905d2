#include "host/frame_pixmaps.h"

#include <QImage>
#include <QPaintDevice>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

namespace quellarion::host {

namespace {

// A box is drawn in layers, its fill and then its outline; each is sliced alone and blended in
// that order, since slices of both together would round otherwise where the two overlap.
int layersOf(const FrameStyle& style) { return style.lineWidth > 0.0 ? 2 : 1; }

void drawLayer(QPainter& painter, const QRectF& box, const FrameStyle& style, int layer) {
    const double inset = style.lineWidth / 2.0;
    painter.setPen(layer == 0 ? QPen(Qt::NoPen) : QPen(style.line, style.lineWidth));
    painter.setBrush(layer == 0 ? QBrush(style.fill) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), style.corner, style.corner);
}

void drawDirectly(QPainter& painter, const QRectF& box, const FrameStyle& style) {
    for (int layer = 0; layer < layersOf(style); ++layer) {
        drawLayer(painter, box, style, layer);
    }
}

// The columns a box's slices hold, each as tall as the box: its left band, which ends a
// column past the left corners; one column from between the corners (none where they meet);
// its right band, which starts a column before the right corners.
struct Columns {
    int left;
    int middle;  // where in the box; -1: none
    int right;
};

// `from` and `to` are the box's edges in device pixels from its first pixel; `reach` is how
// far in its corners, outline included, reach from each edge.
Columns columnsOf(double from, double to, double reach, int extent) {
    const int left = static_cast<int>(std::ceil(from + reach)) + 1;
    const int rightStart = static_cast<int>(std::floor(to - reach)) - 1;
    if (rightStart <= left) {
        return {extent, -1, 0};
    }
    return {left, (left + rightStart) / 2, extent - rightStart};
}

// Each layer rendered into its slices a run of columns at a time: the whole box drawn, moved
// by whole pixels so that the run lands in its place, and clipped to it.
QImage renderSlices(const QRectF& box, const FrameStyle& style, const QTransform& device, QPoint origin, QSize extent,
                    const Columns& columns) {
    struct Run {
        int slice, from, width;
    };
    const int middle = columns.middle >= 0 ? 1 : 0;
    const Run runs[] = {{0, 0, columns.left},
                        {columns.left, columns.middle, middle},
                        {columns.left + middle, extent.width() - columns.right, columns.right}};
    const int height = extent.height();
    QImage image(columns.left + middle + columns.right, layersOf(style) * height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int layer = 0; layer < layersOf(style); ++layer) {
        for (const Run& run : runs) {
            painter.resetTransform();
            painter.setClipRect(QRect(run.slice, layer * height, run.width, height));
            painter.setTransform(
                device * QTransform::fromTranslate(run.slice - run.from - origin.x(), layer * height - origin.y()));
            drawLayer(painter, box, style, layer);
        }
    }
    return image;
}

QRgb pixelAt(const QImage& image, int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; }

// The slices join when in every row the middle column equals the columns beside it: the
// box's straight run is then that column repeated across.
bool joins(const QImage& image, int middle) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb pixel = pixelAt(image, middle, y);
        if (pixelAt(image, middle - 1, y) != pixel || pixelAt(image, middle + 1, y) != pixel) {
            return false;
        }
    }
    return true;
}

}  // namespace

void FramePixmaps::slice(Frame& frame, const QRectF& box, const QTransform& device, QPoint origin) {
    const FrameStyle& style = frame.style;
    const QRectF onDevice = device.mapRect(box).translated(-QPointF(origin));
    const double reach = (style.corner + style.lineWidth) * device.m11();
    const Columns columns = columnsOf(onDevice.left(), onDevice.right(), reach, frame.extent.width());
    const QImage image = renderSlices(box, style, device, origin, frame.extent, columns);
    frame.ready = true;
    if (columns.middle >= 0 && !joins(image, columns.left)) {
        return;
    }
    frame.slices = QPixmap::fromImage(image);
    frame.leftBand = columns.left;
    frame.rightBand = columns.right;
    // Each layer's inside: the middle column's run of one colour around its centre row.
    const int height = frame.extent.height();
    for (int layer = 0; columns.middle >= 0 && layer < layersOf(style); ++layer) {
        const auto at = [&](int row) { return pixelAt(image, columns.left, layer * height + row); };
        Inside& inside = frame.insides[static_cast<std::size_t>(layer)];
        inside = {height / 2, height / 2 + 1, at(height / 2)};
        while (inside.top > 0 && at(inside.top - 1) == inside.colour) {
            --inside.top;
        }
        while (inside.bottom < height && at(inside.bottom) == inside.colour) {
            ++inside.bottom;
        }
    }
}

void FramePixmaps::drawSliced(QPainter& painter, const Frame& frame, QPoint origin) {
    const QTransform world = painter.worldTransform();
    painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    const int w = frame.extent.width();
    const int h = frame.extent.height();
    const int left = frame.leftBand;
    const int right = frame.rightBand;
    const int span = w - left - right;
    for (int layer = 0; layer < layersOf(frame.style); ++layer) {
        const Inside& inside = frame.insides[static_cast<std::size_t>(layer)];
        std::array<QPainter::PixmapFragment, 5> fragments;
        std::size_t count = 0;
        const auto add = [&](const QRect& source, const QRect& target) {
            if (!target.isEmpty()) {
                fragments[count++] = QPainter::PixmapFragment::create(
                    QRectF(target).center(), QRectF(source.translated(0, layer * h)),
                    static_cast<double>(target.width()) / source.width(),
                    static_cast<double>(target.height()) / source.height());
            }
        };
        add(QRect(0, 0, left, h), QRect(0, 0, left, h));
        add(QRect(span > 0 ? left + 1 : left, 0, right, h), QRect(w - right, 0, right, h));
        if (span > 0) {
            const QRect within(left, inside.top, span, inside.bottom - inside.top);
            add(QRect(left, 0, 1, inside.top), QRect(left, 0, span, inside.top));
            add(QRect(left, inside.bottom, 1, h - inside.bottom), QRect(left, inside.bottom, span, h - inside.bottom));
            if (qAlpha(inside.colour) == 255) {
                painter.fillRect(within, QColor::fromRgb(inside.colour));
            } else if (inside.colour != 0) {
                add(QRect(left, inside.top, 1, within.height()), within);
            }
        }
        painter.drawPixmapFragments(fragments.data(), static_cast<int>(count), frame.slices);
    }
    painter.setWorldTransform(world);
}

void FramePixmaps::draw(QPainter& painter, const QRectF& box, const FrameStyle& style) {
    const QTransform device = painter.deviceTransform();
    const bool plainDevice = device.type() <= QTransform::TxScale && painter.device() != nullptr &&
                             painter.device()->devicePixelRatio() == 1.0;
    if (!plainDevice || box.isEmpty()) {
        drawDirectly(painter, box, style);
        return;
    }
    const QRectF onDevice = device.mapRect(box);
    const QPoint origin(static_cast<int>(std::floor(onDevice.left())), static_cast<int>(std::floor(onDevice.top())));
    const QPointF phase = onDevice.topLeft() - QPointF(origin);
    const auto found = std::find_if(frames_.begin(), frames_.end(), [&](const Frame& frame) {
        return frame.style == style && frame.size == onDevice.size() && frame.phase == phase &&
               frame.scaleX == device.m11() && frame.scaleY == device.m22();
    });
    if (found == frames_.end()) {
        const QSize extent(static_cast<int>(std::ceil(onDevice.right())) - origin.x() + 1,
                           static_cast<int>(std::ceil(onDevice.bottom())) - origin.y() + 1);
        frames_.push_back(Frame{style, onDevice.size(), phase, device.m11(), device.m22(), extent});
        drawDirectly(painter, box, style);
        return;
    }
    found->drawn = true;
    if (!found->ready) {
        slice(*found, box, device, origin);
        sliced_ += found->slices.isNull() ? 0 : 1;
    }
    if (found->slices.isNull()) {
        drawDirectly(painter, box, style);
    } else {
        drawSliced(painter, *found, origin);
    }
}

void FramePixmaps::endFrame() {
    std::erase_if(frames_, [](const Frame& frame) { return !frame.drawn; });
    for (Frame& frame : frames_) {
        frame.drawn = false;
    }
}

}  // namespace quellarion::host
