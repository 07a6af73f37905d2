#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::ArmorRow;
using catalogue::ArmorUpgradeRow;
using W = LabelWrite;

constexpr std::string_view kPrefix = "Armor";

// Labels 1-7 take columns 1-7, labels 8-11 columns 10-13; the source line takes 8 and 9.
constexpr LabelWrite kArmorLabels[] = {
    W::name(),      W::caption(1),  W::caption(2),  W::caption(3),  W::caption(4),
    W::caption(5),  W::caption(6),  W::caption(7),  W::caption(10), W::caption(11),
    W::caption(12), W::caption(13), W::source(ArmorRow::sourcebook, ArmorRow::sourcepage),
};

constexpr LabelWrite kUpgradeLabels[] = {
    W::name(),     W::caption(1), W::caption(2), W::caption(3), W::caption(4),
    W::caption(5), W::source(ArmorUpgradeRow::sourcebook, ArmorUpgradeRow::sourcepage),
};

constexpr CardRules kArmorCards{kArmorLabels, 1310, 1300.0F};
constexpr CardRules kUpgradeCards{kUpgradeLabels, 710, 700.0F};

}  // namespace

void GameManager::seleccionarArmor() {
    switch (chosenCategory(canvasArmor, "canvasArmor", &GameManager::limpiarArmor)) {
        case 1: crearArmor(heavyArmor); break;
        case 2: crearArmor(lightArmor); break;
        case 3: crearArmorUpdate(armorUpgrades); break;
        default: break;
    }
}

void GameManager::limpiarArmor() { cardList(templateArmor, padreArmor, kPrefix).clear(); }

void GameManager::crearArmor(const TableField& aux) {
    cardList(templateArmor, padreArmor, kPrefix).build(kArmorCards, aux, [this](const auto& row) {
        return comprobarPertenenciaArmor(row, ArmorRow::level);
    });
}

void GameManager::crearArmorUpdate(const TableField& aux) {
    cardList(templateArmorUpgrade, padreArmor, kPrefix).build(kUpgradeCards, aux, [this](const auto& row) {
        return comprobarPertenenciaArmor(row, ArmorUpgradeRow::level);
    });
}

// Armor and upgrade rows keep their level in different columns; the test is the same.
bool GameManager::comprobarPertenenciaArmor(const catalogue::ItemRow& aux, std::size_t levelColumn) const {
    return levelPasses(canvasArmor, "canvasArmor", 1, aux.at(levelColumn), LevelForm::Index);
}

}  // namespace quellarion::browser
