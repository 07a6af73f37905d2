/*
 * Holds two tables, the weapon accessories and the fusion seals, to figures written down as data:
 * row counts, blocks of rows per book, value counts, allowed texts, sort order and sample rows.
 * Each TableFigures object describes one table, and the test passes it with the real table to
 * check, which must come back with an empty result. What the data fields can't express, such as
 * the sizes of the descriptions, is done by functions listed under rules, which return one text
 * per breach. Row numbers start at 0 and both ends of a range are included.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;
using F = FusionRow;

// ---- weaponsAccessories ----

// The values quoted for the accessories.
const std::vector<Quoted> kAccessoryQuotes = {
    {C::name, "Bayonet bracket - heavy"}, {C::name, "Gunner harness - heavy"}, {C::name, "Rangefinder"},
    {C::bulk, "-"}, {C::bulk, "L"}, {C::bulk, "2"}, {C::bulk, "1"},
    {C::capacity, "20"}, {C::cost, "150"}, {C::cost, "37,500"},
    {C::level, "1"}, {C::level, "2"}, {C::level, "3"}, {C::level, "4"}, {C::level, "5"},
    {C::level, "6"}, {C::level, "7"}, {C::level, "9"}, {C::level, "12"},
    {C::usage, "1/hour"}, {C::usage, "1/minute"}, {C::sourcebook, "arm"}, {C::sourcepage, "p.59"},
};

// The counts of a column add up to the 27 rows, so an added or changed row usually alters several
// figures at once. Bulk gives 17 + 7 + 2 + 1 = 27, and capacity 7 + 20 = 27. The seven rows with
// capacity "20" are tied to the usage texts by exactlyWhere, which agrees with the 6 hourly and 1
// per-minute rows counted above it. Costs are stored with a comma, as in "37,500", but their
// numeric limits are written without one.
const TableFigures kAccessories{
    .table = "weaponsAccessories",
    .rows = 27,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"arm", 0, 26}}}, {C::sourcepage, {{"p.59", 0, 26}}}},
    .counts = join<Count>(
        {
            {C::bulk, "-", 17},
            {C::bulk, "L", 7},
            {C::bulk, "2", 2},
            {C::bulk, "1", 1},
            {C::capacity, "20", 7},
            {C::capacity, "-", 20},
            {C::usage, "1/hour", 6},
            {C::usage, "1/minute", 1},
            {C::usage, "-", 20},
            {C::level, "1", 6},
            {C::level, "2", 5},
            {C::level, "3", 4},
            {C::level, "4", 2},
            {C::level, "5", 1},
            {C::level, "6", 3},
            {C::level, "7", 3},
            {C::level, "9", 2},
            {C::level, "12", 1},
        },
        placeholders({C::category, C::critical, C::damage, C::damageType, C::range, C::special, C::type, C::hands},
                     27)),
    // Sentence case: a capital first letter only, often a kind, a dash and a variant.
    .vocabularies = {{C::name, {"re:[A-Z][a-z]+( [a-z]+)*( - [a-z]+)?"}}, {C::cost, {kGroupedCost}}},
    .distinct = {{C::name, 27}},
    .lengths = {{C::name, 8, 27}},
    .numbers = {{C::cost, 150, 37500}},
    .ascending = {{C::name, {}}, {C::name, {}, Collation::CaseBlind}},
    .samples =
        {
            {0,
             {"Bayonet bracket - heavy", "-", "-", "-", "300", "-", "-", "-", "1", "-", "arm", "p.59", "-", "-", "-", "-"}},
            {11,
             {"Gunner harness - heavy", "2", "-", "-", "5,600", "-", "-", "-", "7", "-", "arm", "p.59", "-", "-", "-", "-"}},
            {15, {"Rangefinder", "-", "20", "-", "325", "-", "-", "-", "1", "-", "arm", "p.59", "-", "-", "1/hour", "-"}},
        },
    .quoted = kAccessoryQuotes,
    .exactlyWhere = {{C::capacity, "20", C::usage, "re:1/(hour|minute)"}},
    .rules = {blanksOnlyBetweenWords()},
};

// ---- fusionSeals ----

constexpr Rows kPwFusions{0, 9};
// Rows 11 to 46 are 36 rows, the same number as the "crb" count below. Row 10, the single "aa"
// row, belongs to none of the three named ranges, so checks on it spell out {10, 10}.
constexpr Rows kCrbFusions{11, 46};
constexpr Rows kArmStretch{47, 84};  // the arm rows with the DS1, DS2 and DS5 rows among them

// A lone dash stands for no description. An empty cell would count as described, with length 0,
// and would then break the lower limits in descriptionSizeBreaches.
bool isDescribed(std::string_view cell) { return cell != "-"; }

// Words are whatever whitespace separates, so punctuation stays attached and a leading or doubled
// blank adds nothing: " deals 10 ft. (burst)" gives 4. That matters here because 31 of the
// descriptions begin with a blank. Empty text gives 0.
std::size_t wordsIn(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::size_t words = 0;
    for (std::string word; in >> word;) {
        ++words;
    }
    return words;
}

// The 36 descriptions run from 276 to 1,194 characters and from 40 to 227 words, both ends held.
std::vector<std::string> descriptionSizeBreaches(const ItemTable& table) {
    std::vector<std::size_t> lengths;
    std::vector<std::size_t> words;
    for (const ItemRow& row : table) {
        if (isDescribed(row[F::description])) {
            // The length is the size of the stored cell, so a leading or trailing blank counts
            // towards it, although it doesn't affect the word count taken next.
            lengths.push_back(row[F::description].size());
            words.push_back(wordsIn(row[F::description]));
        }
    }
    std::vector<std::string> out;
    // Both ends must be met exactly, not merely respected: a shortest description of 280
    // characters is reported although it lies between 276 and 1,194. With no descriptions at all,
    // minmax_element returns the end iterator twice, so that test has to come before either
    // iterator is read. The lambda appends to out, which is why out is declared first.
    const auto span = [&](const std::vector<std::size_t>& v, std::size_t low, std::size_t high, const char* what) {
        const auto [min, max] = std::minmax_element(v.begin(), v.end());
        if (min == v.end() || *min != low || *max != high) {
            out.push_back(std::string(what) + " outside " + std::to_string(low) + "-" + std::to_string(high));
        }
    };
    span(lengths, 276, 1194, "lengths");
    span(words, 40, 227, "word counts");
    return out;
}

// "Anarchic" carries a description of 320 characters.
std::vector<std::string> anarchicBreaches(const ItemTable& table) {
    // The size test comes first because row 11 exists only in a table of at least 12 rows; a
    // shorter table is reported with the same message instead of being read past its end.
    if (table.size() <= 11 || table[11][F::description].size() != 320) {
        return {"row 11 has no description of 320 characters"};
    }
    return {};
}

// The "re:" prefix marks a pattern, and the pattern has to cover the whole cell. A single
// character outside this set, such as an apostrophe or a colon, makes a description fail. The
// hyphen stands last in the brackets so that it means itself and not a range.
const Match kProse = "re:[A-Za-z0-9 (),./+-]+";

// The values quoted for the fusions; each page with the book it belongs to.
const std::vector<Quoted> kFusionQuotes = {
    {F::name, "Apprehending", kPwFusions}, {F::name, "Anarchic", kCrbFusions}, {F::name, "Anchoring", kCrbFusions},
    {F::name, "Beneficient", {}, F::sourcebook, "arm"}, {F::name, "Temporal disruption", {}, F::sourcebook, "DS5"},
    {F::bulk, "-"}, {F::description, "-"}, {F::level, "1"}, {F::level, "10"},
    {F::sourcebook, "crb"}, {F::sourcebook, "arm"}, {F::sourcebook, "pw"}, {F::sourcebook, "DS1"},
    {F::sourcebook, "DS5"}, {F::sourcebook, "DS2"}, {F::sourcebook, "aa"},
    {F::sourcepage, "p.191", {}, F::sourcebook, "crb"}, {F::sourcepage, "p.62", {}, F::sourcebook, "arm"},
    {F::sourcepage, "p.194", {}, F::sourcebook, "pw"}, {F::sourcepage, "p.195", {}, F::sourcebook, "pw"},
    {F::sourcepage, "p.50", {}, F::sourcebook, "DS1"}, {F::sourcepage, "p.39", {}, F::sourcebook, "DS5"},
    {F::sourcepage, "p.53", {}, F::sourcebook, "DS2"}, {F::sourcepage, "p.67", {}, F::sourcebook, "aa"},
};

// Several figures describe the same rows from different sides and have to be changed together. The
// 85 rows less 49 dashes leave 36 descriptions: 35 in the crb range, where one row has a dash, and
// one in row 10. Those 36 split into 35 + 1 by opening letter and into 34 + 1 + 1 by ending. Row
// 11 is pinned cell by cell rather than given as a sample, since its long description is checked
// by size in anarchicBreaches.
const TableFigures kFusions{
    .table = "fusionSeals",
    .rows = 85,
    .cells = F::cells,
    .blocks = {{F::sourcebook,
                {{"pw", 0, 9},
                 {"aa", 10, 10},
                 {"crb", 11, 46},
                 {"arm", 47, 54},
                 {"DS1", 55, 55},
                 {"arm", 56, 60},
                 {"DS1", 61, 61},
                 {"arm", 62, 65},
                 {"DS1", 66, 66},
                 {"arm", 67, 71},
                 {"DS2", 72, 72},
                 {"arm", 73, 76},
                 {"DS1", 77, 77},
                 {"arm", 78, 80},
                 {"DS5", 81, 82},
                 {"arm", 83, 84}}}},
    .counts =
        {
            {F::name, "re:[A-Z]\\S*", 79},
            {F::name, "re:[A-Z]\\S* \\S+", 6},
            {F::bulk, "-", 85},
            {F::description, "-", 49},
            {F::description, "-", 1, kCrbFusions},
            {F::description, "-", 0, {10, 10}},
            // Leading blanks, the letter that opens the text, and how it ends.
            {F::description, "re: [^ ].*", 31},
            {F::description, "re: ?[a-z].*", 35},
            {F::description, "re: ?[A-Z].*", 1},
            {F::description, "re:.+\\.", 34},
            {F::description, "re:.+\\. ", 1},
            {F::description, "re:.+[^. ]", 1},
            {F::description, "re:.*  .*", 0},
            {F::description, "re:.*Quellarion.*", 1, {10, 10}},
            {F::description, "re:.*Quellarion.*Quellarion.*", 0},
            {F::level, "1", 14},
            {F::level, "2", 14},
            {F::level, "3", 10},
            {F::level, "4", 5},
            {F::level, "5", 16},
            {F::level, "6", 9},
            {F::level, "7", 4},
            {F::level, "8", 5},
            {F::level, "9", 5},
            {F::level, "10", 3},
            {F::sourcebook, "crb", 36},
            {F::sourcebook, "arm", 31},
            {F::sourcebook, "pw", 10},
            {F::sourcebook, "DS1", 4},
            {F::sourcebook, "DS5", 2},
            {F::sourcebook, "DS2", 1},
            {F::sourcebook, "aa", 1},
            {F::sourcepage, "p.194", 3, kPwFusions},
            {F::sourcepage, "p.195", 7, kPwFusions},
        },
    .vocabularies =
        {
            // Names are one word, or two joined by one blank.
            {F::name, {"re:\\S+( \\S+)?"}},
            {F::level, {"re:[1-9]|10"}},
            {F::description, {"-"}, kPwFusions},
            {F::description, {"-"}, kArmStretch},
            {F::description, {"-", kProse}},
        },
    .distinct = {{F::name, 85}},
    .lengths = {{F::name, 4, 22}},
    .ascending = {{F::name, kPwFusions}, {F::name, kCrbFusions}, {F::name, kArmStretch}},
    .samples =
        {
            {0, {"Apprehending", "-", "-", "5", "pw", "p.194"}},
            {81, {"Temporal disruption", "-", "-", "8", "DS5", "p.39"}},
        },
    .pinned =
        {
            {11, F::name, "Anarchic"},
            {11, F::bulk, "-"},
            {11, F::level, "2"},
            {11, F::sourcebook, "crb"},
            {11, F::sourcepage, "p.191"},
            {12, F::name, "Anchoring"},
            {12, F::description, "-"},
            {49, F::name, "Beneficient"},
            {49, F::sourcebook, "arm"},
        },
    .quoted = kFusionQuotes,
    .exactlyWhere =
        {
            {F::sourcepage, "p.191", F::sourcebook, "crb"},
            {F::sourcepage, "p.62", F::sourcebook, "arm"},
            {F::sourcepage, "re:p\\.19[45]", F::sourcebook, "pw"},
            {F::sourcepage, "p.50", F::sourcebook, "DS1"},
            {F::sourcepage, "p.39", F::sourcebook, "DS5"},
            {F::sourcepage, "p.53", F::sourcebook, "DS2"},
            {F::sourcepage, "p.67", F::sourcebook, "aa"},
        },
    .rules =
        {
            {"description sizes", descriptionSizeBreaches},
            {"the Anarchic description", anarchicBreaches},
        },
};

// An EXPECT for each table lets the second one be checked even when the first has failed, and
// IsEmpty prints the entries that were returned, so one run shows the breaches of both.
TEST(AccessoryAndFusionTables, MeetTheirFigures) {
    EXPECT_THAT(check(weaponsAccessoriesTable(), kAccessories), testing::IsEmpty());
    EXPECT_THAT(check(fusionSealsTable(), kFusions), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
