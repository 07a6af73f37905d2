/*
 * Holds the table of tech items to one TableFigures value, which check compares with the 152 rows
 * in a single test. Four blocks follow one another, and how a cell is written depends on its
 * block: which capacity and usage columns are filled, whether costs have commas, how names are
 * capitalised. The counts and vocabularies pin these forms column by column. What spans several
 * cells or rows goes to three functions that return a list of breach texts, empty when the rule
 * holds.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = TechItemRow;

// Both ends count. The block is not arm alone: rows 0, 7, 32, 35 and 68 are DS5 and row 69 is DS6,
// sorted by name among the 80 arm rows. The order holds within a block only: "Zipstick" in row 85
// is followed by "Antigravity belt" in row 86.
constexpr Rows kArmBlock{0, 85};
constexpr Rows kPwBlock{86, 97};
constexpr Rows kAaRow{98, 98};
constexpr Rows kCrbBlock{99, 151};
// The table changes style between rows 97 and 98: up to here a cost of a thousand or more has a
// comma, as in "6,500", and rates stand in usage; from there costs are plain digits, as in "6000",
// and rates stand in usage2.
constexpr Rows kArmAndPw{0, 97};
constexpr Rows kAaAndCrb{98, 151};

// Each book keeps its charges in one capacity column and one usage column; within that
// pair a row fills both cells or neither, save the pw row whose usage is "See text".
std::vector<std::string> pairBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const ItemRow& row = table[r];
        const std::string_view book = row[C::sourcebook];
        const bool firstCapacity = book == "arm" || book == "DS5" || book == "DS6";
        const bool secondUsage = book == "aa" || book == "crb";
        // The two flags give three layouts: arm, DS5 and DS6 use capacity with usage, pw uses
        // capacity2 with usage, aa and crb use capacity2 with usage2. A book named in neither flag
        // is read like pw, so a new book needs its place settled here first.
        const std::size_t capacity = firstCapacity ? C::capacity : C::capacity2;
        const std::size_t usage = secondUsage ? C::usage2 : C::usage;
        const std::size_t otherCapacity = firstCapacity ? C::capacity2 : C::capacity;
        const std::size_t otherUsage = secondUsage ? C::usage : C::usage2;
        if (row[otherCapacity] != "-" || row[otherUsage] != "-") {
            out.push_back(rowText(r) + " fills a column its book leaves empty");
        }
        const bool seeText = book == "pw" && row[usage] == "See text" && row[capacity] == "-";
        // The comparison is true when exactly one of the two cells is "-". The counts in
        // kTechItems agree with the rule: 74 filled capacity cells leave 7 of the 81 filled usage
        // cells to pw, one of them "See text" in row 94; the other 6 and the 34 filled usage2
        // cells make the 40 filled capacity2 cells.
        if ((row[capacity] == "-") != (row[usage] == "-") && !seeText) {
            out.push_back(rowText(r) + " fills only half of its pair");
        }
    }
    return out;
}

// The one item sold at every level: its names end in "(Level N)", each row has level N,
// and numbers sort as text.
std::vector<std::string> levelSeriesBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    std::vector<std::string> numbers;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string name(table[r][C::name]);
        const auto open = name.rfind("(Level ");
        // Names outside the series are passed over, not reported. The search result is tested
        // first, so back() is not reached for an empty name.
        if (open == std::string::npos || name.back() != ')') {
            continue;
        }
        // The opening text is 7 characters long and the closing parenthesis one more, hence the 8.
        // In a name of 30 characters with the match at 20, the number is the 30 - 20 - 8 = 2
        // characters from 27.
        const std::string number = name.substr(open + 7, name.size() - open - 8);
        numbers.push_back(number);
        // Both sides are text, so the level has to be spelled exactly as it is in the name.
        if (table[r][C::level] != number || table[r][C::sourcebook] != "crb") {
            out.push_back(rowText(r, name) + " has level " + std::string(table[r][C::level]));
        }
    }
    // In text order "10" comes before "2", since the first character decides. Comparing whole
    // lists also catches a number that is missing or repeated, and a table without the series,
    // which leaves numbers empty.
    const std::vector<std::string> textOrder = {"1",  "10", "11", "12", "13", "14", "15", "16", "17", "18",
                                                "19", "2",  "20", "3",  "4",  "5",  "6",  "7",  "8",  "9"};
    if (numbers != textOrder) {
        out.push_back("the levelled names do not run 1, 10 to 19, 2, 20, 3 to 9");
    }
    return out;
}

// No cell but a name is as long as the longest name.
std::vector<std::string> lengthBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            // The 36 is the upper name length in the lengths of kTechItems, reached by "Tool Kit
            // (Profession (Fxprofession))" in row 147. Other cells may have 35 characters at most,
            // and if the longest name changes, both numbers have to follow.
            if (c != C::name && table[r][c].size() >= 36) {
                out.push_back(rowText(r, table[r][c]) + " in column " + std::to_string(c));
            }
        }
    }
    return out;
}

// In every column but name and cost the counts add up to 152, as hands does with 24 + 3 + 2 + 123,
// so a new row touches each of them. Spellings count as they stand: "4/round" in row 63 and "4 /
// round" in row 64 are two values. The range {86, 151} joins pw, aa and crb, where capacity and
// hands hold "-"; {0, 98} is all that comes before crb, the one block with areas. Level 19 has a
// single row, 125, which must therefore be the one from the levelled series.
const TableFigures kTechItems{
    .table = "techItems",
    .rows = 152,
    .cells = C::cells,
    .blocks = {{C::sourcebook,
                {{"DS5", 0, 0},
                 {"arm", 1, 6},
                 {"DS5", 7, 7},
                 {"arm", 8, 31},
                 {"DS5", 32, 32},
                 {"arm", 33, 34},
                 {"DS5", 35, 35},
                 {"arm", 36, 67},
                 {"DS5", 68, 68},
                 {"DS6", 69, 69},
                 {"arm", 70, 85},
                 {"pw", 86, 97},
                 {"aa", 98, 98},
                 {"crb", 99, 151}}}},
    .counts =
        {
            {C::bulk, "L", 94},
            {C::bulk, "1", 22},
            {C::bulk, "-", 16},
            {C::bulk, "2", 6},
            {C::bulk, "VARIES", 5, kArmBlock},
            {C::bulk, "4", 3},
            {C::bulk, "20", 2},
            {C::bulk, "3", 1},
            {C::bulk, "40", 1},
            {C::bulk, "0.25", 1, kCrbBlock},
            {C::bulk, "0.5", 1, kCrbBlock},
            {C::capacity, "20", 35},
            {C::capacity, "40", 18},
            {C::capacity, "100", 15},
            {C::capacity, "80", 3},
            {C::capacity, "50", 1},
            {C::capacity, "10", 1},
            {C::capacity, "varies", 1},
            {C::capacity, "-", 78},
            {C::capacity2, "12", 20},
            {C::capacity2, "20", 9},
            {C::capacity2, "10", 6},
            {C::capacity2, "40", 3},
            {C::capacity2, "80", 1},
            {C::capacity2, "5", 1},
            {C::capacity2, "-", 112},
            {C::usage2, "1/10 minute", 21},
            {C::usage2, "1/hour", 6},
            {C::usage2, "1/minute", 3},
            {C::usage2, "1/round", 2},
            {C::usage2, "1/use", 1},
            {C::usage2, "5", 1, kAaRow},
            {C::usage2, "-", 118},
            {C::cost, "re:\\d{1,3}(,\\d{3})+", 67, kArmAndPw},
            {C::cost, "re:[1-9]\\d{3,}", 29, kAaAndCrb},
            {C::hands, "1", 24},
            {C::hands, "2", 3},
            {C::hands, "varies", 2},
            {C::hands, "-", 123},
            {C::area, "-", 148},
            {C::area, "10-ft. radius", 1, kCrbBlock},
            {C::area, "50-ft. radius", 1, kCrbBlock},
            {C::area, "20-ft. cone", 1, kCrbBlock},
            {C::area, "100-ft. cone", 1, kCrbBlock},
            {C::level, "1", 33},
            {C::level, "2", 17},
            {C::level, "3", 10},
            {C::level, "4", 12},
            {C::level, "5", 10},
            {C::level, "6", 12},
            {C::level, "7", 6},
            {C::level, "8", 6},
            {C::level, "9", 7},
            {C::level, "10", 4},
            {C::level, "11", 4},
            {C::level, "12", 7},
            {C::level, "13", 4},
            {C::level, "14", 5},
            {C::level, "15", 2},
            {C::level, "16", 4},
            {C::level, "17", 2},
            {C::level, "18", 3},
            {C::level, "19", 1},
            {C::level, "20", 3},
            {C::sourcebook, "arm", 80},
            {C::sourcebook, "crb", 53},
            {C::sourcebook, "pw", 12},
            {C::sourcebook, "DS5", 5},
            {C::sourcebook, "DS6", 1},
            {C::sourcebook, "aa", 1},
            {C::sourcepage, "p.99", 80, kArmBlock},
            {C::sourcepage, "p.40", 5, kArmBlock},
            {C::sourcepage, "p.30", 1, kArmBlock},
            {C::sourcepage, "p.198", 11, kPwBlock},
            {C::sourcepage, "p.199", 1, kPwBlock},
            {C::sourcepage, "p.57", 1, kAaRow},
            {C::sourcepage, "p.218", 7, kCrbBlock},
            {C::sourcepage, "p.219", 1, kCrbBlock},
            {C::sourcepage, "p.220", 12, kCrbBlock},
            {C::sourcepage, "p.221", 33, kCrbBlock},
            {C::special, "Relic", 5},
            {C::special, "-", 147},
            {C::usage, "1 / hour", 23},
            {C::usage, "2 / hour", 5},
            {C::usage, "10 / hour", 1},
            {C::usage, "5 / round", 10},
            {C::usage, "1 / round", 6},
            {C::usage, "10 / round", 2},
            {C::usage, "8 / round", 1},
            {C::usage, "4 / round", 1},
            {C::usage, "1 / 10 min", 6},
            {C::usage, "1 / min", 5},
            {C::usage, "2 / min", 1},
            {C::usage, "10 / min", 1},
            {C::usage, "1 / use", 2},
            {C::usage, "10 / use", 1},
            {C::usage, "1 / day", 1},
            {C::usage, "1", 3},
            {C::usage, "2", 1},
            {C::usage, "varies", 9},
            {C::usage, "See text", 1, kPwBlock},
            {C::usage, "4/round", 1, kArmBlock},
            {C::usage, "-", 71},
        },
    .vocabularies =
        {
            // Sentence case with the variant after " - "; title case with it in parentheses.
            {C::name, {"re:[A-Z][^A-Z]*"}, kArmAndPw},
            {C::name, {"re:[A-Z][a-z]*( \\(?([A-Z][a-z]*|\\d+)\\)*)*"}, kAaAndCrb},
            {C::cost, {kGroupedNumber}, kArmAndPw},
            {C::cost, {kPlainNumber}, kAaAndCrb},
            {C::capacity, {"-"}, {86, 151}},
            {C::capacity2, {"-"}, kArmBlock},
            {C::usage2, {"-"}, kArmAndPw},
            {C::usage, {"-"}, kAaAndCrb},
            {C::hands, {"-"}, {86, 151}},
            {C::area, {"-"}, {0, 98}},
            {C::sourcepage, {"p.99", "p.40", "p.30"}, kArmBlock},
            {C::sourcepage, {"p.198", "p.199"}, kPwBlock},
            {C::sourcepage, {"p.218", "p.219", "p.220", "p.221"}, kCrbBlock},
        },
    .distinct = {{C::name, 152}, {C::level, 20}},
    .lengths = {{C::name, 6, 36}},
    .numbers = {{C::cost, 1, 815000}},
    .ascending =
        {
            {C::name, kArmBlock},
            {C::name, kPwBlock},
            {C::name, kCrbBlock},
            {C::name, kArmBlock, Collation::CaseBlind},
            {C::name, kPwBlock, Collation::CaseBlind},
            {C::name, kCrbBlock, Collation::CaseBlind},
        },
    .samples =
        {
            {0, {"Acclimation torc", "L", "50", "-", "-", "2,700", "-", "-", "5", "DS5", "p.40", "Relic", "1 / hour"}},
            {85, {"Zipstick", "-", "20", "-", "-", "10", "1", "-", "1", "arm", "p.99", "-", "1"}},
            {86, {"Antigravity belt", "L", "-", "20", "-", "6,500", "-", "-", "7", "pw", "p.198", "-", "1 / round"}},
            {99, {"Beacon", "1", "-", "10", "1/hour", "25", "-", "50-ft. radius", "1", "crb", "p.220", "-", "-"}},
        },
    .pinned =
        {
            {68, C::name, "Sovereign helm"},
            {68, C::cost, "14,975"},
            {68, C::level, "9"},
            {68, C::sourcepage, "p.40"},
            {68, C::special, "Relic"},
            {52, C::bulk, "VARIES"},
            {52, C::capacity, "varies"},
            {52, C::usage, "varies"},
            {63, C::usage, "4/round"},
            {64, C::usage, "4 / round"},
            {94, C::usage, "See text"},
            {94, C::capacity2, "-"},
            {98, C::usage2, "5"},
            {102, C::bulk, "0.5"},
            {140, C::bulk, "0.25"},
            {147, C::name, "Tool Kit (Profession (Fxprofession))"},
        },
    // The examples of the cost, rate and name forms; the values quoted at a row stand in the
    // samples and pins above.
    .quoted =
        {
            {C::cost, "6000", {}, C::sourcebook, "re:aa|crb"},
            {C::usage, "1 / 10 min"},
            {C::usage2, "1/10 minute"},
            {C::name, " - mk ", kArmAndPw, {}, {}, Within::Part},
        },
    .exactlyWhere =
        {
            {C::special, "Relic", C::sourcebook, "DS5"},
            {C::sourcepage, "p.40", C::sourcebook, "DS5"},
            {C::sourcepage, "p.99", C::sourcebook, "arm"},
            {C::sourcepage, "p.30", C::sourcebook, "DS6"},
            {C::sourcepage, "p.57", C::sourcebook, "aa"},
        },
    .rowsWhere = {{C::level, "19", {125}}},
    .rules =
        {
            {"capacity and usage pairs", pairBreaches},
            {"levelled series", levelSeriesBreaches},
            blanksOnlyBetweenWords(),
            {"cells shorter than the longest name", lengthBreaches},
        },
};

TEST(TechItemTable, MeetsItsFigures) { EXPECT_THAT(check(techItemsTable(), kTechItems), testing::IsEmpty()); }

}  // namespace
}  // namespace quellarion::catalogue
