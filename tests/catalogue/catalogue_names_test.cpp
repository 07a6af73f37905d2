#include "catalogue/layouts.h"
#include "catalogue/registry.h"
#include "catalogue/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quellarion::catalogue {
namespace {

// Where each name stands: the fields of the tables that hold it.
std::map<std::string, std::vector<std::string>> namesByTable(const std::set<std::string>& fields) {
    std::map<std::string, std::vector<std::string>> where;
    for (const TableEntry& entry : tableRegistry()) {
        if (fields.empty() || fields.contains(std::string(entry.field))) {
            for (const ItemRow& row : entry.build()) {
                where[std::string(row.at(0))].emplace_back(entry.field);
            }
        }
    }
    return where;
}

std::set<std::string> fieldsOf(TableBuilder builder) {
    std::set<std::string> fields;
    for (const TableEntry& entry : tableRegistry()) {
        if (entry.builder == builder) {
            fields.emplace(entry.field);
        }
    }
    return fields;
}

void expectEachNameOnce(const std::set<std::string>& fields, const char* scope) {
    for (const auto& [name, tables] : namesByTable(fields)) {
        EXPECT_EQ(tables.size(), 1U) << "\"" << name << "\" stands " << tables.size() << " times in " << scope
                                     << ", first in " << tables.front() << ", then in " << tables.back();
    }
}

TEST(CatalogueNames, NoTableHoldsANameTwice) {
    for (const TableEntry& entry : tableRegistry()) {
        expectEachNameOnce({std::string(entry.field)}, "one table");
    }
}

TEST(CatalogueNames, TheWeaponTablesAndTheFusionsShareNoName) {
    expectEachNameOnce(fieldsOf(TableBuilder::Weapon), "the weapons screen's tables");
}

TEST(CatalogueNames, TheSixCoreRowTablesShareNoName) {
    std::set<std::string> core;
    for (const TableEntry& entry : tableRegistry()) {
        if (entry.layout == CoreRow::layoutName) {
            core.emplace(entry.field);
        }
    }
    EXPECT_EQ(core.size(), 6U);
    expectEachNameOnce(core, "the core-row tables");
}

// The tables whose names stand in no other table of the catalogue. Of the rest, the small
// arms, longarms and advanced melee weapons share none on their screen (above), and the
// augmentations and the tech items share one row, the Sovereign helm (below).
const std::set<std::string> kTablesWithNamesOfTheirOwn = {
    // weapons
    "basicMeleeWeapons", "heavyWeapons", "sniperWeapons", "specialWeapons", "granadas", "ammu", "specialAmmunition",
    "solarianWeaponCrystal", "weaponsAccessories", "fusionSeals",
    // armor
    "lightArmor", "heavyArmor", "armorUpgrades",
    // computers
    "computers", "computerUpgrade", "computerModules", "computerCountermeasures",
    // magic
    "magicItems", "spellAmpoules", "spellGems",
    // medical
    "medicalGear", "hybridItems",
    // miscellaneous
    "drugsAndPoisons", "foodAndDrinks", "personalItems", "healingSerum", "tradeGoods",
};

TEST(CatalogueNames, SomeTablesNamesStandNowhereElse) {
    for (const std::string& field : kTablesWithNamesOfTheirOwn) {
        EXPECT_NE(findTable(field), nullptr) << field;
    }
    for (const auto& [name, tables] : namesByTable({})) {
        const bool ownedByOne = std::any_of(tables.begin(), tables.end(), [](const std::string& t) {
            return kTablesWithNamesOfTheirOwn.contains(t);
        });
        if (ownedByOne) {
            EXPECT_EQ(tables.size(), 1U)
                << "\"" << name << "\" stands in " << tables.front() << " and " << tables.back();
        }
    }
}

// "Sovereign helm" is a row of both tables; each holds its own, agreeing in cost, level, book
// and special, and differing in the page.
TEST(CatalogueNames, TheSovereignHelmAgreesInTheAugmentationsAndTheTechItems) {
    const ItemTable augmentations = augmentationsTable();
    const ItemTable tech = techItemsTable();
    const auto helm = std::find_if(tech.begin(), tech.end(),
                                   [](const ItemRow& row) { return row[TechItemRow::name] == "Sovereign helm"; });
    ASSERT_NE(helm, tech.end());
    const ItemRow& augmentation = augmentations.at(215);
    ASSERT_EQ(augmentation[AugmentationRow::name], "Sovereign helm") << "the augmentations hold no Sovereign helm";
    EXPECT_EQ((*helm)[TechItemRow::cost], augmentation[AugmentationRow::cost]);
    EXPECT_EQ((*helm)[TechItemRow::level], augmentation[AugmentationRow::level]);
    EXPECT_EQ((*helm)[TechItemRow::sourcebook], augmentation[AugmentationRow::sourcebook]);
    EXPECT_EQ((*helm)[TechItemRow::special], augmentation[AugmentationRow::special]);
    EXPECT_EQ((*helm)[TechItemRow::sourcepage], "p.40");
    EXPECT_EQ(augmentation[AugmentationRow::sourcepage], "p.89");
}

}  // namespace
}  // namespace quellarion::catalogue
