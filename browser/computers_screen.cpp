#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::AddOnRow;
using catalogue::CoreRow;
using W = LabelWrite;

constexpr std::string_view kPrefix = "Computer";

constexpr LabelWrite kComputerLabels[] = {
    W::name(), W::caption(1), W::caption(2), W::caption(3), W::source(CoreRow::sourcebook, CoreRow::sourcepage),
};

constexpr LabelWrite kAddOnLabels[] = {
    W::name(), W::caption(AddOnRow::cost), W::source(AddOnRow::sourcebook, AddOnRow::sourcepage),
};

constexpr CardRules kComputerCards{kComputerLabels, 510, 500.0F};
constexpr CardRules kAddOnCards{kAddOnLabels, 310, 300.0F};

}  // namespace

void GameManager::seleccionarComputer() {
    switch (chosenCategory(canvasComputer, "canvasComputer", &GameManager::limpiarComputer)) {
        case 1: crearComputer(computers); break;
        case 2: crearComputerVarios(computerModules); break;
        case 3: crearComputerVarios(computerUpgrade); break;
        case 4: crearComputerVarios(computerCountermeasures); break;
        default: break;
    }
}

void GameManager::limpiarComputer() { cardList(templateComputer, padreComputer, kPrefix).clear(); }

void GameManager::crearComputer(const TableField& aux) {
    cardList(templateComputer, padreComputer, kPrefix).build(kComputerCards, aux, [this](const auto& row) {
        return comprobarPertenenciaComputer(row);
    });
}

// Add-ons have no level: every row gets a card, so each card's number is its row's
// index and the height is rows x 310 - 10, whatever the level selector shows.
void GameManager::crearComputerVarios(const TableField& aux) {
    cardList(templateComputerVarios, padreComputer, kPrefix).build(kAddOnCards, aux, [](const auto&) {
        return true;
    });
}

bool GameManager::comprobarPertenenciaComputer(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasComputer, "canvasComputer", 1, aux.at(CoreRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
