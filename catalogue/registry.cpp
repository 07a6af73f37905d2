/*
 * Lists the catalogue's tables in a constant array and hands it out whole or one entry at a time
 * by field name. An entry holds a pointer to the function that builds its table, so reading the
 * registry builds nothing. TableFields::expectTables compares these names with the fields, so a
 * new table needs an entry here and a field of the same name.
 */
#include "catalogue/registry.h"

#include "catalogue/layouts.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// An entry whose layout name and cell count come from its layout, so neither can be mistyped.
template <typename Layout>
constexpr TableEntry table(std::string_view field, std::size_t rows, TableBuilder builder, ItemTable (*build)()) {
    // The values follow the member order of TableEntry. Cells and rows are both std::size_t, so
    // swapping them would still compile. The ammu entry becomes "ammu", "WeaponRow", 16 cells, 35
    // rows.
    return {field, Layout::layoutName, Layout::cells, rows, builder, build};
}

// Row counts are written by hand: ammu's 35 repeats the size given in its own source file, so
// adding a row changes both numbers. The layout must be the one the table was built with, since
// every build function returns a plain ItemTable and a wrong layout of another width would
// compile. The builder goes by screen, not by layout, which is why fusionSeals stands under
// Weapon.
constexpr TableEntry entries[] = {
    table<WeaponRow>("advMeleeWeapons", 286, TableBuilder::Weapon, &advMeleeWeaponsTable),
    table<WeaponRow>("ammu", 35, TableBuilder::Weapon, &ammuTable),
    table<WeaponRow>("basicMeleeWeapons", 100, TableBuilder::Weapon, &basicMeleeWeaponsTable),
    table<WeaponRow>("granadas", 86, TableBuilder::Weapon, &granadasTable),
    table<WeaponRow>("heavyWeapons", 187, TableBuilder::Weapon, &heavyWeaponsTable),
    table<WeaponRow>("longArms", 181, TableBuilder::Weapon, &longArmsTable),
    table<WeaponRow>("smallArms", 178, TableBuilder::Weapon, &smallArmsTable),
    table<WeaponRow>("sniperWeapons", 49, TableBuilder::Weapon, &sniperWeaponsTable),
    table<WeaponRow>("solarianWeaponCrystal", 61, TableBuilder::Weapon, &solarianWeaponCrystalTable),
    table<WeaponRow>("specialAmmunition", 6, TableBuilder::Weapon, &specialAmmunitionTable),
    table<WeaponRow>("specialWeapons", 13, TableBuilder::Weapon, &specialWeaponsTable),
    table<WeaponRow>("weaponsAccessories", 27, TableBuilder::Weapon, &weaponsAccessoriesTable),
    table<FusionRow>("fusionSeals", 85, TableBuilder::Weapon, &fusionSealsTable),
    table<ArmorRow>("lightArmor", 82, TableBuilder::Armor, &lightArmorTable),
    table<ArmorRow>("heavyArmor", 82, TableBuilder::Armor, &heavyArmorTable),
    table<ArmorUpgradeRow>("armorUpgrades", 106, TableBuilder::Armor, &armorUpgradesTable),
    table<CoreRow>("computers", 10, TableBuilder::Computer, &computersTable),
    table<AddOnRow>("computerUpgrade", 11, TableBuilder::Computer, &computerUpgradeTable),
    table<AddOnRow>("computerModules", 5, TableBuilder::Computer, &computerModulesTable),
    table<AddOnRow>("computerCountermeasures", 11, TableBuilder::Computer, &computerCountermeasuresTable),
    table<DrugRow>("drugsAndPoisons", 52, TableBuilder::Varios, &drugsAndPoisonsTable),
    table<DescribedItemRow>("foodAndDrinks", 7, TableBuilder::Varios, &foodAndDrinksTable),
    table<DescribedItemRow>("personalItems", 56, TableBuilder::Varios, &personalItemsTable),
    table<CoreRow>("healingSerum", 3, TableBuilder::Varios, &healingSerumTable),
    table<CoreRow>("tradeGoods", 9, TableBuilder::Varios, &tradeGoodsTable),
    table<MagicItemRow>("magicItems", 136, TableBuilder::Magic, &magicItemsTable),
    table<CoreRow>("spellAmpoules", 4, TableBuilder::Magic, &spellAmpoulesTable),
    table<CoreRow>("spellGems", 7, TableBuilder::Magic, &spellGemsTable),
    table<AugmentationRow>("augmentations", 276, TableBuilder::Aumentos, &augmentationsTable),
    table<TechItemRow>("techItems", 152, TableBuilder::Tecno, &techItemsTable),
    table<MedicalGearRow>("medicalGear", 5, TableBuilder::Medical, &medicalGearTable),
    table<CoreRow>("hybridItems", 93, TableBuilder::Medical, &hybridItemsTable),
};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const TableEntry> tableRegistry() { return entries; }

// Scans from the front for an exact match, case included, and would return the first of two equal
// names. "ammu" is found at the second entry. The pointer goes into the static array, so it is
// never the caller's to free.
const TableEntry* findTable(std::string_view field) {
    for (const TableEntry& entry : entries) {
        if (entry.field == field) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace quellarion::catalogue
