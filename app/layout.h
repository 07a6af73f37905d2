#pragma once

#include "browser/game_manager.h"
#include "scene/scene.h"

#include <vector>

// The catalogue's scene layout, as code: the panels, their controls and what each
// control calls, the card templates and the list containers.
namespace quellarion::app {

// Builds every panel and card template, sets all scene references of `manager` and
// binds every control to its operation. All panels start shown.
void buildLayout(scene::Scene& scene, browser::GameManager& manager);

// Start-up as the layout arranges it: every panel is shown while `manager.start()` fills
// the level selectors (they are found among shown objects only), then every panel but
// the start panel is hidden, even when start-up stopped at a missing piece.
void startUp(browser::GameManager& manager);

// The scene as the app first shows it: the layout built, start-up run, the frame ended.
// A start-up that stops at a missing piece is passed on, after its frame has ended.
void buildAndStart(scene::Scene& scene, browser::GameManager& manager);

// The twelve panel references of the controller, start panel first.
const std::vector<scene::Ref browser::GameManager::*>& panelFields();

}  // namespace quellarion::app
