/*
 * Gathers one replaceable function per catalogue table, and a list that reaches the same functions
 * by name. A default-constructed TableBuilders yields the catalogue's own tables, and assigning a
 * field changes the source of that table alone. Code that works on all tables walks
 * kTableBuilderFields and applies each member pointer to a TableBuilders object, so the struct and
 * the list have to be kept in step.
 */
#pragma once

#include "catalogue/item_table.h"
#include "catalogue/tables.h"

#include <functional>
#include <string_view>
#include <utility>

namespace quellarion::browser {

// Where GameManager's table builders get each table from: the literal tables of the
// catalogue by default; tests hand in small fixture tables instead.
struct TableBuilders {
    // Each field holds a function, not a table: nothing is built until the field is called, and
    // each call returns a table by value. A replacement can be any callable without arguments
    // whose result converts to an ItemTable. A field set to an empty function throws
    // std::bad_function_call when it is called.
    std::function<catalogue::ItemTable()> advMeleeWeapons = catalogue::advMeleeWeaponsTable;
    std::function<catalogue::ItemTable()> ammu = catalogue::ammuTable;
    std::function<catalogue::ItemTable()> basicMeleeWeapons = catalogue::basicMeleeWeaponsTable;
    std::function<catalogue::ItemTable()> granadas = catalogue::granadasTable;
    std::function<catalogue::ItemTable()> heavyWeapons = catalogue::heavyWeaponsTable;
    std::function<catalogue::ItemTable()> longArms = catalogue::longArmsTable;
    std::function<catalogue::ItemTable()> smallArms = catalogue::smallArmsTable;
    std::function<catalogue::ItemTable()> sniperWeapons = catalogue::sniperWeaponsTable;
    std::function<catalogue::ItemTable()> solarianWeaponCrystal = catalogue::solarianWeaponCrystalTable;
    std::function<catalogue::ItemTable()> specialAmmunition = catalogue::specialAmmunitionTable;
    std::function<catalogue::ItemTable()> specialWeapons = catalogue::specialWeaponsTable;
    std::function<catalogue::ItemTable()> weaponsAccessories = catalogue::weaponsAccessoriesTable;
    std::function<catalogue::ItemTable()> fusionSeals = catalogue::fusionSealsTable;
    std::function<catalogue::ItemTable()> lightArmor = catalogue::lightArmorTable;
    std::function<catalogue::ItemTable()> heavyArmor = catalogue::heavyArmorTable;
    std::function<catalogue::ItemTable()> armorUpgrades = catalogue::armorUpgradesTable;
    std::function<catalogue::ItemTable()> computers = catalogue::computersTable;
    std::function<catalogue::ItemTable()> computerUpgrade = catalogue::computerUpgradeTable;
    std::function<catalogue::ItemTable()> computerModules = catalogue::computerModulesTable;
    std::function<catalogue::ItemTable()> computerCountermeasures = catalogue::computerCountermeasuresTable;
    std::function<catalogue::ItemTable()> drugsAndPoisons = catalogue::drugsAndPoisonsTable;
    std::function<catalogue::ItemTable()> foodAndDrinks = catalogue::foodAndDrinksTable;
    std::function<catalogue::ItemTable()> personalItems = catalogue::personalItemsTable;
    std::function<catalogue::ItemTable()> healingSerum = catalogue::healingSerumTable;
    std::function<catalogue::ItemTable()> tradeGoods = catalogue::tradeGoodsTable;
    // The magic screen offers the next three tables as its categories, with spell gems ahead of
    // ampoules. The order here differs without harm, because its categories refer to fields and
    // not to positions.
    std::function<catalogue::ItemTable()> magicItems = catalogue::magicItemsTable;
    // Ampoule and gem tables are shown on the same six-column card, so a replacement for either
    // needs the columns which that card and the magic screen's level filter read.
    std::function<catalogue::ItemTable()> spellAmpoules = catalogue::spellAmpoulesTable;
    std::function<catalogue::ItemTable()> spellGems = catalogue::spellGemsTable;
    std::function<catalogue::ItemTable()> augmentations = catalogue::augmentationsTable;
    std::function<catalogue::ItemTable()> techItems = catalogue::techItemsTable;
    // Gear rows are read through MedicalGearRow and hybrid rows through CoreRow, so a small table
    // made for one of these two fields does not suit the other.
    std::function<catalogue::ItemTable()> medicalGear = catalogue::medicalGearTable;
    std::function<catalogue::ItemTable()> hybridItems = catalogue::hybridItemsTable;
};

// Every builder by its field's name, for code that treats all tables alike.
using TableBuilder = std::function<catalogue::ItemTable()>;
// Holds 32 pairs, one for each field above. A member pointer names a field without an object, so a
// caller supplies one: for a TableBuilders b and the pair "ammu", (b.*pair.second)() builds that
// table. Nothing checks the list against the struct: a field added above but not here still works
// by its own name, yet a loop over this list passes it by. Each name must also match its pointer,
// as the compiler would accept any other field in its place.
inline const std::pair<std::string_view, TableBuilder TableBuilders::*> kTableBuilderFields[] = {
    {"advMeleeWeapons", &TableBuilders::advMeleeWeapons},
    {"ammu", &TableBuilders::ammu},
    {"basicMeleeWeapons", &TableBuilders::basicMeleeWeapons},
    {"granadas", &TableBuilders::granadas},
    {"heavyWeapons", &TableBuilders::heavyWeapons},
    {"longArms", &TableBuilders::longArms},
    {"smallArms", &TableBuilders::smallArms},
    {"sniperWeapons", &TableBuilders::sniperWeapons},
    {"solarianWeaponCrystal", &TableBuilders::solarianWeaponCrystal},
    {"specialAmmunition", &TableBuilders::specialAmmunition},
    {"specialWeapons", &TableBuilders::specialWeapons},
    {"weaponsAccessories", &TableBuilders::weaponsAccessories},
    {"fusionSeals", &TableBuilders::fusionSeals},
    {"lightArmor", &TableBuilders::lightArmor},
    {"heavyArmor", &TableBuilders::heavyArmor},
    {"armorUpgrades", &TableBuilders::armorUpgrades},
    {"computers", &TableBuilders::computers},
    {"computerUpgrade", &TableBuilders::computerUpgrade},
    {"computerModules", &TableBuilders::computerModules},
    {"computerCountermeasures", &TableBuilders::computerCountermeasures},
    {"drugsAndPoisons", &TableBuilders::drugsAndPoisons},
    {"foodAndDrinks", &TableBuilders::foodAndDrinks},
    {"personalItems", &TableBuilders::personalItems},
    {"healingSerum", &TableBuilders::healingSerum},
    {"tradeGoods", &TableBuilders::tradeGoods},
    {"magicItems", &TableBuilders::magicItems},
    {"spellAmpoules", &TableBuilders::spellAmpoules},
    {"spellGems", &TableBuilders::spellGems},
    {"augmentations", &TableBuilders::augmentations},
    {"techItems", &TableBuilders::techItems},
    {"medicalGear", &TableBuilders::medicalGear},
    {"hybridItems", &TableBuilders::hybridItems},
};

}  // namespace quellarion::browser
