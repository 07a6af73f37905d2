/*
 * Builds the start panel, the main menu and the two dialogs. Each builder adds a root panel,
 * stores it in the manager's field for it, then hangs labels and buttons on it, with every click
 * bound to one of the manager's operations. The menu takes its screen buttons from the screen
 * descriptions and grows with that list, while the other panels have fixed boxes.
 */
#include "app/layout.h"
#include "app/layout_parts.h"

#include <string>

namespace quellarion::app {

namespace {

using browser::GameManager;

constexpr float kMenuLeft = 90.0F;
constexpr float kMenuWidth = 900.0F;
constexpr float kMenuTop = 230.0F;
constexpr float kMenuButtonHeight = 118.0F;
// Measured from the top of one button to the top of the next: 136 less the height of 118 leaves a
// gap of 18.
constexpr float kMenuPitch = 136.0F;

}  // namespace

void buildStartPanel(scene::Scene& scene, GameManager& manager) {
    scene::Object& panel = addPanel(scene, "Inicio");
    manager.canvasInicio = panel;
    addText(panel, "Title", {40, 560, 1000, 170}, "Quellarion", kHeroTitle);
    addText(panel, "Subtitle", {40, 740, 1000, 90}, "Equipment Catalogue", kSubtitle);
    addButton(panel, "StartButton", {240, 1120, 600, 150}, "Start", bound(manager, &GameManager::abrirMenu));
}

void buildMainMenu(scene::Scene& scene, GameManager& manager) {
    scene::Object& panel = addPanel(scene, "Menu");
    manager.canvasMenu = panel;
    addText(panel, "Title", {40, 60, 1000, 120}, "Main Menu", kDialogTitle);
    // One button per screen, captioned with its title, in the order the screens are listed.
    float y = kMenuTop;
    for (const browser::ScreenDescription* screen : GameManager::screens()) {
        addButton(panel, std::string(screen->menuButton), {kMenuLeft, y, kMenuWidth, kMenuButtonHeight},
                  std::string(screen->title), bound(manager, screen->onOpen));
        y += kMenuPitch;
    }
    // The loop leaves y one pitch below the last screen button, and the extra 40 sets About apart
    // from the screens. With eight screens, About stands at 230 + 8 * 136 + 40 = 1358.
    y += 40.0F;
    addButton(panel, "AboutButton", {kMenuLeft, y, kMenuWidth, kMenuButtonHeight}, "About",
              bound(manager, &GameManager::abrirAboutUs));
    y += kMenuPitch + 40.0F;
    // Quit and Back share one row with a gap of 20: each is (900 - 20) / 2 = 440 wide, so Back
    // starts at 90 + 440 + 20 = 550 and ends at 990, flush with the full-width buttons above.
    const float half = (kMenuWidth - 20.0F) / 2.0F;
    addButton(panel, "QuitButton", {kMenuLeft, y, half, kMenuButtonHeight}, "Quit",
              bound(manager, &GameManager::cerrarApp));
    addButton(panel, std::string(kCloseButtonName), {kMenuLeft + half + 20.0F, y, half, kMenuButtonHeight}, "Back",
              bound(manager, &GameManager::cerrarMenu));
}

void buildAboutPanel(scene::Scene& scene, GameManager& manager) {
    // The children's boxes count from this dialog's corner, so a control is centred when its
    // margins add up to the width of 900, as in 110 + 680 + 110.
    scene::Object& panel = addPanel(scene, "AboutUs", {90, 500, 900, 920});
    manager.canvasAboutUs = panel;
    addText(panel, "Title", {0, 50, 900, 100}, "About", kDialogTitle);
    addText(panel, "Text", {60, 170, 780, 280},
            "An offline catalogue of the equipment of the Quellarion tabletop role-playing game: "
            "every item with its statistics and the page of the book that describes it.",
            kBodyText);
    addButton(panel, "DeveloperPageButton", {110, 490, 680, 118}, "More of our apps",
              bound(manager, &GameManager::aboutUS));
    addButton(panel, "SocialProfileButton", {110, 636, 680, 118}, "Follow us",
              bound(manager, &GameManager::twitter));
    addButton(panel, std::string(kCloseButtonName), {250, 782, 400, 100}, "Close",
              bound(manager, &GameManager::cerrarAboutUs));
}

// The message text must be the panel's first label: mostrarMensaje writes into it.
void buildMessagePanel(scene::Scene& scene, GameManager& manager) {
    scene::Object& panel = addPanel(scene, "Mensaje", {90, 740, 900, 440});
    manager.canvasMensaje = panel;
    // Added before the button, whose caption is a label too and would otherwise come first.
    addText(panel, "Text", {60, 50, 780, 210}, "", {46.0F, false, scene::Align::Center});
    addButton(panel, std::string(kCloseButtonName), {250, 300, 400, 100}, "Close",
              bound(manager, &GameManager::cerrarMensaje));
}

}  // namespace quellarion::app
