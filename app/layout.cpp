/*
 * Puts the whole scene together, runs the controller's start-up over it and leaves the start panel
 * alone on display. The builders store each panel in a reference field of the manager; panelFields
 * lists those fields as member pointers, and start-up walks the list to show or hide the panels.
 * The layout must be built before startUp runs, as buildAndStart does, because a field without an
 * object is silently skipped.
 */
#include "app/layout.h"

#include "app/layout_parts.h"

namespace quellarion::app {

namespace {

using browser::GameManager;

void setAllShown(GameManager& manager, bool shown) {
    for (const auto field : panelFields()) {
        if (scene::Object* panel = (manager.*field).tryGet()) {
            panel->setShown(shown);
        }
    }
}

}  // namespace

// The start panel, the menu and the two dialogs, then every screen's panel in layout order.
const std::vector<scene::Ref GameManager::*>& panelFields() {
    // Filled on the first call and shared afterwards; it holds member pointers, not objects, so
    // one list serves any manager.
    static const std::vector<scene::Ref GameManager::*> fields = [] {
        std::vector<scene::Ref GameManager::*> all = {&GameManager::canvasInicio, &GameManager::canvasMenu,
                                                      &GameManager::canvasMensaje, &GameManager::canvasAboutUs};
        for (const browser::ScreenDescription* screen : GameManager::screens()) {
            all.push_back(screen->panel);
        }
        return all;
    }();
    return fields;
}

// Roots are drawn in creation order: the dialogs come last so that they cover the screens.
void buildLayout(scene::Scene& scene, GameManager& manager) {
    buildStartPanel(scene, manager);
    buildMainMenu(scene, manager);
    buildScreens(scene, manager);
    buildCardTemplates(scene, manager);
    buildAboutPanel(scene, manager);
    buildMessagePanel(scene, manager);
}

void startUp(GameManager& manager) {
    setAllShown(manager, true);
    const auto hideAllButStart = [&manager] {
        setAllShown(manager, false);
        if (scene::Object* start = manager.canvasInicio.tryGet()) {
            start->setShown(true);
        }
    };
    // Both paths must hide the panels, and the bare throw hands the caller the same exception.
    try {
        manager.start();
    } catch (...) {
        hideAllButStart();
        throw;
    }
    hideAllButStart();
}

void buildAndStart(scene::Scene& scene, GameManager& manager) {
    buildLayout(scene, manager);
    try {
        startUp(manager);
    } catch (...) {
        scene.endFrame();
        throw;
    }
    scene.endFrame();
}

}  // namespace quellarion::app
