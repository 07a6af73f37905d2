#include "host/selector_popup.h"

#include "host/scene_geometry.h"

#include <algorithm>

namespace quellarion::host {

namespace {

constexpr double kMargin = 40.0;
constexpr double kRowHeight = 96.0;
constexpr double kMinWidth = 560.0;

}  // namespace

PopupLayout layoutPopup(const QRectF& selectorBox, std::size_t options) {
    const std::size_t rows = std::max<std::size_t>(options, 1);
    const double room = kCanvasHeight - 2.0 * kMargin;
    const double rowHeight = std::min(kRowHeight, room / static_cast<double>(rows));
    const double height = rowHeight * static_cast<double>(rows);
    const double width = std::min(kCanvasWidth - 2.0 * kMargin, std::max(kMinWidth, selectorBox.width()));
    const double left = std::clamp(selectorBox.left(), kMargin, kCanvasWidth - kMargin - width);
    const double top = std::clamp(selectorBox.bottom(), kMargin, kCanvasHeight - kMargin - height);

    PopupLayout layout{QRectF(left, top, width, height), {}, std::min(42.0, 0.5 * rowHeight)};
    for (std::size_t i = 0; i < options; ++i) {
        layout.rows.emplace_back(left, top + rowHeight * static_cast<double>(i), width, rowHeight);
    }
    return layout;
}

int popupRowAt(const PopupLayout& layout, QPointF canvasPoint) {
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        if (layout.rows[i].contains(canvasPoint)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace quellarion::host
