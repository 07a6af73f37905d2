#include "catalogue/registry.h"

#include "catalogue/layouts.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr TableEntry entries[] = {
    {"advMeleeWeapons", "WeaponRow", WeaponRow::cells, 286, "cargarTablasWeapon", &advMeleeWeaponsTable},
    {"ammu", "WeaponRow", WeaponRow::cells, 35, "cargarTablasWeapon", &ammuTable},
    {"basicMeleeWeapons", "WeaponRow", WeaponRow::cells, 100, "cargarTablasWeapon", &basicMeleeWeaponsTable},
    {"granadas", "WeaponRow", WeaponRow::cells, 86, "cargarTablasWeapon", &granadasTable},
    {"heavyWeapons", "WeaponRow", WeaponRow::cells, 187, "cargarTablasWeapon", &heavyWeaponsTable},
    {"longArms", "WeaponRow", WeaponRow::cells, 181, "cargarTablasWeapon", &longArmsTable},
    {"smallArms", "WeaponRow", WeaponRow::cells, 178, "cargarTablasWeapon", &smallArmsTable},
    {"sniperWeapons", "WeaponRow", WeaponRow::cells, 49, "cargarTablasWeapon", &sniperWeaponsTable},
    {"solarianWeaponCrystal", "WeaponRow", WeaponRow::cells, 61, "cargarTablasWeapon", &solarianWeaponCrystalTable},
    {"specialAmmunition", "WeaponRow", WeaponRow::cells, 6, "cargarTablasWeapon", &specialAmmunitionTable},
    {"specialWeapons", "WeaponRow", WeaponRow::cells, 13, "cargarTablasWeapon", &specialWeaponsTable},
    {"weaponsAccessories", "WeaponRow", WeaponRow::cells, 27, "cargarTablasWeapon", &weaponsAccessoriesTable},
    {"fusionSeals", "FusionRow", FusionRow::cells, 85, "cargarTablasWeapon", &fusionSealsTable},
    {"lightArmor", "ArmorRow", ArmorRow::cells, 82, "cargarTablasArmor", &lightArmorTable},
    {"heavyArmor", "ArmorRow", ArmorRow::cells, 82, "cargarTablasArmor", &heavyArmorTable},
    {"armorUpgrades", "ArmorUpgradeRow", ArmorUpgradeRow::cells, 106, "cargarTablasArmor", &armorUpgradesTable},
    {"computers", "CoreRow", CoreRow::cells, 10, "cargarTablasComputer", &computersTable},
    {"computerUpgrade", "AddOnRow", AddOnRow::cells, 11, "cargarTablasComputer", &computerUpgradeTable},
    {"computerModules", "AddOnRow", AddOnRow::cells, 5, "cargarTablasComputer", &computerModulesTable},
    {"computerCountermeasures", "AddOnRow", AddOnRow::cells, 11, "cargarTablasComputer", &computerCountermeasuresTable},
    {"drugsAndPoisons", "DrugRow", DrugRow::cells, 52, "cargarTablasVarios", &drugsAndPoisonsTable},
    {"foodAndDrinks", "DescribedItemRow", DescribedItemRow::cells, 7, "cargarTablasVarios", &foodAndDrinksTable},
    {"personalItems", "DescribedItemRow", DescribedItemRow::cells, 56, "cargarTablasVarios", &personalItemsTable},
    {"healingSerum", "CoreRow", CoreRow::cells, 3, "cargarTablasVarios", &healingSerumTable},
    {"tradeGoods", "CoreRow", CoreRow::cells, 9, "cargarTablasVarios", &tradeGoodsTable},
    {"magicItems", "MagicItemRow", MagicItemRow::cells, 136, "cargarTablasMagic", &magicItemsTable},
    {"spellAmpoules", "CoreRow", CoreRow::cells, 4, "cargarTablasMagic", &spellAmpoulesTable},
    {"spellGems", "CoreRow", CoreRow::cells, 7, "cargarTablasMagic", &spellGemsTable},
    {"augmentations", "AugmentationRow", AugmentationRow::cells, 276, "cargarTablasAumentos", &augmentationsTable},
    {"techItems", "TechItemRow", TechItemRow::cells, 152, "cargarTablasTecno", &techItemsTable},
    {"medicalGear", "MedicalGearRow", MedicalGearRow::cells, 5, "cargarTablasMedical", &medicalGearTable},
    {"hybridItems", "CoreRow", CoreRow::cells, 93, "cargarTablasMedical", &hybridItemsTable},
};

}  // namespace

std::span<const TableEntry> tableRegistry() { return entries; }

const TableEntry* findTable(std::string_view field) {
    for (const TableEntry& entry : entries) {
        if (entry.field == field) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace quellarion::catalogue
