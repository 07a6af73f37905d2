#pragma once

#include "host/list_scrolls.h"
#include "host/scene_geometry.h"
#include "host/scene_painter.h"
#include "host/selector_popup.h"
#include "scene/platform.h"
#include "scene/scene.h"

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

    [[nodiscard]] QSize sizeHint() const override { return {540, 960}; }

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

    // The scene as the host places it now, with the user's scrolling.
    [[nodiscard]] SceneGeometry sceneGeometry() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A press waits for its release; what it pressed may leave the scene meanwhile.
    struct Press {
        QPointF at;
        QPointF last;
        Target::Kind kind = Target::Kind::None;
        scene::WeakConstObjectPtr pressed;
        bool dragging = false;
        double thumbGrab = 0.0;  // on a scroll thumb: where in the thumb it was taken, canvas units
    };

    void activate(const Target& target);
    void choose(const scene::ConstObjectPtr& owner, int index);
    void pressEscape();
    void pressScrollKey(int key);
    void dragThumb(const scene::Object& container, double pointerY);
    void pageToward(const scene::Object& container, double canvasY);
    void scrollBy(const scene::Object& container, double delta);
    void scrollTo(const ListView& list, double offset);
    [[nodiscard]] std::optional<PopupLayout> popupLayout() const;
    [[nodiscard]] scene::ConstObjectPtr popupOwner() const;
    [[nodiscard]] const scene::Object* topmostPanel() const;
    [[nodiscard]] QPointF canvasOrigin() const;
    void paintLetterbox(QPainter& painter, const SceneGeometry& geometry) const;

    scene::Scene& scene_;
    scene::PlatformServices& platform_;
    ListScrolls scrolls_;
    PaintCaches caches_;
    scene::WeakConstObjectPtr popup_;
    std::optional<Press> press_;
};

}  // namespace quellarion::host
