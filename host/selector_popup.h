#pragma once

#include <QRectF>

#include <cstddef>
#include <vector>

namespace quellarion::host {

// Where the options of an open selector stand: a column of rows under the selector,
// moved up where it would leave the canvas, and squeezed when the canvas is too short.
struct PopupLayout {
    QRectF box;
    std::vector<QRectF> rows;
    double fontSize;
};

PopupLayout layoutPopup(const QRectF& selectorBox, std::size_t options);

// The row under a canvas point, or -1.
int popupRowAt(const PopupLayout& layout, QPointF canvasPoint);

}  // namespace quellarion::host
