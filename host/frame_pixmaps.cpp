#include "host/frame_pixmaps.h"

#include <QImage>
#include <QPaintDevice>
#include <QPen>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace quellarion::host {

namespace {

QRectF insideLine(const QRectF& box, const FrameStyle& style) {
    const double inset = style.lineWidth / 2.0;
    return style.lineWidth > 0.0 ? box.adjusted(inset, inset, -inset, -inset) : box;
}

void drawDirectly(QPainter& painter, const QRectF& box, const FrameStyle& style) {
    if (style.lineWidth > 0.0) {
        painter.setPen(QPen(style.line, style.lineWidth));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(style.fill);
    painter.drawRoundedRect(insideLine(box, style), style.corner, style.corner);
}

// The direct drawing blends the fill, then the outline over it. The two are sliced apart and
// blended in that order: sliced together, the pixels where they overlap would round otherwise.
enum class Layer { Fill, Line };

int layersOf(const FrameStyle& style) { return style.lineWidth > 0.0 ? 2 : 1; }

void drawLayer(QPainter& painter, const QRectF& box, const FrameStyle& style, Layer layer) {
    if (layer == Layer::Fill) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.fill);
    } else {
        painter.setPen(QPen(style.line, style.lineWidth));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawRoundedRect(insideLine(box, style), style.corner, style.corner);
}

// `from` and `to` are the box's edges in device pixels from its first pixel; `reach` is how
// far in its corners, outline included, reach from each edge.
SliceAxis axisOf(double from, double to, double reach, int extent) {
    const int nearBand = static_cast<int>(std::ceil(from + reach)) + 1;
    const int farStart = static_cast<int>(std::floor(to - reach)) - 1;
    if (farStart <= nearBand) {
        return {extent, extent, -1, 0};
    }
    return {extent, nearBand, (nearBand + farStart) / 2, extent - farStart};
}

int slicedLength(const SliceAxis& axis) { return axis.nearBand + (axis.middle >= 0 ? 1 : 0) + axis.farBand; }

// A stretch of the slices along one axis: where it is taken from in the box, and where it
// is drawn, stretched to `span` pixels.
struct Run {
    int slice;
    int length;
    int from;
    int to;
    int span;
};

std::array<Run, 3> runsOf(const SliceAxis& axis) {
    const int middle = axis.middle >= 0 ? 1 : 0;
    const int farStart = axis.extent - axis.farBand;
    return {{{0, axis.nearBand, 0, 0, axis.nearBand},
             {axis.nearBand, middle, axis.middle, axis.nearBand, farStart - axis.nearBand},
             {axis.nearBand + middle, axis.farBand, farStart, farStart, axis.farBand}}};
}

// Each layer rendered alone into its slices, a run at a time: the whole box drawn, moved by
// whole pixels so that the run lands in its place, and clipped to it.
QImage renderSlices(const QRectF& box, const FrameStyle& style, const QTransform& device, QPoint origin,
                    const SliceAxis& x, const SliceAxis& y) {
    const int height = slicedLength(y);
    QImage image(slicedLength(x), layersOf(style) * height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int layer = 0; layer < layersOf(style); ++layer) {
        for (const Run& across : runsOf(x)) {
            for (const Run& down : runsOf(y)) {
                const int top = layer * height + down.slice;
                painter.resetTransform();
                painter.setClipRect(QRect(across.slice, top, across.length, down.length));
                painter.setTransform(
                    device * QTransform::fromTranslate(across.slice - across.from - origin.x(), top - down.from - origin.y()));
                drawLayer(painter, box, style, layer == 0 ? Layer::Fill : Layer::Line);
            }
        }
    }
    return image;
}

// The lines on each side of the middle one must equal it: then the box's straight run is that
// line repeated, and the slices join.
bool rowsJoin(const QImage& image, int top, const SliceAxis& y) {
    const auto same = [&](int a, int b) {
        return std::memcmp(image.constScanLine(top + a), image.constScanLine(top + b),
                           static_cast<std::size_t>(image.width()) * 4) == 0;
    };
    return y.middle < 0 || (same(y.nearBand - 1, y.nearBand) && same(y.nearBand + 1, y.nearBand));
}

bool columnsJoin(const QImage& image, const SliceAxis& x) {
    for (int row = 0; x.middle >= 0 && row < image.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        if (line[x.nearBand - 1] != line[x.nearBand] || line[x.nearBand + 1] != line[x.nearBand]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void FramePixmaps::slice(Frame& frame, const QRectF& box, const QTransform& device, QPoint origin) {
    const FrameStyle& style = frame.style;
    const QRectF onDevice = device.mapRect(box).translated(-QPointF(origin));
    const double reach = style.corner + style.lineWidth;
    const SliceAxis x = axisOf(onDevice.left(), onDevice.right(), reach * device.m11(), frame.x.extent);
    const SliceAxis y = axisOf(onDevice.top(), onDevice.bottom(), reach * device.m22(), frame.y.extent);
    QImage image = renderSlices(box, style, device, origin, x, y);
    bool joins = columnsJoin(image, x);
    for (int layer = 0; layer < layersOf(style); ++layer) {
        joins = joins && rowsJoin(image, layer * slicedLength(y), y);
    }
    if (joins) {
        frame.slices = QPixmap::fromImage(std::move(image));
        frame.x = x;
        frame.y = y;
    }
    frame.ready = true;
}

// The nine slices of each layer, but for its middle: a plain fill where that is opaque,
// which costs far less than stretching a pixel over it, and nothing where it is clear.
void FramePixmaps::drawSliced(QPainter& painter, const Frame& frame, QPoint origin) {
    const QTransform world = painter.worldTransform();
    painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    const QImage slices = frame.slices.toImage();
    const std::array<Run, 3> across = runsOf(frame.x);
    const std::array<Run, 3> down = runsOf(frame.y);
    for (int top = 0; top < frame.slices.height(); top += slicedLength(frame.y)) {
        std::array<QPainter::PixmapFragment, 9> fragments;
        int count = 0;
        for (std::size_t i = 0; i < across.size(); ++i) {
            for (std::size_t j = 0; j < down.size(); ++j) {
                const Run& h = across[i];
                const Run& v = down[j];
                if (h.length == 0 || v.length == 0 || h.span == 0 || v.span == 0) {
                    continue;
                }
                if (i == 1 && j == 1) {
                    const QRgb middle = slices.pixel(h.slice, top + v.slice);
                    if (qAlpha(middle) == 255) {
                        painter.fillRect(QRect(h.to, v.to, h.span, v.span), QColor::fromRgb(middle));
                        continue;
                    }
                    if (middle == 0) {
                        continue;
                    }
                }
                fragments[static_cast<std::size_t>(count++)] = QPainter::PixmapFragment::create(
                    QPointF(h.to + h.span / 2.0, v.to + v.span / 2.0), QRectF(h.slice, top + v.slice, h.length, v.length),
                    static_cast<double>(h.span) / h.length, static_cast<double>(v.span) / v.length);
            }
        }
        painter.drawPixmapFragments(fragments.data(), count, frame.slices);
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
        Frame frame{style, onDevice.size(), phase, device.m11(), device.m22()};
        frame.x.extent = static_cast<int>(std::ceil(onDevice.right())) - origin.x() + 1;
        frame.y.extent = static_cast<int>(std::ceil(onDevice.bottom())) - origin.y() + 1;
        frames_.push_back(frame);
        drawDirectly(painter, box, style);
        return;
    }
    Frame& frame = *found;
    frame.drawn = true;
    if (!frame.ready) {
        slice(frame, box, device, origin);
        sliced_ += frame.slices.isNull() ? 0 : 1;
    }
    if (frame.slices.isNull()) {
        drawDirectly(painter, box, style);
    } else {
        drawSliced(painter, frame, origin);
    }
}

void FramePixmaps::endFrame() {
    std::erase_if(frames_, [](const Frame& frame) { return !frame.drawn; });
    for (Frame& frame : frames_) {
        frame.drawn = false;
    }
}

}  // namespace quellarion::host
