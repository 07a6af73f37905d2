// How the view answers the keyboard: Tab moves the focus through the topmost panel's controls,
// Enter and Space press them, arrows move in an open popup, Escape closes, and the paging keys
// move the topmost panel's list.

#include "host/scene_view.h"

#include <QKeyEvent>

#include <algorithm>

namespace quellarion::host {

// Tab and Shift+Tab walk the topmost panel's buttons and selectors in reading order.
bool SceneView::focusNextPrevChild(bool next) {
    if (const scene::Object* panel = topmostPanel(scene_); panel != nullptr && !popupOpen()) {
        focus_.step(controlsInReadingOrder(sceneGeometry(), *panel), *panel,
                    next ? KeyboardFocus::Step::Next : KeyboardFocus::Step::Previous);
        update();
    }
    return true;
}

void SceneView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            if (popupOpen()) {
                closePopup();
                deliver({});
            } else {
                pressEscape();
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            pressKey(event);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (popupOpen()) {
                moveInPopup(event->key() == Qt::Key_Up ? -1 : 1);
                return;
            }
            pressScrollKey(event->key());
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!popupOpen()) {
                pressScrollKey(event->key());
            }
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

// Enter or Space chooses the popup's current row, or presses the focused control.
void SceneView::pressKey(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        return;
    }
    if (popupOpen()) {
        choose(popup_.current());
        return;
    }
    if (const scene::Object* focused = focusedControl()) {
        focus_.showRing();
        activate(Target{focused->button() != nullptr ? Target::Kind::Button : Target::Kind::Selector, focused});
    }
}

void SceneView::moveInPopup(int rows) {
    popup_.moveCurrent(rows);
    focus_.showRing();
    update();
}

// Escape acts as the close button of the topmost shown panel, if it has one.
void SceneView::pressEscape() {
    if (const scene::Object* panel = topmostPanel(scene_)) {
        if (const scene::Object* close = closeButtonOf(*panel)) {
            activate(Target{Target::Kind::Button, close});
            return;
        }
    }
    deliver({});
}

// The paging keys move the list of the topmost panel.
void SceneView::pressScrollKey(int key) {
    const scene::Object* panel = topmostPanel(scene_);
    const SceneGeometry placed = sceneGeometry();
    const auto onPanel = [panel](const ListView& list) { return rootOf(*list.container) == panel; };
    const auto list = std::find_if(placed.lists.begin(), placed.lists.end(), onPanel);
    if (panel != nullptr && list != placed.lists.end()) {
        scrolls_.pressKey(*list, key);
    }
    deliver({});
}

}  // namespace quellarion::host
