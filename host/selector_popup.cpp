/*
 * Places an open selector's popup and tracks its current row. OpenPopup stores a weak reference
 * and a row index but no rectangles: layout() asks owner() for the selector, finds its box in the
 * placed scene and passes it to layoutPopup with the options. As this runs afresh on each call,
 * the rows follow a selector that moves or changes its options.
 */
#include "host/selector_popup.h"

#include "host/text_layouts.h"

#include <algorithm>

namespace quellarion::host {

namespace {

constexpr double kMargin = 40.0;
constexpr double kRowHeight = 96.0;
constexpr double kMinWidth = 560.0;
constexpr double kTextInset = 32.0;
// What a set text may take beyond its measured width: the layout's rounding of glyph positions.
constexpr double kTextSlack = 4.0;

}  // namespace

PopupLayout layoutPopup(const QRectF& selectorBox, const std::vector<std::string>& options, int currentRow,
                        TextWidth widthOf) {
    // Counted as at least one, so that an empty selector does not divide by zero; its box is one
    // row high and holds no rows.
    const std::size_t rows = std::max<std::size_t>(options.size(), 1);
    const double room = kCanvasHeight - 2.0 * kMargin;
    const double rowHeight = std::min(kRowHeight, room / static_cast<double>(rows));
    const double height = rowHeight * static_cast<double>(rows);
    const double fontSize = std::min(42.0, 0.5 * rowHeight);
    double widest = 0.0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        widest = std::max(widest, widthOf(options[i], fontSize, i == 0));
    }
    const double needed = widest + 2.0 * kTextInset + kTextSlack;
    const double width = std::min(kCanvasWidth - 2.0 * kMargin, std::max({kMinWidth, selectorBox.width(), needed}));
    const double left = std::clamp(selectorBox.left(), kMargin, kCanvasWidth - kMargin - width);
    double top = selectorBox.bottom();
    if (top + height > kCanvasHeight - kMargin) {
        // Centres the current row on the selector: for row 2 and rows of 96, the top lies 240
        // above the selector's centre.
        top = selectorBox.center().y() - rowHeight * (std::max(currentRow, 0) + 0.5);
    }
    top = std::clamp(top, kMargin, kCanvasHeight - kMargin - height);

    PopupLayout layout{QRectF(left, top, width, height), {}, fontSize};
    for (std::size_t i = 0; i < options.size(); ++i) {
        layout.rows.emplace_back(left, top + rowHeight * static_cast<double>(i), width, rowHeight);
    }
    return layout;
}

int popupRowAt(const PopupLayout& layout, QPointF canvasPoint) {
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        // Edges count as inside, so a point shared by two rows goes to the upper one.
        if (layout.rows[i].contains(canvasPoint)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QRectF popupTextBox(const QRectF& row) { return row.adjusted(kTextInset, 0, -kTextInset, 0); }

void OpenPopup::open(const scene::Object& selector, OpenedBy openedBy) {
    const int rows = static_cast<int>(selector.selector()->options().size());
    owner_ = selector.weak();
    // Clearing options leaves the selected index alone, so it may lie past the end: index 5 with 3
    // options gives row 2, and no options give row 0.
    current_ = std::clamp(selector.selector()->selectedIndex(), 0, std::max(0, rows - 1));
    openedByLastPress_ = openedBy == OpenedBy::Press;
}

scene::ConstObjectPtr OpenPopup::owner() const {
    auto owner = owner_.lock();
    if (owner && (owner->selector() == nullptr || !owner->isShown() || owner->markedForDestruction())) {
        return nullptr;
    }
    return owner;
}

std::optional<PopupLayout> OpenPopup::layout(const SceneGeometry& placed) const {
    const auto selector = owner();
    const Placed* item = selector ? placed.find(*selector) : nullptr;
    if (item == nullptr) {
        return std::nullopt;
    }
    return layoutPopup(item->box, selector->selector()->options(), current_, &TextLayouts::widthOf);
}

void OpenPopup::moveCurrent(int rows) {
    if (const auto selector = owner()) {
        const int count = static_cast<int>(selector->selector()->options().size());
        // Stops at either end rather than wrapping round.
        current_ = std::clamp(current_ + rows, 0, std::max(0, count - 1));
    }
}

}  // namespace quellarion::host
