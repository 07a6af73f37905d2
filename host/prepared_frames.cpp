#include "host/prepared_frames.h"

#include <QPaintDevice>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quellarion::host {

namespace {

// Larger frames are drawn directly: their images would cost more memory than they save time.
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

bool rowsEqual(const QImage& image, int a, int b) {
    return std::memcmp(image.constScanLine(a), image.constScanLine(b), static_cast<std::size_t>(image.bytesPerLine())) == 0;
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

// Rows in the middle of a rounded box are all alike, and so are the pixels in the middle of
// such a row: those two runs are found in the rendered image rather than assumed.
std::vector<PreparedFrames::Layer> PreparedFrames::prepare(const QRectF& box, const FrameStyle& style,
                                                           const QTransform& device, QPoint origin, QSize size) {
    std::vector<Layer> layers;
    for (const auto drawLayer : {fillLayer, lineLayer}) {
        if (drawLayer == lineLayer && style.lineWidth <= 0.0) {
            break;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(device * QTransform::fromTranslate(-origin.x(), -origin.y()));
            drawLayer(painter, box, style);
        }
        const int w = image.width();
        const int h = image.height();
        const int middle = h / 2;
        int top = middle;
        while (top > 0 && rowsEqual(image, top - 1, middle)) {
            --top;
        }
        int bottom = middle + 1;
        while (bottom < h && rowsEqual(image, bottom, middle)) {
            ++bottom;
        }
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(middle));
        const QRgb inside = row[w / 2];
        int left = w / 2;
        while (left > 0 && row[left - 1] == inside) {
            --left;
        }
        int right = w / 2 + 1;
        while (right < w && row[right] == inside) {
            ++right;
        }
        Layer layer;
        const auto cut = [&](const QRect& part) {
            if (!part.isEmpty()) {
                layer.pieces.push_back(Piece{part.topLeft(), image.copy(part)});
            }
        };
        cut(QRect(0, 0, w, top));
        cut(QRect(0, bottom, w, h - bottom));
        if (qAlpha(inside) == 255 || inside == 0) {
            cut(QRect(0, top, left, bottom - top));
            cut(QRect(right, top, w - right, bottom - top));
            if (inside != 0) {
                layer.interior = QRect(left, top, right - left, bottom - top);
                layer.interiorColour = QColor::fromRgba(inside);
            }
        } else {
            cut(QRect(0, top, w, bottom - top));
        }
        layers.push_back(std::move(layer));
    }
    return layers;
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
        frame.layers = prepare(box, style, device, origin, size);
        frame.ready = true;
        ++prepared_;
    }
    drawPrepared(painter, frame, origin);
}

void PreparedFrames::endFrame() {
    std::erase_if(frames_, [](const Frame& frame) { return !frame.drawn; });
    for (Frame& frame : frames_) {
        frame.drawn = false;
    }
}

}  // namespace quellarion::host
