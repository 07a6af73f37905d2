#include "host/prepared_frames.h"

#include <QPaintDevice>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quellarion::host {

namespace {

// Frames larger than any window shows are drawn directly: even their bands would be large.
constexpr qint64 kLargestPreparedPixels = 4'000'000;

QRectF insideLine(const QRectF& box, const FrameStyle& style) {
    const double inset = style.lineWidth / 2.0;
    return style.lineWidth > 0.0 ? box.adjusted(inset, inset, -inset, -inset) : box;
}

void fillLayer(QPainter& painter, const QRectF& box, const FrameStyle& style) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.fill);
    painter.drawRoundedRect(insideLine(box, style), style.corner, style.corner);
}

void lineLayer(QPainter& painter, const QRectF& box, const FrameStyle& style) {
    painter.setPen(QPen(style.line, style.lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(insideLine(box, style), style.corner, style.corner);
}

}  // namespace

void PreparedFrames::drawDirectly(QPainter& painter, const QRectF& box, const FrameStyle& style) {
    if (style.lineWidth > 0.0) {
        painter.setPen(QPen(style.line, style.lineWidth));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(style.fill);
    painter.drawRoundedRect(insideLine(box, style), style.corner, style.corner);
}

// A layer's rows [first, first + count) in device pixels from the frame's origin, rendered
// alone into a transparent image as wide as the frame.
QImage PreparedFrames::renderRows(const QRectF& box, const FrameStyle& style, LayerKind kind,
                                  const QTransform& device, QPoint origin, int width, int first, int count) {
    QImage image(width, count, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(device * QTransform::fromTranslate(-origin.x(), -origin.y() - first));
    if (kind == LayerKind::Fill) {
        fillLayer(painter, box, style);
    } else {
        lineLayer(painter, box, style);
    }
    return image;
}

// A rounded box's rows between its corners are alike, and so are the pixels in the middle of
// such a row. So only the bands that hold the corners are rendered, with one row from the
// middle; the bands' inner rows must equal that row, or the frame is not prepared at all.
// The middle is then that row repeated: edge strips beside a plain fill of its opaque inside,
// or the whole width where the inside is translucent. Rendering bands rather than the whole
// box keeps each preparation small, so that the heap is not left holding large blocks.
std::optional<std::vector<PreparedFrames::Layer>> PreparedFrames::prepare(const QRectF& box, const FrameStyle& style,
                                                                        const QTransform& device, QPoint origin,
                                                                        QSize size) {
    const int w = size.width();
    const int h = size.height();
    // The corners reach this far in from the top and the bottom edge, outline included; each
    // band ends a row past that, so that its innermost row is one of the straight ones.
    const QRectF onDevice = device.mapRect(box);
    const double reach = (style.corner + style.lineWidth) * device.m22();
    const int topBand = static_cast<int>(std::ceil(onDevice.top() - origin.y() + reach)) + 1;
    const int bottomStart = static_cast<int>(std::floor(onDevice.bottom() - origin.y() - reach)) - 1;
    std::vector<Layer> layers;
    for (const LayerKind kind : {LayerKind::Fill, LayerKind::Line}) {
        if (kind == LayerKind::Line && style.lineWidth <= 0.0) {
            break;
        }
        Layer layer;
        if (bottomStart <= topBand) {
            layer.pieces.push_back(Piece{QPoint(0, 0), renderRows(box, style, kind, device, origin, w, 0, h)});
            layers.push_back(std::move(layer));
            continue;
        }
        const QImage top = renderRows(box, style, kind, device, origin, w, 0, topBand);
        const QImage bottom = renderRows(box, style, kind, device, origin, w, bottomStart, h - bottomStart);
        const QImage middle = renderRows(box, style, kind, device, origin, w, (topBand + bottomStart) / 2, 1);
        const auto sameRow = [w](const QImage& a, int row, const QImage& b) {
            return std::memcmp(a.constScanLine(row), b.constScanLine(0), static_cast<std::size_t>(w) * 4) == 0;
        };
        if (!sameRow(top, topBand - 1, middle) || !sameRow(bottom, 0, middle)) {
            return std::nullopt;
        }
        layer.pieces.push_back(Piece{QPoint(0, 0), top});
        layer.pieces.push_back(Piece{QPoint(0, bottomStart), bottom});
        const auto* row = reinterpret_cast<const QRgb*>(middle.constScanLine(0));
        const QRgb inside = row[w / 2];
        int left = w / 2;
        while (left > 0 && row[left - 1] == inside) {
            --left;
        }
        int right = w / 2 + 1;
        while (right < w && row[right] == inside) {
            ++right;
        }
        const int rows = bottomStart - topBand;
        const auto repeat = [&](int from, int to) {
            if (to > from) {
                layer.pieces.push_back(Piece{QPoint(from, topBand), repeated(middle, from, to, rows)});
            }
        };
        if (qAlpha(inside) == 255 || inside == 0) {
            repeat(0, left);
            repeat(right, w);
            if (inside != 0) {
                layer.interior = QRect(left, topBand, right - left, rows);
                layer.interiorColour = QColor::fromRgba(inside);
            }
        } else {
            repeat(0, w);
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

// Columns [from, to) of a one-row image, repeated over `rows` rows.
QImage PreparedFrames::repeated(const QImage& row, int from, int to, int rows) {
    QImage image(to - from, rows, QImage::Format_ARGB32_Premultiplied);
    const uchar* source = row.constScanLine(0) + static_cast<std::ptrdiff_t>(from) * 4;
    for (int y = 0; y < rows; ++y) {
        std::memcpy(image.scanLine(y), source, static_cast<std::size_t>(to - from) * 4);
    }
    return image;
}

void PreparedFrames::drawPrepared(QPainter& painter, const Frame& frame, QPoint origin) {
    const QTransform world = painter.worldTransform();
    painter.resetTransform();
    for (const Layer& layer : frame.layers) {
        if (!layer.interior.isEmpty()) {
            painter.fillRect(layer.interior.translated(origin), layer.interiorColour);
        }
        for (const Piece& piece : layer.pieces) {
            painter.drawImage(origin + piece.at, piece.image);
        }
    }
    painter.setWorldTransform(world);
}

void PreparedFrames::draw(QPainter& painter, const QRectF& box, const FrameStyle& style) {
    const QTransform device = painter.deviceTransform();
    const bool plainDevice = device.type() <= QTransform::TxScale && painter.device() != nullptr &&
                             painter.device()->devicePixelRatio() == 1.0;
    const QRectF onDevice = device.mapRect(box);
    const QPoint origin(static_cast<int>(std::floor(onDevice.left())), static_cast<int>(std::floor(onDevice.top())));
    const QSize size(static_cast<int>(std::ceil(onDevice.right())) - origin.x() + 1,
                     static_cast<int>(std::ceil(onDevice.bottom())) - origin.y() + 1);
    if (!plainDevice || box.isEmpty() || static_cast<qint64>(size.width()) * size.height() > kLargestPreparedPixels) {
        drawDirectly(painter, box, style);
        return;
    }
    const QPointF phase = onDevice.topLeft() - QPointF(origin);
    const auto found = std::find_if(frames_.begin(), frames_.end(), [&](const Frame& frame) {
        return frame.style == style && frame.size == onDevice.size() && frame.phase == phase &&
               frame.scaleX == device.m11() && frame.scaleY == device.m22();
    });
    if (found == frames_.end()) {
        frames_.push_back(Frame{style, onDevice.size(), phase, device.m11(), device.m22(), {}});
        drawDirectly(painter, box, style);
        return;
    }
    Frame& frame = *found;
    frame.drawn = true;
    if (!frame.ready) {
        auto layers = prepare(box, style, device, origin, size);
        frame.direct = !layers.has_value();
        frame.layers = std::move(layers).value_or(std::vector<Layer>{});
        frame.ready = true;
        prepared_ += frame.direct ? 0 : 1;
    }
    if (frame.direct) {
        drawDirectly(painter, box, style);
    } else {
        drawPrepared(painter, frame, origin);
    }
}

void PreparedFrames::endFrame() {
    std::erase_if(frames_, [](const Frame& frame) { return !frame.drawn; });
    for (Frame& frame : frames_) {
        frame.drawn = false;
    }
}

}  // namespace quellarion::host
