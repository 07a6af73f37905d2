/*
 * Runs the flow the category screens share: from the menu to a panel, from a chosen category to a
 * list of cards, and back. Opening and closing hand a screen's description and one member function
 * to openScreen or closeScreen. A selection goes through select, which turns the first selector's
 * index into a table field and a card builder; such a builder can come back through buildCards
 * with levelPasses as its row filter. A screen has to be opened before a selection on it, because
 * opening stores the tables that the cards are built from. Card numbering outlives the single
 * calls in cardsNumbered_.
 */
#include "browser/game_manager.h"

#include "scene/errors.h"
#include "scene/lookup.h"

#include <array>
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
    // Until this insertion "1" sits at index 0; the heading moves it to index 1 and "20" to index
    // 20, giving 21 options.
    list.insert(list.begin(), "Level");
    return list;
}

void fillLevelSelector(const ScreenDescription& screen, const scene::Ref& panel, const std::vector<std::string>& list) {
    scene::Selector& level = selectorAt(panel, screen.levelSelector());
    // Options left in the selector would push the new ones to higher indices, and an index would
    // no longer equal its level.
    level.clearOptions();
    level.addOptions(list);
}

}  // namespace

// The scene and the platform are kept by reference, so both must outlive the controller.
GameManager::GameManager(scene::Scene& scene, scene::PlatformServices& platform, TableOverrides tables)
    : scene_(scene), platform_(platform), overrides_(std::move(tables)) {
    // Reads overrides_ because the parameter has been moved from by now. The body runs after the
    // TableField members have been constructed with tables_.
    tables_.expectTables(catalogue::tableRegistry(), overrides_);
}

std::span<const ScreenDescription* const> GameManager::screens() {
    // Static, so the returned span stays valid after the call.
    static const std::array<const ScreenDescription*, 8> all = {
        &weaponsScreen(), &armorScreen(),    &computersScreen(), &variosScreen(),
        &magicScreen(),   &aumentosScreen(), &tecnoScreen(),     &medicalScreen(),
    };
    return all;
}

void GameManager::start() {
    const std::vector<std::string> list = levelOptionList();
    for (const ScreenDescription* screen : screens()) {
        // The -> binds tighter than ->*, so screen->panel is read first and then applied to this
        // controller.
        fillLevelSelector(*screen, this->*screen->panel, list);
    }
}

void GameManager::abrirMenu() {
    canvasInicio.get().setShown(false);
    canvasMenu.get().setShown(true);
}

void GameManager::cerrarMenu() {
    canvasInicio.get().setShown(true);
    canvasMenu.get().setShown(false);
}

// The builder runs at every opening, not just the first, and comes last: if it throws, the menu is
// already hidden and the panel shown.
void GameManager::openScreen(const ScreenDescription& screen, void (GameManager::*builder)()) {
    canvasMenu.get().setShown(false);
    (this->*screen.panel).get().setShown(true);
    (this->*builder)();
}

// Clearing comes first, so if it throws, the panel stays up and the menu stays hidden.
void GameManager::closeScreen(const ScreenDescription& screen, void (GameManager::*clear)()) {
    (this->*clear)();
    canvasMenu.get().setShown(true);
    (this->*screen.panel).get().setShown(false);
}

// The compiler accepts any builder with any screen, as their types are alike; the right pairing
// rests on these lines.
void GameManager::abrirWeapon() { openScreen(weaponsScreen(), &GameManager::cargarTablasWeapon); }
void GameManager::abrirArmor() { openScreen(armorScreen(), &GameManager::cargarTablasArmor); }
void GameManager::abrirComputer() { openScreen(computersScreen(), &GameManager::cargarTablasComputer); }
void GameManager::abrirVarios() { openScreen(variosScreen(), &GameManager::cargarTablasVarios); }
void GameManager::abrirMagic() { openScreen(magicScreen(), &GameManager::cargarTablasMagic); }
void GameManager::abrirAumentos() { openScreen(aumentosScreen(), &GameManager::cargarTablasAumentos); }
void GameManager::abrirTecno() { openScreen(tecnoScreen(), &GameManager::cargarTablasTecno); }
void GameManager::abrirMedical() { openScreen(medicalScreen(), &GameManager::cargarTablasMedical); }

// The clear operation must belong to the same screen, since cards are found by that screen's
// prefix.
void GameManager::cerrarWeapon() { closeScreen(weaponsScreen(), &GameManager::limpiarWeapon); }
void GameManager::cerrarArmor() { closeScreen(armorScreen(), &GameManager::limpiarArmor); }
void GameManager::cerrarComputer() { closeScreen(computersScreen(), &GameManager::limpiarComputer); }
void GameManager::cerrarVarios() { closeScreen(variosScreen(), &GameManager::limpiarVarios); }
void GameManager::cerrarMagic() { closeScreen(magicScreen(), &GameManager::limpiarMagic); }
void GameManager::cerrarAumentos() { closeScreen(aumentosScreen(), &GameManager::limpiarAumento); }
void GameManager::cerrarTecno() { closeScreen(tecnoScreen(), &GameManager::limpiarTecno); }
void GameManager::cerrarMedical() { closeScreen(medicalScreen(), &GameManager::limpiarMedicalHibri); }

void GameManager::mostrarMensaje(const std::string& cad) {
    scene::Object& panel = canvasMensaje.get();
    // The panel may still be hidden here, as it is shown only once its text is set; without a
    // label it is left as it was.
    scene::TextLabel* label = scene::firstLabelIgnoringOwnFlag(panel);
    if (label == nullptr) {
        throw scene::MissingPiece("canvasMensaje has no text label");
    }
    label->text = cad;
    panel.setShown(true);
}

void GameManager::cerrarMensaje() { canvasMensaje.get().setShown(false); }
void GameManager::abrirAboutUs() { canvasAboutUs.get().setShown(true); }
void GameManager::cerrarAboutUs() { canvasAboutUs.get().setShown(false); }
void GameManager::aboutUS() { platform_.openLink(kDeveloperPageLink); }
void GameManager::twitter() { platform_.openLink(kSocialProfileLink); }
void GameManager::cerrarApp() { platform_.quit(); }

void GameManager::select(const ScreenDescription& screen, void (GameManager::*clear)()) {
    const scene::Ref& panel = this->*screen.panel;
    // Looked up before the clear, so a lookup that throws leaves the old cards in place.
    const auto selectors = selectorsOf(panel);
    (this->*clear)();
    const int index = selectorAt(selectors, 0, panel).selectedIndex();
    // Testing for less than 1 first keeps a negative index out of the unsigned cast. With three
    // categories, 1 to 3 pass while 0 and 4 return with the list empty.
    if (index < 1 || static_cast<std::size_t>(index) > screen.categories.size()) {
        return;
    }
    // Index 0 is the heading, so index 2 on the magic screen gives categories[1], the spell gems.
    const Category& category = screen.categories[static_cast<std::size_t>(index) - 1];
    (this->*category.builder)(this->*category.table);
}

CardList GameManager::cardList(const ScreenDescription& screen) {
    // The first use of a prefix creates its count at 0. The map's keys are views, so a prefix's
    // characters must live as long as the controller.
    return {scene_, screen.title, this->*screen.container, screen.prefix, cardsNumbered_[screen.prefix]};
}

void GameManager::clearCards(const ScreenDescription& screen) { cardList(screen).clear(); }

void GameManager::buildCards(const ScreenDescription& screen, const CardRules& rules, const TableField& aux,
                             const RowFilter& passes) {
    cardList(screen).build(this->*rules.card.field, rules, aux, passes);
}

bool GameManager::levelPasses(const ScreenDescription& screen, std::string_view cell, LevelForm form) const {
    // The selector is read at each call, so a filter follows the level chosen at that moment.
    const scene::Ref& panel = this->*screen.panel;
    return passesSelector(selectorAt(panel, screen.levelSelector()), cell, form);
}

}  // namespace quellarion::browser
