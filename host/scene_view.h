#pragma once

#include "host/keyboard_focus.h"
#include "host/list_scrolls.h"
#include "host/scene_geometry.h"
#include "host/scene_painter.h"
#include "host/selector_popup.h"
#include "host/window_geometry.h"
#include "scene/platform.h"
#include "scene/scene.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace quellarion::host {

// The catalogue's window: paints the scene on the reference canvas, scaled to the
// widget with its aspect kept, and delivers input as the scene's operations. Every
// delivered event ends the frame and repaints; an operation that fails is logged in
// one line and the app goes on.
class SceneView : public QWidget {
public:
    SceneView(scene::Scene& scene, scene::PlatformServices& platform, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

    // Runs one operation as a delivered event: catches what it raises, logs it, ends the frame.
    void deliver(const std::function<void()>& operation);

    // Where the canvas lies in the widget, and the mapping between the two.
    [[nodiscard]] double canvasScale() const;
    [[nodiscard]] QPointF toCanvas(QPointF widgetPoint) const;
    [[nodiscard]] QPointF toWidget(QPointF canvasPoint) const;
    [[nodiscard]] QRectF toWidget(const QRectF& canvasRect) const;

    // The widget rectangle of a shown object as the host places it now (empty when not drawn).
    [[nodiscard]] QRectF widgetRectOf(const scene::Object& object) const;
    // How far a list is scrolled, in canvas units.
    [[nodiscard]] double scrollOffset(const scene::Object& container) const;

    [[nodiscard]] bool popupOpen() const;
    // The widget rectangle of option `index` of the open selector (empty when there is none).
    [[nodiscard]] QRectF popupOptionRect(int index) const;
    // The popup row the keyboard stands on, or -1 with no popup open.
    [[nodiscard]] int popupCurrentRow() const;

    // The control the keyboard stands on, and whether its ring is shown.
    [[nodiscard]] const scene::Object* focusedControl() const;
    [[nodiscard]] bool focusRingShown() const { return focus_.ringShown() && focusedControl() != nullptr; }

    // The scene as the host places it now, with the user's scrolling.
    [[nodiscard]] SceneGeometry sceneGeometry() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab move through the scene's controls rather than between widgets.
    bool focusNextPrevChild(bool next) override;

private:
    // A press waits for its release; what it pressed may leave the scene meanwhile.
    struct Press {
        QPointF at;
        QPointF last;     // where a drag last scrolled from
        QPointF pointer;  // where the pointer is now
        Target::Kind kind = Target::Kind::None;
        scene::WeakConstObjectPtr pressed{};
        bool dragging = false;
        double thumbGrab = 0.0;  // on a scroll thumb: where in the thumb it was taken, canvas units
        int popupRow = -1;       // a press on a row of the open popup
    };
    void activate(const Target& target);
    void openPopup(const scene::Object& selector, OpenPopup::OpenedBy openedBy);
    void closePopup();
    void choose(int row);
    void releaseOnPopup(const Press& press, QPointF at);
    void pressKey(QKeyEvent* event);
    void pressEscape();
    void pressScrollKey(int key);
    void moveInPopup(int rows);
    void dragThumb(const scene::Object& container, double pointerY);
    void repeatTrackPage();
    void scrollBy(const scene::Object& container, double delta);
    void hoverAt(QPointF widgetPoint);
    void forgetWhatLeftTheScene();
    [[nodiscard]] std::optional<PopupLayout> popupLayout() const;
    [[nodiscard]] Highlights highlights(const SceneGeometry& geometry, const std::optional<PopupLayout>& popup) const;
    [[nodiscard]] QPointF canvasOrigin() const;

    scene::Scene& scene_;
    scene::PlatformServices& platform_;
    ListScrolls scrolls_;
    PaintCaches caches_;
    OpenPopup popup_;
    std::optional<Press> press_;
    QTimer trackRepeat_;
    scene::WeakConstObjectPtr hovered_;
    int hoveredRow_ = -1;
    KeyboardFocus focus_;
};

}  // namespace quellarion::host
