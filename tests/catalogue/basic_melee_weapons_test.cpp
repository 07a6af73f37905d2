/*
 * Checks the basic melee weapons table against two sets of figures. One set fixes the whole table:
 * row blocks per book, counts, allowed spellings, name order, a sample and two rule functions that
 * return what breaks them. The other counts how many rows carry each property of the special
 * column. Both go to check, which must return an empty list. The books spell names, costs and
 * criticals differently, so many patterns hold only for a range of rows, and the ranges at the top
 * must move with the table.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;

constexpr Rows kPw{0, 5};
constexpr Rows kAa{6, 9};
constexpr Rows kCrb{10, 36};
// Names climb through this block as a whole, so the DS3 rows 41 to 43 are sorted in among the arm
// rows and get no order of their own.
constexpr Rows kArmBlock{37, 99};  // the arm rows with the DS3 rows among them
constexpr Rows kDs3{41, 43};
// Row 11 holds "analog.operative", whose full stop the form in propertyBreaches refuses. The row
// is skipped there and its exact text pinned in kBasicMelee, so this number and the pin must
// change together if the row moves.
constexpr std::size_t kJoinedByAFullStop = 11;

// Every property of a special cell is a known word, alone or with a parenthesised argument,
// named once per row. The one cell joined by a full stop is pinned on its own.
std::vector<std::string> propertyBreaches(const ItemTable& table) {
    // The same 19 names are counted one by one in kBasicMeleeProperties. A new property needs an
    // entry in both places, or it is refused here or goes uncounted there.
    static const std::set<std::string> known = {
        "analog",     "operative", "powered", "block",  "conceal",  "thrown", "reach",
        "unwieldy",   "breakdown", "grapple", "integrated", "living", "nonlethal", "shells",
        "throttle",   "trip",      "archaic", "stun",   "tail"};
    // A capital may open the part, as "Analog" does in row 57. An argument follows after one blank
    // and can neither be empty nor hold parentheses itself: "powered (capacity 20-usage 1)"
    // matches.
    static const std::regex form(R"([A-Za-z][a-z]*( \([^()]+\))?)");
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        if (r == kJoinedByAFullStop) {
            continue;
        }
        std::set<std::string> seen;
        for (const std::string& part : propertiesOf(table[r][C::special])) {
            const std::string name = propertyName(part);
            // The order matters: insert runs only for a well-formed, known name, and its second is
            // false when the row has already named that property. Since seen holds names without
            // their arguments, "thrown" beside "thrown (20 ft.)" in one row counts as a repeat.
            if (!std::regex_match(part, form) || !known.contains(name) || !seen.insert(name).second) {
                out.push_back(rowText(r, part));
            }
        }
    }
    return out;
}

// The aa block is one weapon with four models: every name there shares row 6's base name.
std::vector<std::string> aaWeaponBreaches(const ItemTable& table) {
    // Index 9 is the last one read below, so a table of 9 rows or fewer has to stop here.
    if (table.size() <= kAa.last) {
        return {"the aa rows are missing"};
    }
    const std::string_view first = table[kAa.first][C::name];
    const std::size_t dash = first.find(" - ");
    if (dash == std::string_view::npos) {
        return {"row 6 names no model"};
    }
    std::vector<std::string> out;
    for (std::size_t r = kAa.first; r <= kAa.last; ++r) {
        // Taking dash + 3 characters keeps the whole " - " in the prefix. Without it a longer name
        // that merely begins alike would pass, as an invented "Swordstaff - heavy" would for the
        // base "Sword".
        if (!table[r][C::name].starts_with(first.substr(0, dash + 3))) {
            out.push_back(rowText(r, table[r][C::name]));
        }
    }
    return out;
}

// A pattern has to cover the whole cell: "6,300" fits, while "6300" and "0,500" do not. The crb
// rows write thousands without a comma, so their cost vocabulary has a pattern of its own.
const Match kGrouped = "re:[1-9]\\d{0,2}(,\\d{3})+";
const Match kBelowAThousand = "re:0|[1-9]\\d{0,2}";
// After the first word, each further one is a lone hyphen or opens with a capital. "Sword cane -
// advanced" therefore fails here but fits kOtherName.
const Match kCrbName = "re:[A-Z]\\S*( (-|[A-Z]\\S*))*";
// Behind the first word only lower-case words, lone hyphens and numerals made of I, V and X pass;
// a digit or a hyphen inside a word is refused.
const Match kOtherName = "re:[A-Z][a-z]*( (-|[a-z]+|[IVX]+))*";
// Just one capital is allowed, at the very start, so "Analog, Thrown" would fail on its second
// property.
const Match kOtherSpecial = "re:[A-Z][^A-Z]*";

// The values given as examples of the columns, each in the kind of row it is given for.
const std::vector<Quoted> kQuoted = {
    {C::name, "Sword cane - advanced", {}, C::sourcebook, kOtherBook},
    // The ends of the small bleeds of the pw and arm rows, and the four capitalised aa bleeds.
    {C::critical, "bleed 1d3", {}, C::sourcebook, "re:pw|arm"},
    {C::critical, "bleed 3d8", {}, C::sourcebook, "re:pw|arm"},
    {C::critical, "Bleed 1d4", {}, C::sourcebook, "aa"},
    {C::critical, "Bleed 1d6", {}, C::sourcebook, "aa"},
    {C::critical, "Bleed 2d6", {}, C::sourcebook, "aa"},
    {C::critical, "Bleed 5d6", {}, C::sourcebook, "aa"},
    {C::special, "powered (capacity 20-usage 1)", {}, {}, {}, Within::Part},
    {C::special, "thrown (20 ft.)", {}, {}, {}, Within::Part},
};

// Several groups of counts share out all 100 rows, so changing one cell usually moves two numbers.
// Cost splits into 67 grouped, 20 plain thousands in crb and 13 below a thousand, the last
// including the single "0" of row 16. The 31 rows without category or type are the 4 aa and 27 crb
// rows. Level 0 occurs once, which leaves 99 rows to spread over levels 1 to 20. Entries must keep
// the order in which TableFigures declares its fields, as C++ demands of designated initialisers.
const TableFigures kBasicMelee{
    .table = "basicMeleeWeapons",
    .rows = 100,
    .cells = C::cells,
    .blocks = {{C::sourcebook,
                {{"pw", 0, 5}, {"aa", 6, 9}, {"crb", 10, 36}, {"arm", 37, 40}, {"DS3", 41, 43}, {"arm", 44, 99}}}},
    .counts =
        {
            {C::name, "re:(?!.* - ).*", 7},
            {C::name, "re:.* - .* - .*", 0},
            {C::name, "re:Chitin blade - .*", 1, {37, 37}},
            {C::name, "re:Chitinblade - .*", 3, {38, 40}},
            {C::name, "re:Retracable spike - .*", 1, {74, 74}},
            {C::name, "re:Retractable spike - .*", 3, {75, 77}},

            {C::bulk, "L", 63},
            {C::bulk, "1", 37},
            {C::capacity, "-", 100},
            {C::category, "Uncategorized", 69},
            {C::category, "-", 31},

            {C::cost, kGrouped, 67},
            {C::cost, "re:[1-9]\\d{3,}", 20, kCrb},
            {C::cost, kBelowAThousand, 13},
            {C::cost, "0", 1},

            {C::critical, "-", 65},
            {C::critical, "re:bleed \\d+d\\d+", 13},
            {C::critical, "re:Bleed \\d+d\\d+", 4, kAa},
            {C::critical, "knockdown", 8},
            {C::critical, "injection dc +2", 5},
            {C::critical, "bind", 4},
            {C::critical, "staggered", 1},

            {C::damage, "1d4", 11},
            {C::damage, "1d6", 11},
            {C::damageType, "P", 6, kPw},
            {C::damageType, "-", 94},

            {C::level, "0", 1},
            {C::range, "-", 100},

            {C::sourcepage, "p.192", 6, kPw},
            {C::sourcepage, "p.31", 4, kAa},
            {C::sourcepage, "p.168", 27, kCrb},
            {C::sourcepage, "p.49", 3, kDs3},
            {C::sourcepage, "p.8", 28},
            {C::sourcepage, "p.9", 32},

            {C::special, "-", 0},
            {C::special, "analog.operative", 1},
            // No property list runs past six properties.
            {C::special, "re:[^,]+(, [^,]+){6,}", 0},
            {C::special, property("thrown", " \\(20 ft\\.\\)"), 5},
            // Every powered weapon holds 20 or 40 charges and uses 1 or 2 a strike.
            {C::special, property("powered", " \\(capacity (20|40)-usage (1|2)\\)"), 18},

            {C::type, "Basic Melee", 69},
            {C::type, "-", 31},
            {C::usage, "-", 100},
            {C::hands, "onehanded", 60},
            {C::hands, "twohanded", 40},
        },
    .vocabularies =
        {
            // crb names capitalise every word; the others only the first, roman numerals aside.
            {C::name, {kCrbName}, kCrb},
            {C::name, {kOtherName}, kPw},
            {C::name, {kOtherName}, kAa},
            {C::name, {kOtherName}, kArmBlock},

            {C::cost, {"re:0|[1-9]\\d*"}, kCrb},
            {C::cost, {kBelowAThousand, kGrouped}, kPw},
            {C::cost, {kBelowAThousand, kGrouped}, kAa},
            {C::cost, {kBelowAThousand, kGrouped}, kArmBlock},

            {C::critical,
             {"-", "knockdown", "injection dc +2", "bind", "staggered", "re:bleed \\d+d\\d+", "re:Bleed \\d+d\\d+"}},
            {C::critical, {"Bleed 1d4", "Bleed 1d6", "Bleed 2d6", "Bleed 5d6"}, kAa},
            // Bleeding is written small in the pw and arm rows and never in the crb rows.
            {C::critical, {"-", "knockdown", "injection dc +2", "bind", "staggered"}, kCrb},
            {C::critical,
             {"-", "knockdown", "injection dc +2", "bind", "staggered",
              "re:bleed (1d3|1d4|1d6|1d8|2d4|2d6|2d8|3d4|3d6|3d8)"},
             kPw},
            {C::critical,
             {"-", "knockdown", "injection dc +2", "bind", "staggered",
              "re:bleed (1d3|1d4|1d6|1d8|2d4|2d6|2d8|3d4|3d6|3d8)"},
             kArmBlock},

            {C::damage, {"re:([1-9]|1[0-5])d(2|4|6|8|10|12)"}},
            {C::level, {"re:[0-9]|1\\d|20"}},
            {C::sourcepage, {"p.192", "p.31", "p.168", "p.8", "p.9", "p.49"}},

            {C::special, {"re:[^A-Z]*"}, kCrb},
            {C::special, {kOtherSpecial}, kPw},
            {C::special, {kOtherSpecial}, kAa},
            {C::special, {kOtherSpecial}, kArmBlock},
        },
    .distinct = {{C::name, 100},
                 {C::critical, 17},
                 {C::damage, 42},
                 {C::level, 21},
                 {C::special, 27}},
    .lengths = {{C::name, 4, 30}, {C::special, 6, 53}},
    .numbers = {{C::cost, 0, 919000}},
    .ascending = {{C::name, kPw},
                  {C::name, kAa, Collation::CharacterCode, {7}},
                  {C::name, kCrb},
                  {C::name, kArmBlock},
                  {C::name, kPw, Collation::CaseBlind},
                  {C::name, kAa, Collation::CaseBlind, {7}},
                  {C::name, kCrb, Collation::CaseBlind},
                  {C::name, kArmBlock, Collation::CaseBlind}},
    .samples = {{57,
                 {"Hook knife", "L", "-", "Uncategorized", "6,300", "bleed 1d6", "1d8", "-", "7", "-", "arm", "p.8",
                  "Analog", "Basic Melee", "-", "onehanded"}}},
    .pinned = {{6, C::level, "2"},
               {7, C::level, "7"},
               {8, C::level, "12"},
               {9, C::level, "17"},
               {11, C::special, "analog.operative"},
               {16, C::cost, "0"},
               {16, C::level, "0"}},
    .occurs = {{C::damage, "re:1d\\d+"},
               {C::damage, "re:15d\\d+"},
               {C::damage, "re:\\d+d2"},
               {C::damage, "re:\\d+d4"},
               {C::damage, "re:\\d+d6"},
               {C::damage, "re:\\d+d8"},
               {C::damage, "re:\\d+d10"},
               {C::damage, "re:\\d+d12"}},
    .quoted = kQuoted,
    .exactlyWhere = {{C::category, "-", C::sourcebook, "re:aa|crb"},
                     {C::type, "-", C::sourcebook, "re:aa|crb"},
                     {C::damageType, "P", C::sourcebook, "pw"},
                     {C::sourcepage, "re:p\\.(8|9)", C::sourcebook, "arm"}},
    .rowsWhere = {{C::level, "0", {16}}},
    // Every level from 1 to 20 has 4 to 7 rows.
    .rowsPerValue = {{C::level, levelTexts(), 4, 7}},
    // "1d4" and "1d6" are the most frequent damage dice; every other value stays below them.
    .mostFrequent = {{C::damage, {"1d4", "1d6"}}},
    .rules = {{"aa weapon", aaWeaponBreaches}, {"properties", propertyBreaches}},
};

// The properties of the special column, counted by the rows that carry them.
const TableFigures kBasicMeleeProperties{
    .table = "basicMeleeWeapons special",
    .counts = {{C::special, property("analog"), 73},    {C::special, property("operative"), 30},
               {C::special, property("powered"), 18},   {C::special, property("block"), 12},
               {C::special, property("conceal"), 12},   {C::special, property("thrown"), 10},
               {C::special, property("reach"), 8},      {C::special, property("unwieldy"), 5},
               {C::special, property("breakdown"), 4},  {C::special, property("grapple"), 4},
               {C::special, property("integrated"), 4}, {C::special, property("living"), 4},
               {C::special, property("nonlethal"), 4},  {C::special, property("shells"), 4},
               {C::special, property("throttle"), 4},   {C::special, property("trip"), 3},
               {C::special, property("archaic"), 1},    {C::special, property("stun"), 1},
               {C::special, property("tail"), 1}},
};

TEST(BasicMeleeTable, MeetsItsFigures) {
    EXPECT_THAT(check(basicMeleeWeaponsTable(), kBasicMelee), testing::IsEmpty());
}

// A weapon counts once under each property it carries, so these counts add up to far more than 100
// and their sum proves nothing. Two of them tie in with kBasicMelee: all 18 powered rows fit its
// capacity and usage form, while 5 of the 10 thrown rows have the 20 ft. argument.
TEST(BasicMeleeTable, SpecialPropertiesMeetTheirCounts) {
    EXPECT_THAT(check(basicMeleeWeaponsTable(), kBasicMeleeProperties), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
