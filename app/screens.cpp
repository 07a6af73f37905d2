#include "app/layout.h"
#include "app/layout_parts.h"

#include <string>
#include <vector>

namespace quellarion::app {

namespace {

using browser::GameManager;
using RefField = scene::Ref GameManager::*;

// One category screen: its panel, its selectors and what they call, its list.
struct ScreenPlan {
    const char* panelName;
    const char* title;
    RefField panel;
    RefField container;
    // The first selector's options: a heading, then one text per mapped index, in
    // mapping order. Empty on the screen whose only selector is its level selector.
    std::vector<std::string> firstSelector;
    Operation onChange;
    Operation onClose;
    // The grid's cell height before any build; the screens whose builders set none keep it.
    float cellHeight;
};

const std::vector<ScreenPlan>& screenPlans() {
    static const std::vector<ScreenPlan> plans = {
        {"Weapons", "Weapons", &GameManager::canvasWeapons, &GameManager::padreWeapon,
         {"Category", "Advanced melee", "Ammunition", "Basic melee", "Grenades", "Heavy weapons", "Longarms",
          "Small arms", "Sniper weapons", "Solarian crystals", "Special ammunition", "Special weapons",
          "Weapon accessories", "Weapon fusions"},
         &GameManager::seleccionarArmas, &GameManager::cerrarWeapon, 1500.0F},
        {"Armor", "Armor", &GameManager::canvasArmor, &GameManager::padreArmor,
         {"Category", "Heavy armor", "Light armor", "Armor upgrades"}, &GameManager::seleccionarArmor,
         &GameManager::cerrarArmor, 1300.0F},
        {"Computers", "Computers", &GameManager::canvasComputer, &GameManager::padreComputer,
         {"Category", "Computers", "Computer modules", "Computer upgrades", "Computer countermeasures"},
         &GameManager::seleccionarComputer, &GameManager::cerrarComputer, 500.0F},
        {"Varios", "Miscellaneous", &GameManager::canvasVarios, &GameManager::padreVarios,
         {"Category", "Food and drinks", "Drugs and poisons", "Personal items", "Healing serums", "Trade goods"},
         &GameManager::seleccionarVarios, &GameManager::cerrarVarios, 600.0F},
        {"Magic", "Magic Items", &GameManager::canvasMagic, &GameManager::padreMagic,
         {"Category", "Magic items", "Spell gems", "Spell ampoules"}, &GameManager::seleccionarMagic,
         &GameManager::cerrarMagic, 700.0F},
        {"Aumentos", "Augmentations", &GameManager::canvasAumento, &GameManager::padreAumento, {"Type"},
         &GameManager::crearAumentos, &GameManager::cerrarAumentos, 700.0F},
        {"Tecno", "Technological Items", &GameManager::canvasTecno, &GameManager::padreTecno, {},
         &GameManager::crearTecno, &GameManager::cerrarTecno, 1200.0F},
        {"MedicalHibri", "Medicinal & Hybrid", &GameManager::canvasMedicalHibri, &GameManager::padreMedicalHibri,
         {"Category", "Medical gear", "Hybrid items"}, &GameManager::seleccionarMedicalHibri,
         &GameManager::cerrarMedical, 700.0F},
    };
    return plans;
}

constexpr float kSide = 40.0F;
constexpr float kListWidth = kCanvasWidth - 2.0F * kSide;
constexpr Box kFirstSelector{kSide, 190, 490, 110};
constexpr Box kSecondSelector{550, 190, 490, 110};
constexpr Box kListWindow{kSide, 340, kListWidth, 1540};

void buildScreen(scene::Scene& scene, GameManager& manager, const ScreenPlan& plan) {
    scene::Object& panel = addPanel(scene, plan.panelName);
    manager.*plan.panel = panel;
    addText(panel, "Title", {kSide, 40, 780, 120}, plan.title, kScreenTitle);
    addButton(panel, std::string(kCloseButtonName), {840, 50, 200, 100}, "Close", bound(manager, plan.onClose));

    // Selectors in hierarchy order: the category (or type) selector first, then the level selector.
    const std::vector<std::string> levelHeading{"Level"};
    if (plan.firstSelector.empty()) {
        addSelector(panel, "LevelSelector", kFirstSelector, levelHeading, bound(manager, plan.onChange));
    } else {
        addSelector(panel, "CategorySelector", kFirstSelector, plan.firstSelector, bound(manager, plan.onChange));
        addSelector(panel, "LevelSelector", kSecondSelector, levelHeading, bound(manager, plan.onChange));
    }

    // A fixed window on the panel; the container inside it grows with its cards and scrolls.
    scene::Object& window = addBox(panel, "List", kListWindow);
    scene::Object& container = addBox(window, "Content", {0, 0, 0, 0});
    container.addGrid({kListWidth, plan.cellHeight}).spacing = 10.0F;
    manager.*plan.container = container;
}

}  // namespace

void buildScreens(scene::Scene& scene, GameManager& manager) {
    for (const ScreenPlan& plan : screenPlans()) {
        buildScreen(scene, manager, plan);
    }
}

}  // namespace quellarion::app
