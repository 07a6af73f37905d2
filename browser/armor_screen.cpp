/*
 * Describes the armor screen as constant tables and supplies the callbacks that fill it. A
 * selector change reaches seleccionarArmor, which hands select the screen description and the
 * method that clears the old cards. Each category pairs a table with the builder for its kind of
 * row, and the builder passes buildCards its card rules and a level filter. Armor and upgrades
 * share one container and one name prefix, so a single clear covers both.
 */
#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::ArmorRow;
using catalogue::ArmorUpgradeRow;
using W = LabelWrite;

// Labels 1-7 take columns 1-7, labels 8-11 columns 10-13; the source line takes 8 and 9.
constexpr CardLine kArmorLines[] = {
    {"Check Penalty: ", W::caption(ArmorRow::penalty1)},
    {"Bulk: ", W::caption(ArmorRow::bulk)},
    {"Cost: ", W::caption(ArmorRow::cost)},
    {"Energy Defense: ", W::caption(ArmorRow::defense1)},
    {"Kinetic Defense: ", W::caption(ArmorRow::defense2)},
    {"Level: ", W::caption(ArmorRow::level)},
    {"Dexterity Limit: ", W::caption(ArmorRow::limit)},
    {"Special: ", W::caption(ArmorRow::special)},
    {"Speed Penalty: ", W::caption(ArmorRow::penalty2)},
    {"Type: ", W::caption(ArmorRow::type)},
    {"Upgrade Slots: ", W::caption(ArmorRow::slots)},
    {"Source: ", W::source(ArmorRow::sourcebook, ArmorRow::sourcepage)},
};
// Twelve lines plus the name in label 0 need a template with at least 13 text labels; with fewer,
// the card stops half-written with a MissingPiece.
constexpr CardTemplate kArmorCard{&GameManager::templateArmor, 1300.0F, kArmorLines};

constexpr CardLine kUpgradeLines[] = {
    {"Armor Types: ", W::caption(ArmorUpgradeRow::armorTypes)},
    {"Bulk: ", W::caption(ArmorUpgradeRow::bulk)},
    {"Cost: ", W::caption(ArmorUpgradeRow::cost)},
    {"Level: ", W::caption(ArmorUpgradeRow::level)},
    {"Slots: ", W::caption(ArmorUpgradeRow::slots)},
    {"Source: ", W::source(ArmorUpgradeRow::sourcebook, ArmorUpgradeRow::sourcepage)},
};
constexpr CardTemplate kUpgradeCard{&GameManager::templateArmorUpgrade, 700.0F, kUpgradeLines};

// Both kinds of card go into the same grid, so each sets its own cell height. Without that,
// upgrades listed after armor would keep cells 1300 high instead of 700.
constexpr CardRules kArmorCards{kArmorCard, CellHeight::Set};
constexpr CardRules kUpgradeCards{kUpgradeCard, CellHeight::Set};
constexpr const CardRules* kCards[] = {&kArmorCards, &kUpgradeCards};

}  // namespace

const ScreenDescription& GameManager::armorScreen() {
    // Heavy armor comes first here: the reverse of the order in which the tables are built.
    static constexpr Category categories[] = {
        {"Heavy armor", &GameManager::heavyArmor, &GameManager::crearArmor},
        {"Light armor", &GameManager::lightArmor, &GameManager::crearArmor},
        {"Armor upgrades", &GameManager::armorUpgrades, &GameManager::crearArmorUpdate},
    };
    static constexpr ScreenDescription screen{
        .title = "Armor",
        .objectName = "Armor",
        .menuButton = "ArmorButton",
        .panel = &GameManager::canvasArmor,
        .container = &GameManager::padreArmor,
        .prefix = "Armor",
        .cards = kCards,
        .firstHeading = "Category",
        .categories = categories,
        .onOpen = &GameManager::abrirArmor,
        .onChange = &GameManager::seleccionarArmor,
        .onClose = &GameManager::cerrarArmor,
    };
    return screen;
}

void GameManager::seleccionarArmor() { select(armorScreen(), &GameManager::limpiarArmor); }

void GameManager::limpiarArmor() { clearCards(armorScreen()); }

void GameManager::crearArmor(const TableField& aux) {
    // The filter passes the armor row's own level column, because the shared test cannot tell
    // which layout a row has.
    buildCards(armorScreen(), kArmorCards, aux, [this](const auto& row) {
        return comprobarPertenenciaArmor(row, ArmorRow::level);
    });
}

void GameManager::crearArmorUpdate(const TableField& aux) {
    buildCards(armorScreen(), kUpgradeCards, aux, [this](const auto& row) {
        return comprobarPertenenciaArmor(row, ArmorUpgradeRow::level);
    });
}

// Armor and upgrade rows keep their level in different columns; the test is the same.
bool GameManager::comprobarPertenenciaArmor(const catalogue::ItemRow& aux, std::size_t levelColumn) const {
    // Index form compares the cell with the selected position, not with the option's wording:
    // position 3 lists rows whose level cell is "3", and position 0 lists every level.
    return levelPasses(armorScreen(), aux.at(levelColumn), LevelForm::Index);
}

}  // namespace quellarion::browser
