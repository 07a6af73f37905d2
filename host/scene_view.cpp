#include "host/scene_view.h"

#include "host/scene_painter.h"
#include "host/style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace quellarion::host {

namespace {

// A press that moves further than this, in widget pixels, scrolls instead of clicking.
constexpr double kDragThreshold = 12.0;
// Canvas units scrolled per wheel notch.
constexpr double kWheelStep = 320.0;

scene::ConstObjectPtr holdOf(const scene::Object* object) {
    return object != nullptr ? object->share() : nullptr;
}

// The first shown object of this name with a button, under `object` in hierarchy order.
const scene::Object* findCloseButton(const scene::Object& object) {
    if (!object.ownFlag()) {
        return nullptr;
    }
    if (object.button() != nullptr && object.name() == kCloseButtonName) {
        return &object;
    }
    for (const auto& child : object.children()) {
        if (const scene::Object* found = findCloseButton(*child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

SceneView::SceneView(scene::Scene& scene, scene::PlatformServices& platform, QWidget* parent)
    : QWidget(parent), scene_(scene), platform_(platform) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(135, 240);
}

void SceneView::deliver(const std::function<void()>& operation) {
    try {
        if (operation) {
            operation();
        }
    } catch (const std::exception& error) {
        platform_.debugLog(std::string("event stopped: ") + error.what());
    } catch (...) {
        platform_.debugLog("event stopped: an unknown error");
    }
    scene_.endFrame();
    scrolls_.afterFrame();
    update();
}

double SceneView::canvasScale() const {
    return std::min(width() / kCanvasWidth, height() / kCanvasHeight);
}

QPointF SceneView::canvasOrigin() const {
    const double scale = canvasScale();
    return {(width() - kCanvasWidth * scale) / 2.0, (height() - kCanvasHeight * scale) / 2.0};
}

QPointF SceneView::toCanvas(QPointF widgetPoint) const {
    const double scale = canvasScale();
    return (widgetPoint - canvasOrigin()) / (scale > 0.0 ? scale : 1.0);
}

QPointF SceneView::toWidget(QPointF canvasPoint) const { return canvasOrigin() + canvasPoint * canvasScale(); }

QRectF SceneView::toWidget(const QRectF& canvasRect) const {
    return {toWidget(canvasRect.topLeft()), toWidget(canvasRect.bottomRight())};
}

SceneGeometry SceneView::sceneGeometry() const {
    return placeScene(scene_, [this](const scene::Object& container) { return scrolls_.offsetOf(container); });
}

QRectF SceneView::widgetRectOf(const scene::Object& object) const {
    const SceneGeometry placed = sceneGeometry();
    const Placed* item = placed.find(object);
    return item != nullptr ? toWidget(item->box.intersected(item->clip)) : QRectF();
}

double SceneView::scrollOffset(const scene::Object& container) const {
    const SceneGeometry placed = sceneGeometry();
    const ListView* list = placed.list(container);
    return list != nullptr ? list->scroll : 0.0;
}

scene::ConstObjectPtr SceneView::popupOwner() const {
    auto owner = popup_.lock();
    if (owner && (owner->selector() == nullptr || !owner->isShown() || owner->markedForDestruction())) {
        return nullptr;
    }
    return owner;
}

bool SceneView::popupOpen() const { return popupLayout().has_value(); }

std::optional<PopupLayout> SceneView::popupLayout() const {
    const auto owner = popupOwner();
    if (!owner) {
        return std::nullopt;
    }
    const SceneGeometry placed = sceneGeometry();
    const Placed* item = placed.find(*owner);
    if (item == nullptr) {
        return std::nullopt;
    }
    return layoutPopup(item->box, owner->selector()->options().size());
}

QRectF SceneView::popupOptionRect(int index) const {
    const auto layout = popupLayout();
    if (!layout || index < 0 || static_cast<std::size_t>(index) >= layout->rows.size()) {
        return {};
    }
    return toWidget(layout->rows[static_cast<std::size_t>(index)]);
}

// The letterbox around the canvas. A screen's backdrop painted first covers every pixel that
// lies wholly inside the canvas with an opaque fill, so those pixels are not filled twice.
void SceneView::paintLetterbox(QPainter& painter, const SceneGeometry& geometry) const {
    QRegion letterbox(rect());
    if (!geometry.items.empty() && geometry.items.front().role == Role::Panel) {
        const QRectF canvas = toWidget(kCanvas);
        const QPoint inTopLeft(static_cast<int>(std::ceil(canvas.left())), static_cast<int>(std::ceil(canvas.top())));
        const QPoint outBottomRight(static_cast<int>(std::floor(canvas.right())),
                                    static_cast<int>(std::floor(canvas.bottom())));
        letterbox -= QRect(inTopLeft, QSize(outBottomRight.x() - inTopLeft.x(), outBottomRight.y() - inTopLeft.y()));
    }
    for (const QRect& part : letterbox) {
        painter.fillRect(part, style::kLetterbox);
    }
}

void SceneView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const SceneGeometry geometry = sceneGeometry();
    paintLetterbox(painter, geometry);
    const QPointF origin = canvasOrigin();
    painter.translate(origin);
    painter.scale(canvasScale(), canvasScale());
    painter.setClipRect(kCanvas);
    paintScene(painter, geometry, caches_);
    if (const auto layout = popupLayout()) {
        paintPopup(painter, *layout, *popupOwner()->selector(), caches_);
    }
    caches_.endFrame();
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF at = event->position();
    const SceneGeometry placed = sceneGeometry();
    Target target;
    if (!popupOpen()) {
        target = hitTest(placed, toCanvas(at));
    }
    press_ = Press{at, at, target.kind, holdOf(target.object), false};
    if (target.kind == Target::Kind::ScrollThumb) {
        press_->thumbGrab = toCanvas(at).y() - placed.list(*target.object)->thumb.top();
    } else if (target.kind == Target::Kind::ScrollTrack) {
        pageToward(*target.object, toCanvas(at).y());
    }
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    const auto container = press_ ? press_->pressed.lock() : nullptr;
    if (!container) {
        return;
    }
    const QPointF at = event->position();
    if (press_->kind == Target::Kind::ScrollThumb) {
        dragThumb(*container, toCanvas(at).y());
        return;
    }
    if (press_->kind != Target::Kind::List) {
        return;
    }
    if (!press_->dragging && (at - press_->at).manhattanLength() > kDragThreshold) {
        press_->dragging = true;
    }
    if (press_->dragging) {
        scrollBy(*container, -(at.y() - press_->last.y()) / canvasScale());
        press_->last = at;
        update();
    }
}

void SceneView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !press_) {
        return;
    }
    const Press press = *press_;
    press_.reset();
    if (press.dragging) {
        deliver({});
        return;
    }
    const QPointF at = toCanvas(event->position());
    if (const auto layout = popupLayout()) {
        const int row = popupRowAt(*layout, at);
        const auto owner = popupOwner();
        popup_.reset();
        if (row >= 0) {
            choose(owner, row);
        } else {
            deliver({});
        }
        return;
    }
    // A click is a press and a release on the same control.
    const Target released = hitTest(sceneGeometry(), at);
    const auto pressed = press.pressed.lock();
    activate(pressed != nullptr && released.object == pressed.get() ? released : Target{});
}

void SceneView::activate(const Target& target) {
    const auto held = holdOf(target.object);
    switch (target.kind) {
        case Target::Kind::Button: {
            // A copy: the operation may replace the very button that runs it.
            const std::function<void()> operation = held->button()->onClick;
            deliver(operation);
            return;
        }
        case Target::Kind::Selector:
            popup_ = held;
            deliver({});
            return;
        case Target::Kind::List:
        case Target::Kind::ScrollThumb:
        case Target::Kind::ScrollTrack:
        case Target::Kind::None:
            deliver({});
            return;
    }
}

void SceneView::choose(const scene::ConstObjectPtr& owner, int index) {
    deliver([owner, index] { owner->selector()->choose(index); });
}

void SceneView::wheelEvent(QWheelEvent* event) {
    if (popupOpen()) {
        return;
    }
    const Target target = hitTest(sceneGeometry(), toCanvas(event->position()));
    if (target.kind != Target::Kind::List && target.kind != Target::Kind::ScrollThumb &&
        target.kind != Target::Kind::ScrollTrack) {
        return;
    }
    const double notches = event->angleDelta().y() / 120.0;
    const auto container = holdOf(target.object);
    scrollBy(*container, -notches * kWheelStep);
    deliver({});
}

void SceneView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            if (popupOpen()) {
                popup_.reset();
                deliver({});
            } else {
                pressEscape();
            }
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!popupOpen()) {
                pressScrollKey(event->key());
            }
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

// The shown root panel drawn over all others, the one Escape and the paging keys act on.
const scene::Object* SceneView::topmostPanel() const {
    const auto& roots = scene_.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        const scene::Object& root = **it;
        if (root.ownFlag() && root.rectSize() != nullptr && !root.markedForDestruction()) {
            return &root;
        }
    }
    return nullptr;
}

// Escape acts as the close button of the topmost shown panel, if it has one.
void SceneView::pressEscape() {
    if (const scene::Object* panel = topmostPanel()) {
        if (const scene::Object* close = findCloseButton(*panel)) {
            activate(Target{Target::Kind::Button, close});
            return;
        }
    }
    deliver({});
}

// The paging keys move the list of the topmost panel: a page less a little overlap, a wheel
// step, or to either end.
void SceneView::pressScrollKey(int key) {
    const scene::Object* panel = topmostPanel();
    const SceneGeometry placed = sceneGeometry();
    const auto onPanel = [panel](const ListView& list) {
        const scene::Object* root = list.container;
        while (root->parent() != nullptr) {
            root = root->parent();
        }
        return root == panel;
    };
    const auto list = std::find_if(placed.lists.begin(), placed.lists.end(), onPanel);
    if (panel != nullptr && list != placed.lists.end()) {
        switch (key) {
            case Qt::Key_PageUp: scrollTo(*list, list->scroll - list->page()); break;
            case Qt::Key_PageDown: scrollTo(*list, list->scroll + list->page()); break;
            case Qt::Key_Home: scrollTo(*list, 0.0); break;
            case Qt::Key_End: scrollTo(*list, list->maxScroll); break;
            case Qt::Key_Up: scrollTo(*list, list->scroll - kWheelStep); break;
            case Qt::Key_Down: scrollTo(*list, list->scroll + kWheelStep); break;
            default: break;
        }
    }
    deliver({});
}

// The thumb follows the pointer, keeping the point where it was taken under it.
void SceneView::dragThumb(const scene::Object& container, double pointerY) {
    const SceneGeometry placed = sceneGeometry();
    if (const ListView* list = placed.list(container)) {
        scrollTo(*list, list->scrollForThumbAt(pointerY - press_->thumbGrab));
        update();
    }
}

// A press in the track beside the thumb moves one page toward it.
void SceneView::pageToward(const scene::Object& container, double canvasY) {
    const SceneGeometry placed = sceneGeometry();
    if (const ListView* list = placed.list(container)) {
        scrollTo(*list, list->scroll + (canvasY < list->thumb.top() ? -list->page() : list->page()));
        update();
    }
}

void SceneView::scrollBy(const scene::Object& container, double delta) {
    const SceneGeometry placed = sceneGeometry();
    if (const ListView* list = placed.list(container)) {
        scrollTo(*list, list->scroll + delta);
    }
}

void SceneView::scrollTo(const ListView& list, double offset) {
    scrolls_.set(*list.container, std::clamp(offset, 0.0, list.maxScroll));
}

}  // namespace quellarion::host
