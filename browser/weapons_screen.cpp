/*
 * Describes the weapons screen and builds its cards from thirteen tables, twelve of weapon rows
 * and one of fusions. Each category pairs a table field with a builder, and the two builders
 * differ in card rules and level test. Fusions borrow the weapon card, so a second set of writes
 * maps their six columns onto its lines.
 */
#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::FusionRow;
using catalogue::WeaponRow;
using W = LabelWrite;

// Labels 1-9 take columns 1-9, labels 10-13 columns 12-15; the source line takes 10 and 11.
constexpr CardLine kWeaponLines[] = {
    {"Bulk: ", W::caption(WeaponRow::bulk)},
    {"Capacity: ", W::caption(WeaponRow::capacity)},
    {"Category: ", W::caption(WeaponRow::category)},
    {"Cost: ", W::caption(WeaponRow::cost)},
    {"Critical: ", W::caption(WeaponRow::critical)},
    {"Damage: ", W::caption(WeaponRow::damage)},
    {"Damage Type: ", W::caption(WeaponRow::damageType)},
    {"Level: ", W::caption(WeaponRow::level)},
    {"Range: ", W::caption(WeaponRow::range)},
    {"Special: ", W::caption(WeaponRow::special), 2},
    {"Type: ", W::caption(WeaponRow::type)},
    {"Usage: ", W::caption(WeaponRow::usage)},
    {"Hands: ", W::caption(WeaponRow::hands)},
    {"Source: ", W::source(WeaponRow::sourcebook, WeaponRow::sourcepage)},
};
// The fusion rules below use this same template, so a change to its lines reaches both kinds of
// card.
constexpr CardTemplate kWeaponCard{&GameManager::templateWeapon, 1500.0F, kWeaponLines};

// A fusion shows its bulk and level where a weapon card shows them, and a filler elsewhere.
constexpr LabelWrite kFusionWrites[] = {
    W::caption(FusionRow::bulk), W::filler(), W::filler(), W::filler(), W::filler(), W::filler(), W::filler(),
    W::caption(FusionRow::level), W::filler(), W::filler(), W::filler(), W::filler(), W::filler(),
    W::source(FusionRow::sourcebook, FusionRow::sourcepage),
};

// Both kinds of card share the template and the list, so neither sets the cell height.
constexpr CardRules kWeaponCards{kWeaponCard, CellHeight::Kept};
// The writes pair by position with the 14 lines of the weapon card: the first falls on Bulk, the
// eighth on Level, the last on Source. A line added to or moved within kWeaponLines needs the same
// change in kFusionWrites, or a fusion's level would appear under another heading.
constexpr CardRules kFusionCards{kWeaponCard, CellHeight::Kept, kFusionWrites};
constexpr const CardRules* kCards[] = {&kWeaponCards, &kFusionCards};

}  // namespace

// The last category is the one that leaves crearArmas, because its rows follow FusionRow. Counting
// from 1, Ammunition is 2 and Weapon fusions is 13, so a category inserted in the middle shifts
// the numbers after it.
const ScreenDescription& GameManager::weaponsScreen() {
    // Indexes 1 to 12 follow the order in which the weapon table fields are declared.
    static constexpr Category categories[] = {
        {"Advanced melee", &GameManager::advMeleeWeapons, &GameManager::crearArmas},
        {"Ammunition", &GameManager::ammu, &GameManager::crearArmas},
        {"Basic melee", &GameManager::basicMeleeWeapons, &GameManager::crearArmas},
        {"Grenades", &GameManager::granadas, &GameManager::crearArmas},
        {"Heavy weapons", &GameManager::heavyWeapons, &GameManager::crearArmas},
        {"Longarms", &GameManager::longArms, &GameManager::crearArmas},
        {"Small arms", &GameManager::smallArms, &GameManager::crearArmas},
        {"Sniper weapons", &GameManager::sniperWeapons, &GameManager::crearArmas},
        {"Solarian crystals", &GameManager::solarianWeaponCrystal, &GameManager::crearArmas},
        {"Special ammunition", &GameManager::specialAmmunition, &GameManager::crearArmas},
        {"Special weapons", &GameManager::specialWeapons, &GameManager::crearArmas},
        {"Weapon accessories", &GameManager::weaponsAccessories, &GameManager::crearArmas},
        {"Weapon fusions", &GameManager::fusionSeals, &GameManager::crearArmaFusion},
    };
    // The object name and the prefix differ here, "Weapons" and "Arma", while the technological
    // and miscellaneous screens use one word for both. Neither can stand in for the other.
    static constexpr ScreenDescription screen{
        .title = "Weapons",
        .objectName = "Weapons",
        .menuButton = "WeaponsButton",
        .panel = &GameManager::canvasWeapons,
        .container = &GameManager::padreWeapon,
        .prefix = "Arma",
        .cards = kCards,
        .firstHeading = "Category",
        .categories = categories,
        .onOpen = &GameManager::abrirWeapon,
        .onChange = &GameManager::seleccionarArmas,
        .onClose = &GameManager::cerrarWeapon,
    };
    return screen;
}

void GameManager::seleccionarArmas() { select(weaponsScreen(), &GameManager::limpiarWeapon); }

void GameManager::limpiarWeapon() { clearCards(weaponsScreen()); }

// One builder serves twelve tables because they share WeaponRow; aux tells it which of them to
// read.
void GameManager::crearArmas(const TableField& aux) {
    buildCards(weaponsScreen(), kWeaponCards, aux, [this](const auto& row) { return comprobarPertenencia(row); });
}

void GameManager::crearArmaFusion(const TableField& aux) {
    buildCards(weaponsScreen(), kFusionCards, aux, [this](const auto& row) { return comprobarPertenenciaFusion(row); });
}

// The level is compared in its Index form here, where the technological and miscellaneous screens
// ask for the Option form.
bool GameManager::comprobarPertenencia(const catalogue::ItemRow& aux) const {
    return levelPasses(weaponsScreen(), aux.at(WeaponRow::level), LevelForm::Index);
}

// A fusion's level is in column 3. The weapon test would ask for column 8 of a six-cell row and
// throw, while this test on a weapon row would read its category without any error.
bool GameManager::comprobarPertenenciaFusion(const catalogue::ItemRow& aux) const {
    return levelPasses(weaponsScreen(), aux.at(FusionRow::level), LevelForm::Index);
}

}  // namespace quellarion::browser
