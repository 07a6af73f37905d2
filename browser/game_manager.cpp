#include "browser/game_manager.h"

#include "scene/errors.h"
#include "scene/lookup.h"

#include <string>
#include <utility>
#include <vector>

namespace quellarion::browser {

namespace {

// "Level" then "1" to "20": an option's index is its level number.
std::vector<std::string> levelOptionList() {
    std::vector<std::string> list;
    for (int i = 1; i < 21; ++i) {
        list.push_back(std::to_string(i));
    }
    list.insert(list.begin(), "Level");
    return list;
}

void fillLevelSelector(const scene::Ref& panel, const char* panelName, std::size_t k,
                       const std::vector<std::string>& list) {
    scene::Selector& level = selectorAt(selectorsOf(panel, panelName), k, panelName);
    level.clearOptions();
    level.addOptions(list);
}

}  // namespace

GameManager::GameManager(scene::Scene& scene, scene::PlatformServices& platform, TableBuilders tables)
    : scene_(scene), platform_(platform), builders_(std::move(tables)) {}

void GameManager::start() {
    scene::Selector& weaponsLevel = selectorAt(selectorsOf(canvasWeapons, "canvasWeapons"), 1, "canvasWeapons");
    weaponsLevel.clearOptions();
    const std::vector<std::string> list = levelOptionList();
    weaponsLevel.addOptions(list);
    fillLevelSelector(canvasArmor, "canvasArmor", 1, list);
    fillLevelSelector(canvasComputer, "canvasComputer", 1, list);
    fillLevelSelector(canvasVarios, "canvasVarios", 1, list);
    fillLevelSelector(canvasMagic, "canvasMagic", 1, list);
    fillLevelSelector(canvasAumento, "canvasAumento", 1, list);
    fillLevelSelector(canvasTecno, "canvasTecno", 0, list);
    fillLevelSelector(canvasMedicalHibri, "canvasMedicalHibri", 1, list);
}

void GameManager::abrirMenu() {
    canvasInicio.get("canvasInicio").setShown(false);
    canvasMenu.get("canvasMenu").setShown(true);
}

void GameManager::cerrarMenu() {
    canvasInicio.get("canvasInicio").setShown(true);
    canvasMenu.get("canvasMenu").setShown(false);
}

void GameManager::openScreen(const scene::Ref& panel, const char* panelName, void (GameManager::*builder)()) {
    canvasMenu.get("canvasMenu").setShown(false);
    panel.get(panelName).setShown(true);
    (this->*builder)();
}

void GameManager::closeScreen(const scene::Ref& panel, const char* panelName, void (GameManager::*clear)()) {
    (this->*clear)();
    canvasMenu.get("canvasMenu").setShown(true);
    panel.get(panelName).setShown(false);
}

void GameManager::abrirWeapon() { openScreen(canvasWeapons, "canvasWeapons", &GameManager::cargarTablasWeapon); }
void GameManager::abrirArmor() { openScreen(canvasArmor, "canvasArmor", &GameManager::cargarTablasArmor); }
void GameManager::abrirComputer() { openScreen(canvasComputer, "canvasComputer", &GameManager::cargarTablasComputer); }
void GameManager::abrirVarios() { openScreen(canvasVarios, "canvasVarios", &GameManager::cargarTablasVarios); }
void GameManager::abrirMagic() { openScreen(canvasMagic, "canvasMagic", &GameManager::cargarTablasMagic); }
void GameManager::abrirAumentos() { openScreen(canvasAumento, "canvasAumento", &GameManager::cargarTablasAumentos); }
void GameManager::abrirTecno() { openScreen(canvasTecno, "canvasTecno", &GameManager::cargarTablasTecno); }
void GameManager::abrirMedical() {
    openScreen(canvasMedicalHibri, "canvasMedicalHibri", &GameManager::cargarTablasMedical);
}

void GameManager::cerrarWeapon() { closeScreen(canvasWeapons, "canvasWeapons", &GameManager::limpiarWeapon); }
void GameManager::cerrarArmor() { closeScreen(canvasArmor, "canvasArmor", &GameManager::limpiarArmor); }
void GameManager::cerrarComputer() { closeScreen(canvasComputer, "canvasComputer", &GameManager::limpiarComputer); }
void GameManager::cerrarVarios() { closeScreen(canvasVarios, "canvasVarios", &GameManager::limpiarVarios); }
void GameManager::cerrarMagic() { closeScreen(canvasMagic, "canvasMagic", &GameManager::limpiarMagic); }
void GameManager::cerrarAumentos() { closeScreen(canvasAumento, "canvasAumento", &GameManager::limpiarAumento); }
void GameManager::cerrarTecno() { closeScreen(canvasTecno, "canvasTecno", &GameManager::limpiarTecno); }
void GameManager::cerrarMedical() {
    closeScreen(canvasMedicalHibri, "canvasMedicalHibri", &GameManager::limpiarMedicalHibri);
}

void GameManager::mostrarMensaje(const std::string& cad) {
    scene::Object& panel = canvasMensaje.get("canvasMensaje");
    scene::TextLabel* label = scene::firstLabelIgnoringOwnFlag(panel);
    if (label == nullptr) {
        throw scene::MissingPiece("canvasMensaje has no text label");
    }
    label->text = cad;
    panel.setShown(true);
}

void GameManager::cerrarMensaje() { canvasMensaje.get("canvasMensaje").setShown(false); }
void GameManager::abrirAboutUs() { canvasAboutUs.get("canvasAboutUs").setShown(true); }
void GameManager::cerrarAboutUs() { canvasAboutUs.get("canvasAboutUs").setShown(false); }
void GameManager::aboutUS() { platform_.openLink(kDeveloperPageLink); }
void GameManager::twitter() { platform_.openLink(kSocialProfileLink); }
void GameManager::cerrarApp() { platform_.quit(); }

int GameManager::chosenCategory(const scene::Ref& panel, const char* panelName, void (GameManager::*clear)()) {
    const auto selectors = selectorsOf(panel, panelName);
    (this->*clear)();
    return selectorAt(selectors, 0, panelName).selectedIndex();
}

CardList GameManager::cardList(const scene::Ref& cardTemplate, const scene::Ref& container,
                               std::string_view prefix) const {
    return CardList(scene_, cardTemplate, container, prefix);
}

}  // namespace quellarion::browser
