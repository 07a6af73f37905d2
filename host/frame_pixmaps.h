#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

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

// How a box's slices cut one axis of the device pixels it touches: the band that holds its
// near corners, one straight line from between the corners (none where they meet), and the
// band that holds its far corners.
struct SliceAxis {
    int extent = 0;
    int nearBand = 0;
    int middle = -1;  // where the straight line is taken from; -1: none
    int farBand = 0;
};

// Rounded boxes drawn by Qt's nine-slice drawing from a small pixmap made once per style,
// device size and position within a pixel, instead of being rasterised again for every card
// of every frame. The pixmap holds the box as the device shows it with its straight runs cut
// down to one pixel, which the nine-slice drawing stretches back. A box is first drawn
// directly; seen again, it is sliced. Frames not drawn in a frame are dropped at its end.
class FramePixmaps {
public:
    void draw(QPainter& painter, const QRectF& box, const FrameStyle& style);
    void endFrame();

    [[nodiscard]] std::size_t size() const { return frames_.size(); }
    // How many frames have been sliced so far.
    [[nodiscard]] std::size_t sliced() const { return sliced_; }

private:
    struct Frame {
        FrameStyle style;
        QSizeF size;    // device pixels
        QPointF phase;  // the box's offset from the whole pixel at its top left
        double scaleX;
        double scaleY;
        QPixmap slices{};  // one layer above the other; none: the box is drawn directly
        SliceAxis x{};
        SliceAxis y{};
        bool ready = false;
        bool drawn = true;
    };

    static void slice(Frame& frame, const QRectF& box, const QTransform& device, QPoint origin);
    static void drawSliced(QPainter& painter, const Frame& frame, QPoint origin);

    std::vector<Frame> frames_;
    std::size_t sliced_ = 0;
};

}  // namespace quellarion::host
