/*
 * Declares the functions that the registry stores as pointers. They share one signature, no
 * arguments and an ItemTable by value, which lets a single pointer type hold them all. The caller
 * owns the table it receives.
 */
#pragma once

#include "catalogue/item_table.h"

// One function per literal table: each call builds a fresh table of its rows.
namespace quellarion::catalogue {

ItemTable advMeleeWeaponsTable();
ItemTable ammuTable();
ItemTable basicMeleeWeaponsTable();
ItemTable granadasTable();
ItemTable heavyWeaponsTable();
ItemTable longArmsTable();
ItemTable smallArmsTable();
ItemTable sniperWeaponsTable();
ItemTable solarianWeaponCrystalTable();
ItemTable specialAmmunitionTable();
ItemTable specialWeaponsTable();
ItemTable weaponsAccessoriesTable();
// Rows here have six cells, against sixteen in the twelve tables above; the return type does not
// show the difference.
ItemTable fusionSealsTable();
ItemTable lightArmorTable();
ItemTable heavyArmorTable();
ItemTable armorUpgradesTable();
ItemTable computersTable();
ItemTable computerUpgradeTable();
ItemTable computerModulesTable();
ItemTable computerCountermeasuresTable();
ItemTable drugsAndPoisonsTable();
ItemTable foodAndDrinksTable();
ItemTable personalItemsTable();
ItemTable healingSerumTable();
ItemTable tradeGoodsTable();
ItemTable magicItemsTable();
ItemTable spellAmpoulesTable();
ItemTable spellGemsTable();
ItemTable augmentationsTable();
ItemTable techItemsTable();
ItemTable medicalGearTable();
ItemTable hybridItemsTable();

}  // namespace quellarion::catalogue
