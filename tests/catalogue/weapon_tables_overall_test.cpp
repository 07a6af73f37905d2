/*
 * Builds the weapon tables by name through the registry and holds them to fixed figures. The
 * tables named in kWeaponTables are joined into one, which is checked against kAllWeapons: row
 * total, counts of values, permitted values, examples that must occur, and a rule on the property
 * lists in the special column. Two further tests work on separate tables: one confirms the columns
 * that hold just the placeholder, the other totals rows and cells over the registry's weapon
 * entries.
 */
#include "catalogue/layouts.h"
#include "catalogue/registry.h"
#include "catalogue/tables.h"
#include "conformance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using W = WeaponRow;

// The twelve weapon tables in build order, by field name.
const std::vector<std::string> kWeaponTables = {
    "advMeleeWeapons", "ammu",           "basicMeleeWeapons",     "granadas",
    "heavyWeapons",    "longArms",       "smallArms",             "sniperWeapons",
    "solarianWeaponCrystal", "specialAmmunition", "specialWeapons", "weaponsAccessories",
};

// The name must be one the registry knows, since the result of the lookup is dereferenced at once.
ItemTable build(const std::string& field) { return findTable(field)->build(); }

ItemTable allWeaponRows() {
    std::vector<ItemTable> tables;
    for (const std::string& field : kWeaponTables) {
        tables.push_back(build(field));
    }
    return concatenate(tables);
}

// One to twenty dice of a listed size: "13d8" fits through the branch 1[0-9], while "21d6" has too
// many dice and "1d7" no listed size. A flat damage of "1" does not fit and has its own count in
// kAllWeapons.
const std::string kDice = "re:([1-9]|1[0-9]|20)d(2|3|4|6|8|10|12|20)";

// How many properties a special cell lists: its parts between ", " outside parentheses, since
// an argument such as an explosion's "(1d8 c, staggered, 10 ft.)" holds commas of its own.
std::size_t propertyCount(std::string_view cell) {
    // Starts at one because separators are counted, not properties: a cell without a separator is
    // a list of one.
    std::size_t count = 1;
    int depth = 0;
    for (std::size_t at = 0; at < cell.size(); ++at) {
        depth += cell[at] == '(' ? 1 : cell[at] == ')' ? -1 : 0;
        // In "powered (capacity 20-usage 1), reach" the depth is back to 0 at the comma, so the
        // count becomes 2. In "explode (1d8 c, staggered, 10 ft.)" both commas stand at depth 1
        // and the count stays 1. At the last character substr gives a single character, which
        // cannot equal the separator.
        count += depth == 0 && cell.substr(at, 2) == ", " ? 1 : 0;
    }
    return count;
}

// Every special cell but "-" lists one to six properties, and lists of both lengths occur.
std::vector<std::string> propertyListLengthBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    std::set<std::size_t> lengths;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string_view cell = table[r][W::special];
        if (cell != "-") {
            const std::size_t n = propertyCount(cell);
            lengths.insert(n);
            // The upper bound alone needs a test, because propertyCount starts at one and never
            // goes down.
            if (n > 6) {
                out.push_back(rowText(r, cell));
            }
        }
    }
    // Both ends must occur, or the stated range would be wider than the data. This suits the
    // joined table rather than a single one: weaponsAccessories holds "-" in its whole special
    // column, so alone it would report both lengths as absent.
    for (const std::size_t end : {1U, 6U}) {
        if (!lengths.contains(end)) {
            out.push_back("no list of " + std::to_string(end) + " properties");
        }
    }
    return out;
}

// The counts for bulk, category, cost, damage, sourcebook, type, usage and hands each add up to
// the 1209 rows, for example 476 + 604 + 129 for hands, so a changed cell there moves two figures
// or leaves the listed values. The capacity counts add up to 1002; the other 207 cells have forms
// such as "2 Rounds". When table data changes, the row total, the counts and the distinct figures
// have to be changed together.
const TableFigures kAllWeapons{
    .table = "the twelve weapon tables",
    .rows = 1209,
    .cells = W::cells,
    .counts =
        {
            {W::bulk, "L", 465},
            {W::bulk, "1", 308},
            {W::bulk, "2", 301},
            {W::bulk, "3", 44},
            {W::bulk, "-", 91},
            {W::capacity, "re:\\d+ charges", 399},
            {W::capacity, "drawn", 89},
            {W::capacity, "Drawn", 6},
            {W::capacity, "-", 508},
            {W::category, "Uncategorized", 121},
            {W::category, "Flame", 68},
            {W::category, "Cryo", 65},
            {W::category, "Projectile", 55},
            {W::category, "Laser", 48},
            {W::category, "Plasma", 47},
            {W::category, "Sonic", 46},
            {W::category, "Shock", 42},
            {W::category, "Disintegrator", 20},
            {W::category, "Dimensional Disruption", 4},
            {W::category, "-", 693},
            // With a comma: the grouped costs and the one malformed "171,00" of the small arms.
            {W::cost, "re:\\d+(,\\d+)+", 778},
            {W::cost, "re:\\d+", 431},
            {W::critical, "-", 518},
            {W::damage, kDice, 1032},
            {W::damage, "1", 7},
            {W::damage, "by grenade", 2},
            {W::damage, "by missile", 1},
            {W::damage, "-", 167},
            {W::damageType, "-", 871},
            {W::level, "0", 1},
            {W::range, "-", 515},
            {W::sourcebook, "arm", 730},
            {W::sourcebook, "crb", 326},
            {W::sourcebook, "pw", 38},
            {W::sourcebook, "aa", 26},
            {W::sourcebook, "DS3", 18},
            {W::sourcebook, "DS4", 8},
            {W::sourcebook, "DS5", 8},
            {W::sourcebook, "DS2", 3},
            {W::sourcebook, "DS1", 1},
            {W::sourcebook, "-", 51},
            {W::special, "-", 156},
            {W::type, "Advanced Melee", 207},
            {W::type, "Small Arms", 147},
            {W::type, "Heavy", 134},
            {W::type, "Longarms", 118},
            {W::type, "Basic Melee", 69},
            {W::type, "Sniper", 39},
            {W::type, "Special", 10},
            {W::type, "-", 485},
            {W::usage, "1", 197},
            {W::usage, "2", 130},
            {W::usage, "3", 4},
            {W::usage, "4", 138},
            {W::usage, "5", 53},
            {W::usage, "6", 3},
            {W::usage, "8", 36},
            {W::usage, "10", 32},
            {W::usage, "16", 1},
            {W::usage, "20", 6},
            {W::usage, "1/hour", 6},
            {W::usage, "1/minute", 1},
            {W::usage, "-", 602},
            {W::hands, "onehanded", 476},
            {W::hands, "twohanded", 604},
            {W::hands, "-", 129},
        },
    .vocabularies =
        {
            {W::level, {"re:[1-9]|1[0-9]|20", "0"}},
            {W::range,
             {"-", "10", "15", "20", "25", "30", "40", "45", "50", "60", "70", "75", "80", "90", "100", "110", "120",
              "130", "140", "150", "160", "1500"}},
            {W::sourcepage, {kPageText}},
            {W::damageType, {"-", "re:(A|B|C|E|F|P|S|So|a|b|c|e|f|p|s|so)( (&|or) (A|B|C|E|F|P|S|So|a|b|c|e|f|p|s|so))?"}},
        },
    .distinct = {{W::damageType, 35}, {W::sourcepage, 35}},
    .lengths = {{W::name, 3, 37}},
    // The values given as examples of the columns, each in the kind of row it is given for.
    .quoted =
        {
            {W::name, "Dragonglaive - basic"},
            {W::name, "Ii", {}, W::sourcebook, kCrbBook, Within::Part},
            {W::name, "Iii", {}, W::sourcebook, kCrbBook, Within::Part},
            {W::name, "Iv", {}, W::sourcebook, kCrbBook, Within::Part},
            {W::name, "II", {}, W::sourcebook, kOtherBook, Within::Part},
            {W::name, "IV", {}, W::sourcebook, kOtherBook, Within::Part},
            {W::capacity, "20 charges"},
            {W::capacity, "2 Rounds"},
            {W::capacity, "Drawn -"},
            {W::cost, "160,000"},
            {W::cost, "750"},
            {W::cost, "273000"},
            {W::critical, "staggered"},
            {W::critical, "knockdown"},
            {W::critical, "burn 1d6"},
            {W::critical, "injection dc +2"},
            {W::critical, "push (5 ft.)"},
            {W::critical, "Bleed 1d4"},
            {W::critical, "Knockdown"},
            {W::damage, "1d8"},
            {W::damage, "13d8"},
            {W::damageType, "E & F", {}, W::sourcebook, kOtherBook},
            {W::damageType, "A or S", {}, W::sourcebook, kOtherBook},
            {W::damageType, "b & so", {}, W::sourcebook, kCrbBook},
            {W::special, "Analog, operative"},
            {W::special, "powered (capacity 20-usage 1), reach"},
            {W::special, "Analog, sniper (1000), unwieldy"},
            {W::special, "explode (1d8 c, staggered, 10 ft.)"},
            {W::sourcepage, "p.41"},
            {W::sourcepage, "p.168"},
        },
    .rules = {{"one to six properties", propertyListLengthBreaches}},
};

TEST(WeaponTablesTogether, MeetTheirOverallFigures) {
    EXPECT_THAT(check(allWeaponRows(), kAllWeapons), testing::IsEmpty());
}

// Columns that hold "-" in every row of the tables named.
TEST(WeaponTablesTogether, HoldOnlyThePlaceholderWhereATableHasNoValue) {
    // This claims one direction only: a table not listed under a column may still hold "-" in some
    // of its rows there.
    const std::map<std::size_t, std::vector<std::string>> emptyColumns = {
        {W::bulk, {"solarianWeaponCrystal"}},
        {W::capacity, {"advMeleeWeapons", "ammu", "basicMeleeWeapons", "solarianWeaponCrystal", "specialAmmunition"}},
        {W::category,
         {"advMeleeWeapons", "ammu", "granadas", "solarianWeaponCrystal", "specialAmmunition", "weaponsAccessories"}},
        {W::critical, {"ammu", "granadas", "specialAmmunition", "weaponsAccessories"}},
        {W::damage, {"ammu", "specialAmmunition", "weaponsAccessories"}},
        {W::damageType, {"ammu", "specialAmmunition", "specialWeapons", "weaponsAccessories"}},
        {W::range,
         {"advMeleeWeapons", "ammu", "basicMeleeWeapons", "solarianWeaponCrystal", "specialAmmunition",
          "weaponsAccessories"}},
        {W::special, {"weaponsAccessories"}},
        {W::type, {"ammu", "granadas", "solarianWeaponCrystal", "specialAmmunition", "weaponsAccessories"}},
        {W::usage,
         {"advMeleeWeapons", "ammu", "basicMeleeWeapons", "granadas", "solarianWeaponCrystal", "specialAmmunition"}},
        {W::hands, {"ammu", "solarianWeaponCrystal", "specialAmmunition", "weaponsAccessories"}},
    };
    for (const auto& [column, fields] : emptyColumns) {
        for (const std::string& field : fields) {
            const ItemTable table = build(field);
            // An empty table would meet this with 0 equal to 0; it is the row total in kAllWeapons
            // that notices missing rows.
            EXPECT_EQ(countMatching(table, column, "-"), table.size()) << field << " column " << column;
        }
    }
}

TEST(WeaponTablesTogether, HoldThe1294RowsAnd19854CellsOfTheWeaponsScreen) {
    std::size_t rows = 0;
    std::size_t cells = 0;
    for (const TableEntry& entry : tableRegistry()) {
        // Chosen by builder and not by kWeaponTables, so a newly registered weapon table changes
        // both totals. Cells are summed row by row because the rows differ in width: 19854 is not
        // a multiple of 1294.
        if (entry.builder == TableBuilder::Weapon) {
            for (const ItemRow& row : entry.build()) {
                ++rows;
                cells += row.size();
            }
        }
    }
    EXPECT_EQ(rows, 1294U);
    EXPECT_EQ(cells, 19854U);
}

}  // namespace
}  // namespace quellarion::catalogue
