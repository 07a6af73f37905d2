#include "browser/game_manager.h"
#include "browser/six_column_card.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::DescribedItemRow;
using W = LabelWrite;

constexpr std::string_view kPrefix = "Varios";

constexpr LabelWrite kSevenColumnLabels[] = {
    W::name(),      W::caption(1), W::caption(2), W::caption(3),
    W::caption(4), W::source(DescribedItemRow::sourcebook, DescribedItemRow::sourcepage),
};

constexpr CardRules kSevenColumnCards{kSevenColumnLabels, 610, 600.0F};

}  // namespace

void GameManager::seleccionarVarios() {
    switch (chosenCategory(canvasVarios, "canvasVarios", &GameManager::limpiarVarios)) {
        case 1: crearVarios1(foodAndDrinks); break;
        case 2: crearVarios2(drugsAndPoisons); break;
        case 3: crearVarios1(personalItems); break;
        case 4: crearVarios2(healingSerum); break;
        case 5: crearVarios2(tradeGoods); break;
        default: break;
    }
}

void GameManager::limpiarVarios() { cardList(templateVarios1, padreVarios, kPrefix).clear(); }

void GameManager::crearVarios1(const TableField& aux) {
    cardList(templateVarios1, padreVarios, kPrefix).build(kSevenColumnCards, aux, [this](const auto& row) {
        return comprobarPertenenciaVarios1(row);
    });
}

void GameManager::crearVarios2(const TableField& aux) {
    cardList(templateVarios2, padreVarios, kPrefix).build(kSixColumnCards, aux, [this](const auto& row) {
        return comprobarPertenenciaVarios2(row);
    });
}

bool GameManager::comprobarPertenenciaVarios1(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasVarios, "canvasVarios", 1, aux.at(3), LevelForm::Option);
}

bool GameManager::comprobarPertenenciaVarios2(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasVarios, "canvasVarios", 1, aux.at(3), LevelForm::Option);
}

}  // namespace quellarion::browser
