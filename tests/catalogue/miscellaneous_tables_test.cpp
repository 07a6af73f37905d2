/*
 * Tests the drug, serum, trade goods, food and personal item tables against expected figures kept
 * as data, much of it tied to row numbers that start at 0. Rules add what the figures cannot say,
 * as functions that take a table and return one text per breach, with an empty vector for success.
 * The first test checks each table against its own figures. The others apply forms common to core
 * rows, and joint figures to the two tables of described items placed end to end. A change to a
 * table's rows therefore has to be carried into its own figures and, for food or personal items,
 * into the joint ones.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = CoreRow;
using D = DrugRow;
using I = DescribedItemRow;

// One capitalised word, then a tier from 1 to 4, as in "Analgesic (Tier 1)". The backslashes are
// doubled so that the regex receives an escaped, literal parenthesis.
const Match kTiered = "re:[A-Z][a-z]+ \\(Tier [1-4]\\)";
// Inside the parentheses just letters and spaces are allowed, so the digit of a tier can never
// match. This keeps the pattern apart from kTiered.
const Match kDrug = "re:Drug \\([A-Z][A-Za-z ]*\\)";
// Matches "Poison (Black Lotus Extract)", for example. No name can fit two of these three
// patterns, so their counts in the drugs table, 28, 10 and 14, add up to its 52 rows.
const Match kPoison = "re:Poison \\([A-Z][A-Za-z ]*\\)";

// The level column never falls below the row before it.
Rule levelsNeverFall(std::size_t levelColumn) {
    // The column is captured by value because the lambda outlives this call inside the returned
    // Rule.
    return {"levels never fall", [levelColumn](const ItemTable& t) {
                std::vector<std::string> out;
                // Starting at 1 gives each row a predecessor, and a table of one row or none
                // passes. Equal neighbours pass too.
                for (std::size_t r = 1; r < t.size(); ++r) {
                    // Levels are compared as numbers because as text "10" would sort before "9".
                    // std::stoi throws when a cell does not begin with a number, so the column
                    // must hold numeric text. It takes a std::string, hence the conversions.
                    if (std::stoi(std::string(t[r][levelColumn])) < std::stoi(std::string(t[r - 1][levelColumn]))) {
                        out.push_back(rowText(r));
                    }
                }
                return out;
            }};
}

// ------------------------------------------------------------------------------------------ drugs and poisons

constexpr Rows kCrbDrugs{0, 22};
// Sixteen rows, which is four series of four tiers. The other three series are in the crb rows, 0
// to 7 and 19 to 22.
constexpr Rows kArmSeries{23, 38};
// The 13 drugs and poisons of the arm block. Bulk changes from "-" to "1" at row 39, and costs
// change from plain digits to the grouped form, so several figures below split there.
constexpr Rows kArmSubstances{39, 51};

// The seven tiered series each hold Tier 1 to Tier 4 once.
std::vector<std::string> seriesBreaches(const ItemTable& t) {
    // Maps the first word of a name to the tier marks seen with it. A set drops repeats, so a tier
    // listed twice in place of another leaves fewer than four marks and shows up as a breach.
    std::map<std::string, std::set<std::string>> tiers;
    for (const ItemRow& row : t) {
        const std::string name(row[D::name]);
        // Without this filter "Drug" and "Poison" would be counted as series. It also guarantees
        // that the space and the parenthesis searched for in the next step exist, so find cannot
        // return npos.
        if (matches(name, kTiered)) {
            // "Analgesic (Tier 1)" is stored as the mark "(Tier 1)" under the key "Analgesic".
            tiers[name.substr(0, name.find(' '))].insert(name.substr(name.find('(')));
        }
    }
    std::vector<std::string> out;
    // Seven series of four tiers give the 28 tiered names counted in the figures.
    if (tiers.size() != 7) {
        out.push_back(std::to_string(tiers.size()) + " series");
    }
    for (const auto& [series, marks] : tiers) {
        // The pattern admits just four different marks, so a set of four must hold Tier 1 to Tier
        // 4.
        if (marks.size() != 4) {
            out.push_back(series + " has " + std::to_string(marks.size()) + " tiers");
        }
    }
    return out;
}

// The crb rows form one alphabet in which drugs and poisons sit between the tiered series, which
// is why page p.232 appears on both sides of p.419. The arm rows list the series first and the
// substances after them, so the name order restarts after row 38. The tiered counts per range, 8,
// 4 and 16, add up to 28, and the substances, 11 and 13, to 24.
const TableFigures kDrugsAndPoisons{
    .table = "drugsAndPoisons",
    .rows = 52,
    .cells = D::cells,
    .blocks = {{D::sourcebook, {{"crb", 0, 22}, {"arm", 23, 51}}},
               {D::sourcepage, {{"p.232", 0, 7}, {"p.419", 8, 18}, {"p.232", 19, 22}, {"p.133", 23, 51}}},
               {D::bulk, {{"-", 0, 38}, {"1", 39, 51}}}},
    .counts = {{D::name, kTiered, 28},
               {D::name, kTiered, 8, {0, 7}},
               {D::name, kTiered, 4, {19, 22}},
               {D::name, kTiered, 16, kArmSeries},
               {D::name, kDrug, 10},
               {D::name, kPoison, 14},
               {D::name, "re:(Drug|Poison) .*", 11, {8, 18}},
               {D::name, "re:(Drug|Poison) .*", 13, kArmSubstances},
               {D::level, "1", 8}},
    .vocabularies = {{D::name, {kTiered, kDrug, kPoison}},
                     {D::cost, {kDigits}, {0, 38}},
                     {D::cost, {kGroupedNumber}, kArmSubstances},
                     {D::level, {kLevelText}}},
    .distinct = {{D::name, 52}},
    .lengths = {{D::name, 11, 28}},
    .numbers = {{D::cost, 95, 188000}, {D::level, 1, 20}},
    // The arm block starts the alphabet again where the drugs and poisons follow the series.
    .ascending = {{D::name, kCrbDrugs}, {D::name, {23, 51}, Collation::CharacterCode, {38}}},
    .samples = {{0, {"Analgesic (Tier 1)", "150", "-", "1", "crb", "p.232"}},
                {12, {"Poison (Black Lotus Extract)", "140000", "-", "20", "crb", "p.419"}},
                {51, {"Poison (Strychnine)", "188,000", "1", "18", "arm", "p.133"}}},
    .quoted = {{D::name, "(Tier 1)", {}, {}, {}, Within::Part},
               {D::name, "(Tier 4)", {}, {}, {}, Within::Part},
               {D::name, "Drug", {}, {}, {}, Within::Part},
               {D::name, "Poison", {}, {}, {}, Within::Part},
               {D::cost, "23500", {0, 38}},
               {D::cost, "140000", {0, 38}},
               {D::cost, "4,000", kArmSubstances},
               {D::cost, "188,000", kArmSubstances},
               {D::cost, "200", kArmSubstances},
               {D::bulk, "-", {0, 38}},
               {D::bulk, "1", kArmSubstances},
               {D::level, "1"},
               {D::level, "20"},
               {D::sourcebook, "crb"},
               {D::sourcebook, "arm"},
               {D::sourcepage, "p.232"},
               {D::sourcepage, "p.419"},
               {D::sourcepage, "p.133"}},
    .rules = {cellText({D::bulk}), {"tiered series", seriesBreaches}},
};

// ------------------------------------------------------------------------------------------ healing serum

const TableFigures kHealingSerum{
    .table = "healingSerum",
    .rows = 3,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"crb", 0, 2}}}, {C::sourcepage, {{"p.225", 0, 2}}}, {C::bulk, {{"L", 0, 2}}}},
    .counts = {{C::level, "5", 1}},
    .vocabularies = {{C::cost, {kDigits}}},
    .distinct = {{C::level, 3}},
    .numbers = {{C::level, 1, 9}},
    .samples = {{0, {"Serum Of Healing Mk 1", "L", "50", "1", "crb", "p.225"}}},
    .pinned = {{1, C::name, "Serum Of Healing Mk 2"}, {2, C::name, "Serum Of Healing Mk 3"}},
    .quoted = {{C::name, "Mk 1", {}, {}, {}, Within::Part},
               {C::name, "Mk 3", {}, {}, {}, Within::Part},
               {C::bulk, "L"},
               {C::level, "1"},
               {C::level, "9"},
               {C::sourcebook, "crb"},
               {C::sourcepage, "p.225"}},
    .rules = {levelsNeverFall(C::level)},
};

// ------------------------------------------------------------------------------------------ trade goods

const TableFigures kTradeGoods{
    .table = "tradeGoods",
    .rows = 9,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"crb", 0, 8}}}, {C::sourcepage, {{"p.232", 0, 8}}}},
    .counts = {{C::cost, "varies", 1}, {C::level, "2", 2}},
    .vocabularies = {{C::bulk, {"L", "1", "-", "varies"}}, {C::cost, {kDigits, "varies"}}},
    .numbers = {{C::cost, 1, 10000}, {C::level, 1, 10}},
    .samples = {{1, {"Grain (1 Bulk)", "1", "1", "1", "crb", "p.232"}},
                {2, {"Fine Art", "varies", "varies", "1", "crb", "p.232"}},
                {8, {"Gem (Grand Jewel)", "-", "10000", "10", "crb", "p.232"}}},
    .quoted = {{C::bulk, "L"},
               {C::bulk, "1"},
               {C::bulk, "-"},
               {C::bulk, "varies"},
               {C::cost, "1"},
               {C::cost, "10000"},
               {C::cost, "varies"},
               {C::level, "1"},
               {C::level, "10"},
               {C::sourcebook, "crb"},
               {C::sourcepage, "p.232"}},
    .exactlyWhere = {{C::bulk, "varies", C::cost, "varies"}},
    .rules = {levelsNeverFall(C::level),
              {"not in name order",
               [](const ItemTable& t) {
                   // This rule asks for the opposite of the ascending checks: the table runs by
                   // level, and the test fails if it is ever sorted by name. The samples show one
                   // break, as "Grain (1 Bulk)" in row 1 comes before "Fine Art" in row 2.
                   const bool sorted = std::is_sorted(t.begin(), t.end(), [](const ItemRow& a, const ItemRow& b) {
                       return a[C::name] < b[C::name];
                   });
                   // Sorted is the breach here, so the two results are the reverse of what one
                   // might expect.
                   return sorted ? std::vector<std::string>{"the rows are in name order"} : std::vector<std::string>{};
               }}},
};

// ------------------------------------------------------------------------------------------ food and drinks

const TableFigures kFoodAndDrinks{
    .table = "foodAndDrinks",
    .rows = 7,
    .cells = I::cells,
    .blocks = {{I::sourcebook, {{"crb", 0, 6}}}, {I::sourcepage, {{"p.233", 0, 6}}}, {I::level, {{"1", 0, 6}}}},
    .counts = {{I::bulk, "L", 6},
               {I::cost, "1", 4},
               {I::cost, "3", 1},
               {I::cost, "5", 1},
               {I::cost, "10", 1},
               {I::description, "-", 6}},
    .vocabularies = {{I::description, {"re:[a-z0-9 ,;+-]+"}, {2, 2}}},
    .lengths = {{I::description, 18, 18, {2, 2}}},
    .ascending = {{I::name, {}}, {I::name, {}, Collation::CaseBlind}},
    .samples = {{0, {"Field Ration (Per Week)", "1", "1", "1", "-", "crb", "p.233"}},
                {3, {"Meal (Common)", "L", "3", "1", "-", "crb", "p.233"}}},
    .quoted = {{I::bulk, "L"},
               {I::bulk, "1"},
               {I::cost, "1"},
               {I::cost, "3"},
               {I::cost, "5"},
               {I::cost, "10"},
               {I::level, "1"},
               {I::description, "-"},
               {I::sourcebook, "crb"},
               {I::sourcepage, "p.233"}},
    .rules = {cellText({I::bulk, I::description})},
};

// ------------------------------------------------------------------------------------------ personal items

constexpr Rows kCrbItems{0, 17};
// The 38 arm rows. None of them has a rules note, so their description is "-" throughout.
constexpr Rows kArmItems{18, 55};
// The nine rows whose description is more than "-". The figures count 47 plain "-" cells, and 47
// and 9 make the 56 rows, so the list and that count must change together. The rows all lie in the
// crb block.
constexpr std::size_t kNoteRows[] = {0, 1, 3, 4, 5, 6, 7, 8, 12};

// The rules notes: which rows hold one and what they look like.
std::vector<std::string> noteBreaches(const ItemTable& t) {
    // Combines checks made on each row with checks on the notes as a group, and collects every
    // breach instead of stopping at the first.
    std::vector<std::string> out;
    // Starts far above the expected longest note of 124 characters, so the first real note
    // replaces it.
    std::size_t shortest = 1000;
    std::size_t longest = 0;
    for (std::size_t r = 0; r < t.size(); ++r) {
        const std::string_view note = t[r][I::description];
        const bool expected = std::find(std::begin(kNoteRows), std::end(kNoteRows), r) != std::end(kNoteRows);
        // Comparing the two truth values catches both errors, a note that is missing and one that
        // should not be there. Such a row is skipped from then on, so it does not disturb the
        // lengths measured below.
        if ((note != "-") != expected) {
            out.push_back(rowText(r) + (expected ? " lacks its note" : " has a note"));
            continue;
        }
        // What remains here without an expected note holds "-", whose length of 1 would otherwise
        // become the shortest.
        if (!expected) {
            continue;
        }
        shortest = std::min(shortest, note.size());
        longest = std::max(longest, note.size());
        // Converted to unsigned char first because std::isupper is undefined for negative values
        // other than EOF, which a plain char may hold for non-ASCII bytes.
        if (std::any_of(note.begin(), note.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); })) {
            out.push_back(rowText(r) + " is not in lower case");
        }
        // Rows 0 and 1 must end in a full stop and the other notes must not. The inequality of the
        // two conditions is true for a breach in either direction.
        if (note.ends_with('.') != (r <= 1)) {
            out.push_back(rowText(r) + " full stop");
        }
    }
    // Ties the longest note to row 12 as well as checking the range. The direct row accesses from
    // here on need a table of at least 13 rows.
    if (shortest != 21 || longest != 124 || t[12][I::description].size() != 124) {
        out.push_back("note lengths " + std::to_string(shortest) + "-" + std::to_string(longest));
    }
    // If both rows lost their note they would still be equal, as "-" and "-", but "-" is no digit
    // and the second condition reports it. Calling front requires a description that is not empty.
    if (t[0][I::description] != t[1][I::description] ||
        std::isdigit(static_cast<unsigned char>(t[0][I::description].front())) == 0) {
        out.push_back("rows 0 and 1 do not share a note that begins with a digit");
    }
    // The semicolon is taken as the mark that separates two effects in one note.
    if (t[12][I::description].find(';') == std::string_view::npos) {
        out.push_back("row 12 joins no two effects");
    }
    return out;
}

// The crb block capitalises every word, with a variant in parentheses; the arm block writes
// sentence case, with " - " before a lower-case variant, or a length in feet.
const Match kCrbItemName = "re:[A-Z][a-z']*( [A-Z][a-z']*)*( \\(.*\\))?";
// Accepts "Clothing uniform", "Alter - portable" and "Culinary synthesizer - mk 3", and a length
// such as "(10 ft.)" at the end. Words after the first must be in lower case, so a crb name like
// "Tent (Mass Produced)" does not fit.
const Match kArmItemName = "re:[A-Z][a-z]*( [a-z]+)*( - [a-z0-9 -]+)?( \\(\\d+ ft\\.\\))?";

// The counts of bulk, 31, 13, 8 and 4, and of level, 50, 3, 1 and 2, each add up to 56 rows. Of
// the eight "-" bulks six are in the arm block, which leaves two for the crb block, and those are
// pinned to rows 0 and 1. For cost, 53 cells are plain digits and the last three are "1,200",
// "2,500" and "Varies".
const TableFigures kPersonalItems{
    .table = "personalItems",
    .rows = 56,
    .cells = I::cells,
    .blocks = {{I::sourcebook, {{"crb", 0, 17}, {"arm", 18, 55}}},
               {I::sourcepage, {{"p.230", 0, 12}, {"p.231", 13, 17}, {"p.129", 18, 55}}}},
    .counts = {{I::name, "re:.* - mk [1-3]", 0, kCrbItems},
               {I::name, "re:Clothing - .*", 4, {25, 28}},
               {I::bulk, "L", 31},
               {I::bulk, "1", 13},
               {I::bulk, "-", 8},
               {I::bulk, "-", 6, kArmItems},
               {I::bulk, "2", 4},
               {I::bulk, "2", 4, kArmItems},
               {I::cost, kDigits, 53},
               {I::cost, "1,200", 1},
               {I::cost, "2,500", 1},
               {I::cost, "Varies", 1},
               {I::level, "1", 50},
               {I::level, "2", 3},
               {I::level, "3", 1},
               {I::level, "5", 2},
               {I::description, "-", 47},
               {I::description, "re:\\+\\d.*", 4}},
    .vocabularies = {{I::name, {kCrbItemName}, kCrbItems},
                     {I::name, {kArmItemName}, kArmItems},
                     {I::bulk, {"L", "1", "2", "-"}},
                     {I::cost, {kDigits, "1,200", "2,500", "Varies"}},
                     {I::level, {"1"}, kCrbItems},
                     {I::level, {"1", "2", "3", "5"}, kArmItems},
                     {I::description, {"-"}, kArmItems}},
    .distinct = {{I::name, 56}},
    .numbers = {{I::cost, 1, 2500}},
    // Each block is in name order both ways; the arm block starts the alphabet again.
    .ascending = {{I::name, {}, Collation::CharacterCode, {17}}, {I::name, {}, Collation::CaseBlind, {17}}},
    .samples = {{16, {"Tent (Mass Produced)", "1", "2", "1", "-", "crb", "p.231"}},
                {28, {"Clothing - reconfigurable", "L", "Varies", "2", "-", "arm", "p.129"}},
                {33, {"Culinary synthesizer - mk 3", "2", "2,500", "5", "-", "arm", "p.129"}}},
    .pinned = {{0, I::bulk, "-"},
               {1, I::bulk, "-"},
               {11, I::name, "Clothing (Profession (Fxprofession))"},
               {19, I::name, "Alter - portable"},
               {29, I::name, "Clothing uniform"}},
    .quoted = {{I::name, "Tent (Mass Produced)", kCrbItems},
               {I::name, "Culinary synthesizer - mk 3", kArmItems},
               {I::name, "mk 1", kArmItems, {}, {}, Within::Part},
               {I::name, "mk 3", kArmItems, {}, {}, Within::Part},
               {I::name, "(10 ft.)", kArmItems, {}, {}, Within::Part},
               {I::bulk, "L"},
               {I::bulk, "1"},
               {I::bulk, "2"},
               {I::bulk, "-"},
               {I::cost, "1"},
               {I::cost, "500"},
               {I::cost, "1,200"},
               {I::cost, "2,500"},
               {I::cost, "Varies"},
               {I::level, "1"},
               {I::level, "2"},
               {I::level, "3"},
               {I::level, "5"},
               {I::description, "-"},
               {I::sourcebook, "crb"},
               {I::sourcebook, "arm"},
               {I::sourcepage, "p.230"},
               {I::sourcepage, "p.231"},
               {I::sourcepage, "p.129"}},
    .rules = {cellText({I::bulk, I::description}),
              {"rules notes", noteBreaches},
              {"plain costs lie in 1..500",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   for (std::size_t r = 0; r < t.size(); ++r) {
                       const std::string cost(t[r][I::cost]);
                       // The digit test has to come first. std::stoi would throw on "Varies" and
                       // would read "1,200" as 1, stopping at the comma. Only the upper limit is
                       // tested here, as the numbers entry above gives 1 as the lowest cost.
                       if (matches(cost, kDigits) && std::stoi(cost) > 500) {
                           out.push_back(rowText(r));
                       }
                   }
                   return out;
               }},
              {"row 18 sorts before row 0",
               [](const ItemTable& t) {
                   // Shows that the arm block really starts a new alphabet and does not merely
                   // continue the crb one. Needs at least 19 rows.
                   return t[18][I::name] < t[0][I::name] ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"it does not"};
               }}},
};

// Names of 3 to 40 characters and notes of 18 to 124 over both tables of described items.
const TableFigures kDescribedItemsTogether{
    .table = "foodAndDrinks and personalItems",
    .rows = 63,
    .counts = {{I::description, "-", 53}},
    .lengths = {{I::name, 3, 40}},
    .rules = {{"notes of 18 to 124 characters",
               [](const ItemTable& t) {
                   // The same starting values as in noteBreaches. If no row had a note, the breach
                   // would read "1000-0".
                   std::size_t shortest = 1000;
                   std::size_t longest = 0;
                   for (const ItemRow& row : t) {
                       // Leaves out the "-" cells, 6 from food and drinks and 47 from personal
                       // items, the 53 counted above.
                       if (row[I::description] != "-") {
                           shortest = std::min(shortest, row[I::description].size());
                           longest = std::max(longest, row[I::description].size());
                       }
                   }
                   // The two limits come from different tables: 18 is the note in row 2 of food
                   // and drinks, and 124 is the one in row 12 of personal items. The rule
                   // therefore holds just for the two together.
                   return shortest == 18 && longest == 124
                              ? std::vector<std::string>{}
                              : std::vector<std::string>{std::to_string(shortest) + "-" + std::to_string(longest)};
               }}},
};

// Each table is paired with its own figures, whose column constants must come from that table's
// row layout.
TEST(MiscellaneousTables, MeetTheirFigures) {
    EXPECT_THAT(check(drugsAndPoisonsTable(), kDrugsAndPoisons), testing::IsEmpty());
    EXPECT_THAT(check(healingSerumTable(), kHealingSerum), testing::IsEmpty());
    EXPECT_THAT(check(tradeGoodsTable(), kTradeGoods), testing::IsEmpty());
    EXPECT_THAT(check(foodAndDrinksTable(), kFoodAndDrinks), testing::IsEmpty());
    EXPECT_THAT(check(personalItemsTable(), kPersonalItems), testing::IsEmpty());
}

// These core rows also write every page as "p." and a number.
TEST(MiscellaneousTables, CoreRowsKeepTheirForms) {
    // The page form is passed in as an extra because it is not part of the common core forms. The
    // hybrid items, also core rows, have a page "p." without a number and are checked without it.
    const TableFigures forms = coreRowForms({{C::sourcepage, {kPageText}}});
    EXPECT_THAT(check(healingSerumTable(), forms), testing::IsEmpty());
    EXPECT_THAT(check(tradeGoodsTable(), forms), testing::IsEmpty());
}

TEST(MiscellaneousTables, DescribedItemsMeetTheirFiguresTogether) {
    // Row numbers in the joined table differ from those in its parts: with food first, row 12 of
    // personal items becomes row 19. The joint figures name no rows, so they do not depend on the
    // order.
    const ItemTable both = concatenate({foodAndDrinksTable(), personalItemsTable()});
    EXPECT_THAT(check(both, kDescribedItemsTogether), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
