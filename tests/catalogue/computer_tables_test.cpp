/*
 * Tests the computers table and the three add-on tables against hand-written figures. A figures
 * constant states what one table must hold, check() turns departures into messages, and the first
 * test passes when those lists are empty. The add-ons are checked one by one against their own
 * figures, then joined and checked against figures that hold across all three. A second test walks
 * the cells directly for the placeholder and for grouped digits. Two local rules cover what plain
 * figures can't state: the rise of cost and level by tier, and the place a misnamed row would sort
 * to.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = CoreRow;
using A = AddOnRow;

// The pattern must match the whole cell, so a cost that goes on with " + 10% of ..." is not
// counted as a plain share.
const Match kShareOfBasePrice = "re:(10|20|25|50|70|100)% of computers base price";
// Compared letter for letter, as it lacks the "re:" prefix; read as a pattern, its "+" would be a
// repeat sign and the text would not match itself.
const Match kSumOfShares = "25% of computers base price + 10% of price of control and data modules";
// The two blanks after "of" belong to the stored text. blanksOnlyBetweenWords() would report them,
// so kModules can't carry that rule.
const Match kSpellChipCost = "110% of  component spell gem";

std::string at(std::size_t row, std::size_t column) {
    return "row " + std::to_string(row) + " column " + std::to_string(column);
}

// Cost and level both rise with the tier the name gives, whatever the stored order.
Rule costAndLevelRiseWithTheTier() {
    // Keys the rows by the number after the last blank of the name, then compares neighbours in
    // number order. The stored order is alphabetical and can't serve: "Computer Tier 10" stands
    // between tiers 1 and 2. A name, cost or level that doesn't give a number makes std::stoi or
    // std::stoll throw, which ends the whole check() call without a result.
    return {"cost and level rise with the tier", [](const ItemTable& t) {
                std::map<int, std::pair<long long, int>> byTier;
                for (const ItemRow& row : t) {
                    const std::string name(row[C::name]);
                    byTier[std::stoi(name.substr(name.rfind(' ') + 1))] = {std::stoll(std::string(row[C::cost])),
                                                                          std::stoi(std::string(row[C::level]))};
                }
                std::vector<std::string> out;
                // The first test guards std::next, which must not step past the end of an empty
                // map.
                for (auto it = byTier.begin(); it != byTier.end() && std::next(it) != byTier.end(); ++it) {
                    const auto& [cost, level] = it->second;
                    const auto& [nextCost, nextLevel] = std::next(it)->second;
                    // Equal values are a breach too. Tier 1 at cost 50 and level 1, then tier 2 at
                    // 250 and level 3, passes.
                    if (nextCost <= cost || nextLevel <= level) {
                        out.push_back("tier " + std::to_string(std::next(it)->first));
                    }
                }
                return out;
            }};
}

// The name pattern admits ten names and the level pattern the ten odd levels from 1 to 19. With
// ten distinct values in ten rows each occurs once, and the rising rule then ties tier n to level
// 2n - 1: tier 2 to 3, tier 10 to 19. The empty row list for level "2" states that no row has it.
const TableFigures kComputers{
    .table = "computers",
    .rows = 10,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"crb", 0, 9}}}, {C::sourcepage, {{"p.213", 0, 9}}}},
    .counts = {{C::bulk, "-", 10}},
    .vocabularies = join(crbCoreRowForms({"-"}),
                         {{C::name, {"re:Computer Tier ([1-9]|10)"}}, {C::level, {"re:1?[13579]"}}}),
    .distinct = {{C::name, 10}, {C::level, 10}},
    .numbers = {{C::cost, 50, 320000}, {C::level, 1, 19}},
    .ascending = {{C::name, {}}, {C::name, {}, Collation::CaseBlind}},
    .samples = {{0, {"Computer Tier 1", "-", "50", "1", "crb", "p.213"}},
                {1, {"Computer Tier 10", "-", "320000", "19", "crb", "p.213"}},
                {2, {"Computer Tier 2", "-", "250", "3", "crb", "p.213"}}},
    // Each end of the tiers with its cost and level.
    .quoted = {{C::name, "Computer Tier 1"},
               {C::name, "Computer Tier 10"},
               {C::bulk, "-"},
               {C::cost, "50", {}, C::name, "Computer Tier 1"},
               {C::cost, "320000", {}, C::name, "Computer Tier 10"},
               {C::level, "1", {}, C::name, "Computer Tier 1"},
               {C::level, "19", {}, C::name, "Computer Tier 10"},
               {C::sourcebook, "crb"},
               {C::sourcepage, "p.213"}},
    .rowsWhere = {{C::level, "1", {0}}, {C::level, "3", {2}}, {C::level, "19", {1}}, {C::level, "2", {}}},
    .rules = {blanksOnlyBetweenWords(), costAndLevelRiseWithTheTier()},
};

// The cost counts, 8 and 3, add up to the 11 rows, so a cost of another form would show as a wrong
// count. The quoted part "Ii" is also found inside "Range Iii", so it takes the full names to pin
// down both rows.
const TableFigures kUpgrades{
    .table = "computerUpgrade",
    .rows = 11,
    .cells = A::cells,
    .blocks = {{A::sourcebook, {{"crb", 0, 10}}}, {A::sourcepage, {{"p.216", 0, 10}}}},
    .counts = {{A::cost, kShareOfBasePrice, 8}, {A::cost, kPlainNumber, 3}},
    .ascending = {{A::name, {}}, {A::name, {}, Collation::CaseBlind}},
    .samples = {{0, {"Artificial Personality", "10% of computers base price", "crb", "p.216"}},
                {4, {"Range Ii (1 Mile)", "50", "crb", "p.216"}}},
    // The add-ons' plain prices run from 1, here, to 50000, among the countermeasures.
    .quoted = {{A::name, "Range I (100 Feet)"},
               {A::name, "Range Ii (1 Mile)"},
               {A::name, "Range Iii (Planetwide)"},
               {A::name, "Ii", {}, {}, {}, Within::Part},
               {A::name, "Iii", {}, {}, {}, Within::Part},
               {A::cost, "1"},
               {A::cost, "10% of computers base price"},
               {A::cost, "% of computers base price", {}, {}, {}, Within::Part},
               {A::sourcebook, "crb"},
               {A::sourcepage, "p.216"}},
    // The range upgrades alone are priced in plain digits.
    .exactlyWhere = {{A::cost, kPlainNumber, A::name, "re:Range I(i|ii)? \\(.+\\)"}},
};

// The cost counts 2 + 1 + 1 + 1 account for the 5 rows.
const TableFigures kModules{
    .table = "computerModules",
    .rows = 5,
    .cells = A::cells,
    .blocks = {{A::sourcebook, {{"crb", 0, 4}}}, {A::sourcepage, {{"p.215", 0, 4}}}},
    .counts = {{A::cost, kPlainNumber, 2},
               {A::cost, "varies", 1},
               {A::cost, "10% of controlled device", 1},
               {A::cost, kSpellChipCost, 1}},
    .ascending = {{A::name, {}}, {A::name, {}, Collation::CaseBlind}},
    .samples = {{2, {"Secure Data (Large)", "varies", "crb", "p.215"}},
                {4, {"Spell Chip", "110% of  component spell gem", "crb", "p.215"}}},
    .quoted = {{A::cost, "varies"},
               {A::cost, "10% of controlled device"},
               {A::cost, kSpellChipCost},
               {A::sourcebook, "crb"},
               {A::sourcepage, "p.215"}},
};

// Where the misnamed fifth grid would stand if the names were sorted.
Rule fifthGridWouldSortSecond() {
    // Sorts a list of the names by character code and looks at index 1, leaving the table as it
    // is. An empty result means success, so a failure has to return some text; the size test keeps
    // the index in range.
    return {"\"CShock Grid 5\" sorts to row 1", [](const ItemTable& t) {
                std::vector<std::string_view> names;
                for (const ItemRow& row : t) {
                    names.push_back(row[A::name]);
                }
                std::sort(names.begin(), names.end());
                return names.size() > 1 && names[1] == "CShock Grid 5" ? std::vector<std::string>{}
                                                                       : std::vector<std::string>{"it does not"};
            }};
}

// Departure 8 names the first row of a pair: "Shock Grid 4" in row 8 must sort after "CShock Grid
// 5" in row 9. If row 9 came to sort after row 8, the stated departure would itself be reported
// and would have to go.
const TableFigures kCountermeasures{
    .table = "computerCountermeasures",
    .rows = 11,
    .cells = A::cells,
    .blocks = {{A::sourcebook, {{"crb", 0, 10}}}, {A::sourcepage, {{"p.216", 0, 10}}}},
    .counts = {{A::cost, kPlainNumber, 9}, {A::cost, "20% of computers base price", 1}, {A::cost, kSumOfShares, 1}},
    .numbers = {{A::cost, 10, 50000}},
    .ascending = {{A::name, {}, Collation::CharacterCode, {8}}, {A::name, {}, Collation::CaseBlind, {8}}},
    .samples = {{0, {"Alarm", "10", "crb", "p.216"}}, {9, {"CShock Grid 5", "50000", "crb", "p.216"}}},
    .pinned = {{5, A::name, "Shock Grid 1"}, {6, A::name, "Shock Grid 2"}, {7, A::name, "Shock Grid 3"},
               {8, A::name, "Shock Grid 4"}},
    .quoted = {{A::name, "CShock Grid 5"},
               {A::cost, "10"},
               {A::cost, "50000"},
               {A::cost, "20% of computers base price"},
               {A::cost, kSumOfShares},
               {A::cost, " + ", {}, {}, {}, Within::Part},
               {A::sourcebook, "crb"},
               {A::sourcepage, "p.216"}},
    .rules = {fifthGridWouldSortSecond()},
};

// The figures the three add-on tables share, checked over their rows end to end.
const TableFigures kAddOns{
    .table = "computer add-ons",
    .rows = 27,
    .cells = A::cells,
    .vocabularies = {{A::cost,
                      {kPlainNumber, "varies", kShareOfBasePrice, "10% of controlled device", kSpellChipCost,
                       kSumOfShares}},
                     {A::sourcebook, {"crb"}},
                     {A::sourcepage, {"p.215", "p.216"}}},
    .distinct = {{A::name, 27}},
    .lengths = {{A::name, 4, 22}},
    .numbers = {{A::cost, 1, 50000}},
    .occurs = {{A::cost, "10% of computers base price"},
               {A::cost, "20% of computers base price"},
               {A::cost, "25% of computers base price"},
               {A::cost, "50% of computers base price"},
               {A::cost, "70% of computers base price"},
               {A::cost, "100% of computers base price"}},
};

TEST(ComputerTables, MeetTheirFigures) {
    EXPECT_THAT(check(computersTable(), kComputers), testing::IsEmpty());
    EXPECT_THAT(check(computerUpgradeTable(), kUpgrades), testing::IsEmpty());
    EXPECT_THAT(check(computerModulesTable(), kModules), testing::IsEmpty());
    EXPECT_THAT(check(computerCountermeasuresTable(), kCountermeasures), testing::IsEmpty());
    // The order of this list decides the row numbers in messages: 0-10 are upgrades, 11-15 modules
    // and 16-26 countermeasures. The 27 distinct names in kAddOns mean that the three tables share
    // none.
    const ItemTable addOns =
        concatenate({computerUpgradeTable(), computerModulesTable(), computerCountermeasuresTable()});
    EXPECT_THAT(check(addOns, kAddOns), testing::IsEmpty());
}

// "-" stands only as a computer's bulk, and no number is written with a thousands comma.
TEST(ComputerTables, HoldThePlaceholderOnlyAsBulkAndNoGroupedNumbers) {
    struct Case {
        const char* table;
        ItemTable rows;
        std::size_t placeholderColumn;  // past the last column where no column may hold it
    };
    // A::cells is one past the last add-on column, so k never equals it and "-" is refused in the
    // whole row.
    const Case cases[] = {{"computers", computersTable(), C::bulk},
                          {"computerUpgrade", computerUpgradeTable(), A::cells},
                          {"computerModules", computerModulesTable(), A::cells},
                          {"computerCountermeasures", computerCountermeasuresTable(), A::cells}};
    std::size_t rows = 0;
    std::size_t cells = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        rows += c.rows.size();
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            cells += c.rows[r].size();
            for (std::size_t k = 0; k < c.rows[r].size(); ++k) {
                const std::string cell(c.rows[r][k]);
                EXPECT_TRUE(cell != "-" || k == c.placeholderColumn) << at(r, k);
                // Finds a comma between two digits, as in "1,000"; the ".*" at both ends is needed
                // because a pattern must match the whole cell.
                EXPECT_FALSE(matches(cell, "re:.*\\d,\\d.*")) << at(r, k) << ": " << cell;
            }
        }
    }
    // 10 + 11 + 5 + 11 rows; 10 computers of 6 cells and 27 add-ons of 4 give 60 + 108 = 168
    // cells. The totals catch a table that comes back empty, over which the loops would pass
    // without looking at anything.
    EXPECT_EQ(rows, 37U);
    EXPECT_EQ(cells, 168U);
}

}  // namespace
}  // namespace quellarion::catalogue
