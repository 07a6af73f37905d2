#include "catalogue/layouts.h"
#include "catalogue/registry.h"

#include <gtest/gtest.h>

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

std::set<std::string> fieldsOf(std::string_view builder) {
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
    expectEachNameOnce(fieldsOf("cargarTablasWeapon"), "the weapons screen's tables");
}

TEST(CatalogueNames, TheSixCoreRowTablesShareNoName) {
    std::set<std::string> core;
    for (const TableEntry& entry : tableRegistry()) {
        if (entry.layout == "CoreRow") {
            core.emplace(entry.field);
        }
    }
    EXPECT_EQ(core.size(), 6U);
    expectEachNameOnce(core, "the core-row tables");
}

// The heavy, sniper and special weapons and the computer tables have names found nowhere
// else in the catalogue.
TEST(CatalogueNames, SomeTablesNamesStandNowhereElse) {
    const auto everywhere = namesByTable({});
    std::set<std::string> alone = fieldsOf("cargarTablasComputer");
    alone.insert({"heavyWeapons", "sniperWeapons", "specialWeapons"});
    for (const auto& [name, tables] : everywhere) {
        const bool ownedByOne = std::any_of(tables.begin(), tables.end(), [&](const std::string& t) { return alone.contains(t); });
        if (ownedByOne) {
            EXPECT_EQ(tables.size(), 1U) << "\"" << name << "\" stands in " << tables.front() << " and " << tables.back();
        }
    }
}

}  // namespace
}  // namespace quellarion::catalogue
