#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include <array>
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

// Rounded boxes drawn from slices of a pixmap made once per style, device size and position
// within a pixel, instead of being rasterised again for every card of every frame. A box is
// first drawn directly; seen again, it is sliced into its two side bands and one column from
// between them, and drawn through QPainter::drawPixmapFragments: the bands as they are, the
// column stretched across the top and bottom edges, and the inside between those as a plain
// fill, or nothing where it is clear. Qt's nine-slice drawing (qDrawBorderPixmap) would also
// stretch a pixel over the inside and the bands down the box, which Qt's raster engine does
// pixel by pixel and row by row: the paint of the 286-card list took 500 µs so, 200 µs with
// only the inside filled, and 165 µs as here. Frames not drawn in a frame are dropped at its end.
class FramePixmaps {
public:
    void draw(QPainter& painter, const QRectF& box, const FrameStyle& style);
    void endFrame();

    [[nodiscard]] std::size_t size() const { return frames_.size(); }
    // How many frames have been sliced so far.
    [[nodiscard]] std::size_t sliced() const { return sliced_; }

private:
    // The rows where a layer's middle column holds one colour.
    struct Inside {
        int top = 0;
        int bottom = 0;
        QRgb colour = 0;
    };
    struct Frame {
        FrameStyle style;
        QSizeF size;    // device pixels
        QPointF phase;  // the box's offset from the whole pixel at its top left
        double scaleX;
        double scaleY;
        QSize extent;      // device pixels the box touches
        QPixmap slices{};  // one layer above the other; none: the box is drawn directly
        int leftBand = 0;
        int rightBand = 0;
        std::array<Inside, 2> insides{};
        bool ready = false;
        bool drawn = true;
    };

    static void slice(Frame& frame, const QRectF& box, const QTransform& device, QPoint origin);
    static void drawSliced(QPainter& painter, const Frame& frame, QPoint origin);

    std::vector<Frame> frames_;
    std::size_t sliced_ = 0;
};

}  // namespace quellarion::host
