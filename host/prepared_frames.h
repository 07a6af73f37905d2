#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <optional>
#include <vector>

namespace quellarion::host {

// A rounded box as the host draws it: filled, and outlined inside its edge when it has a line.
struct FrameStyle {
    QColor fill;
    double corner;          // canvas units
    QColor line{};
    double lineWidth = 0.0;  // canvas units; none: no outline
    friend bool operator==(const FrameStyle&, const FrameStyle&) = default;
};

// Rounded boxes drawn from pieces prepared once per style, device size and position within
// a pixel, instead of being rasterised again for every card of every frame. A box is first
// drawn directly; seen again, each of its layers (the fill, then the outline) is rendered
// once into pieces: the bands that hold its corners, the two edge strips between them, and
// the middle, which a plain fill covers when it is one opaque colour. Each layer is blended
// as the direct drawing blends it, so the result is the same to the pixel, except for a few
// outline corner pixels at scales other than the default window's (see the tests). Frames not
// drawn in a frame are dropped at its end.
class PreparedFrames {
public:
    void draw(QPainter& painter, const QRectF& box, const FrameStyle& style);
    void endFrame();

    [[nodiscard]] std::size_t size() const { return frames_.size(); }
    // How many frames have been prepared in pieces so far.
    [[nodiscard]] std::size_t prepared() const { return prepared_; }

private:
    struct Piece {
        QPoint at;  // device pixels from the frame's origin
        QImage image;
    };
    struct Layer {
        std::vector<Piece> pieces;
        QRect interior;  // device pixels from the origin; filled with one opaque colour when not empty
        QColor interiorColour;
    };
    struct Frame {
        FrameStyle style;
        QSizeF size;    // device pixels
        QPointF phase;  // the box's offset from the whole pixel at its top left
        double scaleX;
        double scaleY;
        std::vector<Layer> layers;
        bool ready = false;
        bool direct = false;  // its pieces could not be prepared: it is drawn directly
        bool drawn = true;
    };
    enum class LayerKind { Fill, Line };

    static void drawDirectly(QPainter& painter, const QRectF& box, const FrameStyle& style);
    static std::optional<std::vector<Layer>> prepare(const QRectF& box, const FrameStyle& style,
                                                     const QTransform& device, QPoint origin, QSize size);
    static QImage renderRows(const QRectF& box, const FrameStyle& style, LayerKind kind, const QTransform& device,
                             QPoint origin, int width, int first, int count);
    static QImage repeated(const QImage& row, int from, int to, int rows);
    static void drawPrepared(QPainter& painter, const Frame& frame, QPoint origin);

    std::vector<Frame> frames_;
    std::size_t prepared_ = 0;
};

}  // namespace quellarion::host
