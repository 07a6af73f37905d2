#include "host/scene_view.h"

#include "host/scene_painter.h"
#include "host/style.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <exception>
#include <string>

namespace quellarion::host {

namespace {

// A press that moves further than this, in widget pixels, scrolls instead of clicking.
constexpr double kDragThreshold = 12.0;

scene::ConstObjectPtr holdOf(const scene::Object* object) {
    return object != nullptr ? object->share() : nullptr;
}

}  // namespace

SceneView::SceneView(scene::Scene& scene, scene::PlatformServices& platform, QWidget* parent)
    : QWidget(parent), scene_(scene), platform_(platform) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(kSmallestWindowSize);
    trackRepeat_.setSingleShot(true);
    QObject::connect(&trackRepeat_, &QTimer::timeout, this, [this] { repeatTrackPage(); });
}

QSize SceneView::sizeHint() const { return kDefaultWindowSize; }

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
    forgetWhatLeftTheScene();
    update();
}

// A popup goes with its selector: one hidden or destroyed with its screen does not come back
// when the screen is shown again.
void SceneView::forgetWhatLeftTheScene() {
    if (!popup_.owner()) {
        closePopup();
    }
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

bool SceneView::popupOpen() const { return popupLayout().has_value(); }

int SceneView::popupCurrentRow() const { return popupOpen() ? popup_.current() : -1; }

std::optional<PopupLayout> SceneView::popupLayout() const { return popup_.layout(sceneGeometry()); }

QRectF SceneView::popupOptionRect(int index) const {
    const auto layout = popupLayout();
    if (!layout || index < 0 || static_cast<std::size_t>(index) >= layout->rows.size()) {
        return {};
    }
    return toWidget(layout->rows[static_cast<std::size_t>(index)]);
}

const scene::Object* SceneView::focusedControl() const { return focus_.on(topmostPanel(scene_)); }

// What the pointer and the keyboard mark: the control under the pointer, the pressed one
// while the pointer stays on it, and the focused one once a key has moved the focus.
Highlights SceneView::highlights(const SceneGeometry& geometry, const std::optional<PopupLayout>& popup) const {
    Highlights marks;
    const auto pressed = press_ ? press_->pressed.lock() : nullptr;
    const QPointF pointer = press_ ? toCanvas(press_->pointer) : QPointF();
    if (popup) {
        marks.hoveredRow = press_ ? -1 : hoveredRow_;
        if (press_ && press_->popupRow >= 0 && popupRowAt(*popup, pointer) == press_->popupRow) {
            marks.pressedRow = press_->popupRow;
        }
        marks.focusedRow = focus_.ringShown() ? popup_.current() : -1;
        return marks;
    }
    marks.hovered = press_ ? nullptr : hovered_.lock().get();
    if (pressed && (press_->kind == Target::Kind::Button || press_->kind == Target::Kind::Selector) &&
        hitTest(geometry, pointer).object == pressed.get()) {
        marks.pressed = pressed.get();
    }
    marks.focused = focus_.ringShown() ? focusedControl() : nullptr;
    return marks;
}

void SceneView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const SceneGeometry geometry = sceneGeometry();
    paintLetterbox(painter, rect(), toWidget(kCanvas), geometry);
    const QPointF origin = canvasOrigin();
    painter.translate(origin);
    painter.scale(canvasScale(), canvasScale());
    painter.setClipRect(kCanvas);
    const auto popup = popup_.layout(geometry);
    const Highlights marks = highlights(geometry, popup);
    paintScene(painter, geometry, caches_, marks);
    if (popup) {
        paintPopup(painter, *popup, *popup_.owner()->selector(), caches_, marks);
    }
    caches_.endFrame();
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    popup_.forgetPress();
    focus_.hideRing();
    const QPointF at = event->position();
    if (const auto layout = popupLayout()) {
        press_ = Press{at, at, at};
        press_->popupRow = popupRowAt(*layout, toCanvas(at));
        if (press_->popupRow < 0) {
            closePopup();  // a press beside the popup closes it and reaches nothing under it
            deliver({});
        }
        update();
        return;
    }
    const SceneGeometry placed = sceneGeometry();
    const Target target = hitTest(placed, toCanvas(at));
    press_ = Press{at, at, at, target.kind, holdOf(target.object)};
    switch (target.kind) {
        case Target::Kind::Selector:
            // As a desktop combo box, the popup opens on the press, so that the press can be
            // dragged onto a row.
            openPopup(*target.object, OpenPopup::OpenedBy::Press);
            deliver({});
            return;
        case Target::Kind::ScrollThumb:
            press_->thumbGrab = toCanvas(at).y() - placed.list(*target.object)->thumb.top();
            return;
        case Target::Kind::ScrollTrack:
            if (scrolls_.pageToward(*placed.list(*target.object), toCanvas(at).y())) {
                trackRepeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
            }
            return;
        default:
            update();
            return;
    }
}

// The second press of a double-click on a selector falls on the popup its first press opened;
// it and its release choose nothing.
void SceneView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && popup_.openedByLastPress() && popupOpen()) {
        popup_.forgetPress();
        press_ = Press{event->position(), event->position(), event->position()};
        return;
    }
    mousePressEvent(event);
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (!press_) {
        hoverAt(at);
        return;
    }
    press_->pointer = at;
    const auto container = press_->pressed.lock();
    switch (press_->kind) {
        case Target::Kind::ScrollThumb:
            if (container) {
                dragThumb(*container, toCanvas(at).y());
            }
            return;
        case Target::Kind::ScrollTrack:
            return;  // the repeat pages toward where the pointer is now
        case Target::Kind::List:
            break;
        default:
            update();  // the pressed tint follows the pointer on and off its control
            return;
    }
    if (!container) {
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
    trackRepeat_.stop();
    const Press press = *press_;
    press_.reset();
    const QPointF at = toCanvas(event->position());
    if (popupOpen()) {
        releaseOnPopup(press, at);
        return;
    }
    if (press.dragging) {
        deliver({});
        return;
    }
    // A click is a press and a release on the same control.
    const Target released = hitTest(sceneGeometry(), at);
    const auto pressed = press.pressed.lock();
    activate(pressed != nullptr && released.object == pressed.get() ? released : Target{});
}

// A row is chosen by a press and a release on it, or by the press that opened the popup
// released on a row away from its selector. Any other release leaves the popup open.
void SceneView::releaseOnPopup(const Press& press, QPointF at) {
    const SceneGeometry placed = sceneGeometry();
    const auto layout = popup_.layout(placed);
    const int row = layout ? popupRowAt(*layout, at) : -1;
    if (row >= 0 && row == press.popupRow) {
        choose(row);
        return;
    }
    if (row >= 0 && press.kind == Target::Kind::Selector) {
        const Placed* selector = placed.find(*popup_.owner());
        if (selector != nullptr && !selector->box.contains(at)) {
            choose(row);
            return;
        }
    }
    update();
}

void SceneView::leaveEvent(QEvent* /*event*/) {
    hovered_.reset();
    hoveredRow_ = -1;
    update();
}

// The control or popup row under a pointer that moves with no button held.
void SceneView::hoverAt(QPointF widgetPoint) {
    const QPointF at = toCanvas(widgetPoint);
    int row = -1;
    const scene::Object* over = nullptr;
    const SceneGeometry placed = sceneGeometry();
    if (const auto layout = popup_.layout(placed)) {
        row = popupRowAt(*layout, at);
    } else {
        const Target target = hitTest(placed, at);
        if (target.kind == Target::Kind::Button || target.kind == Target::Kind::Selector) {
            over = target.object;
        }
    }
    if (row != hoveredRow_ || over != hovered_.lock().get()) {
        hoveredRow_ = row;
        hovered_ = holdOf(over);
        update();
    }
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
            openPopup(*held, OpenPopup::OpenedBy::Key);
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

void SceneView::openPopup(const scene::Object& selector, OpenPopup::OpenedBy openedBy) {
    popup_.open(selector, openedBy);
    hoveredRow_ = -1;
}

void SceneView::closePopup() {
    popup_.close();
    hoveredRow_ = -1;
}

void SceneView::choose(int row) {
    const auto owner = popup_.owner();
    closePopup();
    if (!owner || row < 0 || static_cast<std::size_t>(row) >= owner->selector()->options().size()) {
        deliver({});
        return;
    }
    deliver([owner, row] { owner->selector()->choose(row); });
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
    scrollBy(*container, -notches * kScrollStep);
    deliver({});
}

// The thumb follows the pointer, keeping the point where it was taken under it.
void SceneView::dragThumb(const scene::Object& container, double pointerY) {
    const SceneGeometry placed = sceneGeometry();
    if (const ListView* list = placed.list(container)) {
        scrolls_.scrollTo(*list, list->scrollForThumbAt(pointerY - press_->thumbGrab));
        update();
    }
}

// Held on the track, the list goes on paging toward the pointer at the style's click
// auto-repeat rate, until the thumb reaches it.
void SceneView::repeatTrackPage() {
    const auto container = press_ && press_->kind == Target::Kind::ScrollTrack ? press_->pressed.lock() : nullptr;
    const SceneGeometry placed = sceneGeometry();
    const ListView* list = container ? placed.list(*container) : nullptr;
    if (list != nullptr && scrolls_.pageToward(*list, toCanvas(press_->pointer).y())) {
        trackRepeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
        update();
    }
}

void SceneView::scrollBy(const scene::Object& container, double delta) {
    const SceneGeometry placed = sceneGeometry();
    if (const ListView* list = placed.list(container)) {
        scrolls_.scrollBy(*list, delta);
    }
}

}  // namespace quellarion::host
