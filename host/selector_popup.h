#pragma once

#include "host/scene_geometry.h"
#include "scene/object.h"

#include <QRectF>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::host {

// Where the options of an open selector stand: a column of rows under the selector, as wide as
// its widest option needs; where it must cover the selector, its current row lies over it.
// Squeezed when the canvas is too short, and always within the canvas.
struct PopupLayout {
    QRectF box;
    std::vector<QRectF> rows;
    double fontSize;
};

// The width a text needs set at a size, bold or not, in canvas units.
using TextWidth = double (*)(std::string_view text, double size, bool bold);

// The first option is the heading, set bold.
PopupLayout layoutPopup(const QRectF& selectorBox, const std::vector<std::string>& options, int currentRow,
                        TextWidth widthOf);

// The row under a canvas point, or -1.
int popupRowAt(const PopupLayout& layout, QPointF canvasPoint);

// Where an option's text is set in its row.
QRectF popupTextBox(const QRectF& row);

// The popup of the selector the user opened, while that selector stays shown: the row the
// keyboard stands on, from the selected one, and whether the last press was the one that opened it.
class OpenPopup {
public:
    enum class OpenedBy { Press, Key };

    void open(const scene::Object& selector, OpenedBy openedBy);
    void close() { owner_.reset(); }
    // The selector, while it is shown; null once the popup is closed or its selector has gone.
    [[nodiscard]] scene::ConstObjectPtr owner() const;
    // Its rows beside the selector as the scene is placed now; none while it is not open.
    [[nodiscard]] std::optional<PopupLayout> layout(const SceneGeometry& placed) const;

    [[nodiscard]] int current() const { return current_; }
    void moveCurrent(int rows);
    [[nodiscard]] bool openedByLastPress() const { return openedByLastPress_; }
    void forgetPress() { openedByLastPress_ = false; }

private:
    scene::WeakConstObjectPtr owner_;
    int current_ = 0;
    bool openedByLastPress_ = false;
};

}  // namespace quellarion::host
