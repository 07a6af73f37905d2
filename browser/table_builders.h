#pragma once

#include "catalogue/item_table.h"
#include "catalogue/tables.h"

#include <functional>

namespace quellarion::browser {

// Where GameManager's table builders get each table from: the literal tables of the
// catalogue by default; tests hand in small fixture tables instead.
struct TableBuilders {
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
    std::function<catalogue::ItemTable()> magicItems = catalogue::magicItemsTable;
    std::function<catalogue::ItemTable()> spellAmpoules = catalogue::spellAmpoulesTable;
    std::function<catalogue::ItemTable()> spellGems = catalogue::spellGemsTable;
    std::function<catalogue::ItemTable()> augmentations = catalogue::augmentationsTable;
    std::function<catalogue::ItemTable()> techItems = catalogue::techItemsTable;
    std::function<catalogue::ItemTable()> medicalGear = catalogue::medicalGearTable;
    std::function<catalogue::ItemTable()> hybridItems = catalogue::hybridItemsTable;
};

}  // namespace quellarion::browser
