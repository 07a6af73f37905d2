#pragma once

#include "browser/game_manager.h"
#include "scene/layout_conventions.h"
#include "scene/scene.h"

#include <functional>
#include <string>
#include <vector>

// The small pieces every panel of the layout is made of. Positions and sizes are in
// units of the portrait reference canvas, relative to the parent.
namespace quellarion::app {

using scene::kCanvasHeight;
using scene::kCanvasWidth;
using scene::kCloseButtonName;

struct Box {
    float x;
    float y;
    float width;
    float height;
};

struct TextStyle {
    float fontSize;
    bool bold;
    scene::Align align;
};

inline constexpr TextStyle kHeroTitle{124.0F, true, scene::Align::Center};
inline constexpr TextStyle kSubtitle{54.0F, false, scene::Align::Center};
inline constexpr TextStyle kScreenTitle{66.0F, true, scene::Align::Left};
inline constexpr TextStyle kDialogTitle{64.0F, true, scene::Align::Center};
inline constexpr TextStyle kBodyText{42.0F, false, scene::Align::Center};
inline constexpr TextStyle kButtonText{46.0F, true, scene::Align::Center};

scene::Object& place(scene::Object& object, Box box);
scene::Object& addBox(scene::Object& parent, std::string name, Box box);
scene::TextLabel& addText(scene::Object& parent, std::string name, Box box, std::string text, TextStyle style);
// A button carries its caption as its own label.
scene::Object& addButton(scene::Object& parent, std::string name, Box box, std::string caption,
                         std::function<void()> onClick);
scene::Selector& addSelector(scene::Object& parent, std::string name, Box box, const std::vector<std::string>& options,
                             std::function<void()> onChange);
// A root panel; full-canvas unless given a smaller box, which makes it a dialog.
scene::Object& addPanel(scene::Scene& scene, std::string name, Box box = {0.0F, 0.0F, kCanvasWidth, kCanvasHeight});

using browser::Operation;
std::function<void()> bound(browser::GameManager& manager, Operation operation);

void buildStartPanel(scene::Scene& scene, browser::GameManager& manager);
void buildMainMenu(scene::Scene& scene, browser::GameManager& manager);
void buildScreens(scene::Scene& scene, browser::GameManager& manager);
void buildCardTemplates(scene::Scene& scene, browser::GameManager& manager);
void buildAboutPanel(scene::Scene& scene, browser::GameManager& manager);
void buildMessagePanel(scene::Scene& scene, browser::GameManager& manager);

}  // namespace quellarion::app
