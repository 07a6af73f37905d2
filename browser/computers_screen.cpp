/*
 * Describes the computers screen and supplies its callbacks. Computers get a tall card and a level
 * filter, while modules, upgrades and countermeasures share a shorter card and one builder without
 * a filter. A selector change goes through seleccionarComputer, which gives select the description
 * and the clearing method; the builder named beside the chosen table then suits that table's row
 * layout.
 */
#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::AddOnRow;
using catalogue::CoreRow;
using W = LabelWrite;

constexpr CardLine kComputerLines[] = {
    {"Bulk: ", W::caption(CoreRow::bulk)},
    {"Cost: ", W::caption(CoreRow::cost)},
    {"Level: ", W::caption(CoreRow::level)},
    {"Source: ", W::source(CoreRow::sourcebook, CoreRow::sourcepage)},
};
// Four lines plus the name need at least five text labels in this template.
constexpr CardTemplate kComputerCard{&GameManager::templateComputer, 500.0F, kComputerLines};

constexpr CardLine kAddOnLines[] = {
    {"Cost: ", W::caption(AddOnRow::cost)},
    {"Source: ", W::source(AddOnRow::sourcebook, AddOnRow::sourcepage)},
};
// Two lines plus the name need three labels. The three add-on tables are read through the same
// AddOnRow columns, so their layouts must agree on cost and source.
constexpr CardTemplate kAddOnCard{&GameManager::templateComputerVarios, 300.0F, kAddOnLines};

// Each build sets the height of the shared grid's cells, 500 for computers and 300 for add-ons, so
// neither list inherits the other's spacing.
constexpr CardRules kComputerCards{kComputerCard, CellHeight::Set};
constexpr CardRules kAddOnCards{kAddOnCard, CellHeight::Set};
constexpr const CardRules* kCards[] = {&kComputerCards, &kAddOnCards};

}  // namespace

const ScreenDescription& GameManager::computersScreen() {
    // The builder must match its table's layout: crearComputer reads a level column through
    // CoreRow, which add-on rows do not have.
    static constexpr Category categories[] = {
        {"Computers", &GameManager::computers, &GameManager::crearComputer},
        {"Computer modules", &GameManager::computerModules, &GameManager::crearComputerVarios},
        {"Computer upgrades", &GameManager::computerUpgrade, &GameManager::crearComputerVarios},
        {"Computer countermeasures", &GameManager::computerCountermeasures, &GameManager::crearComputerVarios},
    };
    static constexpr ScreenDescription screen{
        .title = "Computers",
        .objectName = "Computers",
        .menuButton = "ComputersButton",
        .panel = &GameManager::canvasComputer,
        .container = &GameManager::padreComputer,
        .prefix = "Computer",
        .cards = kCards,
        .firstHeading = "Category",
        .categories = categories,
        .onOpen = &GameManager::abrirComputer,
        .onChange = &GameManager::seleccionarComputer,
        .onClose = &GameManager::cerrarComputer,
    };
    return screen;
}

void GameManager::seleccionarComputer() { select(computersScreen(), &GameManager::limpiarComputer); }

void GameManager::limpiarComputer() { clearCards(computersScreen()); }

void GameManager::crearComputer(const TableField& aux) {
    buildCards(computersScreen(), kComputerCards, aux, [this](const auto& row) {
        return comprobarPertenenciaComputer(row);
    });
}

// Add-ons have no level: every row gets a card, so each card's number is its row's
// index and the height is rows x 310 - 10, whatever the level selector shows.
void GameManager::crearComputerVarios(const TableField& aux) {
    buildCards(computersScreen(), kAddOnCards, aux, [](const auto&) { return true; });
}

bool GameManager::comprobarPertenenciaComputer(const catalogue::ItemRow& aux) const {
    // Option form compares the level cell with the wording of the selected option, unlike the
    // armor screen, which compares it with the option's position. Rewording an option therefore
    // changes which computers are listed, while the heading at index 0 lists them all.
    return levelPasses(computersScreen(), aux.at(CoreRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
