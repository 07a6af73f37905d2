#include "host/window_geometry.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace quellarion::host {

namespace {

void place(QWidget& window, const QMargins& frame) {
    if (const QScreen* screen = window.screen()) {
        window.setGeometry(firstWindowGeometry(screen->availableGeometry(), frame));
    }
}

// A window manager tells the frame it puts round a window only once the window is shown. The
// first time it is known, the window is placed again, so that its frame fits the screen too.
// Where there is no window manager there is no frame, and the first place stands.
class PlaceOnceFramed : public QObject {
public:
    explicit PlaceOnceFramed(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* /*event*/) override {
        const QWindow* handle = window_.windowHandle();
        if (handle != nullptr && !handle->frameMargins().isNull()) {
            window_.removeEventFilter(this);
            deleteLater();
            // Not in the middle of the event that told it: that may be the window's paint.
            const QMargins frame = handle->frameMargins();
            QTimer::singleShot(0, &window_, [&window = window_, frame] { place(window, frame); });
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

QRect firstWindowGeometry(const QRect& available, const QMargins& frame) {
    const QSize room = available.size().shrunkBy(frame);
    const int largest = kDefaultWindowSize.width() / 9;
    const int smallest = kSmallestWindowSize.width() / 9;
    const int step = std::clamp(std::min(room.width() / 9, room.height() / 16), smallest, largest);
    QRect framed = QRect(QPoint(), QSize(9 * step, 16 * step)).marginsAdded(frame);
    framed.moveCenter(available.center());
    // A window larger than the screen keeps its title bar on it.
    framed.moveTopLeft(QPoint(std::max(framed.left(), available.left()), std::max(framed.top(), available.top())));
    return framed.marginsRemoved(frame);
}

void placeOnItsScreen(QWidget& window) {
    window.resize(kDefaultWindowSize);
    place(window, QMargins());
    new PlaceOnceFramed(window);
}

}  // namespace quellarion::host
