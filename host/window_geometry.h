#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace quellarion::host {

// The window shows the 9 : 16 reference canvas at half scale by default, and no smaller than
// at an eighth.
inline constexpr QSize kDefaultWindowSize{540, 960};
inline constexpr QSize kSmallestWindowSize{135, 240};

// Where a first window opens: the largest 9 : 16 size, at most the default and at least the
// smallest, whose frame fits `available`, centred on it. The result places the window's
// contents, without its frame.
QRect firstWindowGeometry(const QRect& available, const QMargins& frame);

// Gives a window about to be shown that geometry on the screen it opens on.
void placeOnItsScreen(QWidget& window);

}  // namespace quellarion::host
