/*
 * Keeps the expected contents of the small arms table as data and has check compare the built
 * table with them. Row ranges and pattern pieces come first and feed kSmallArms, and the first
 * test asks that check finds nothing to report. The second test covers what lies between rows:
 * where the oddly written names and cells stand relative to the rows around them. Row numbers tie
 * it together, so adding or removing a row means moving the ranges, blocks, samples, pinned cells
 * and the second test's literals in step.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;

// Both ends belong to a range: 0 to 3 is 4 rows, 4 to 34 is 31 and 35 to 177 is 143, and 4 + 31 +
// 143 gives the 178 rows of the table.
constexpr Rows kPwBlock{0, 3};
// The crb rows have their own forms, such as costs without commas and "-" for category and type.
// Rules on how a cell is written are therefore given range by range; one pattern for the whole
// table would let either form through in any row.
constexpr Rows kCrbBlock{4, 34};
// Runs over the DS5 and DS3 rows lying among the arm rows, because names ascend through the whole
// stretch and the same forms hold in it. Source pages differ, so that vocabulary is split into 35
// to 63, 66 to 76 and 81 to 177.
constexpr Rows kArmStretch{35, 177};
// Both rows have "relic" as their second property, and the count of 2 for the whole table leaves
// no other row carrying it.
constexpr Rows kDs5Rows{64, 65};
constexpr Rows kDs3Rows{77, 80};

// How many rows carry each property, case set aside: "Boost 1d6" and "boost 2d6" are both
// boost, "free hands (1)" is free hands.
const std::map<std::string, std::size_t> kPropertyRows = {
    {"unwieldy", 34},      {"analog", 20},      {"nonlethal", 14},  {"boost", 13},     {"line", 12},
    {"stun", 12},          {"antibiological", 9}, {"injection", 9}, {"living", 9},     {"integrated", 7},
    {"integrate", 1},      {"modal", 7},        {"free hands", 5},  {"gravitation", 4}, {"necrotic", 4},
    {"penetrating", 4},    {"shield", 4},       {"conceal", 3},     {"force", 3},      {"radioactive", 3},
    {"relic", 2},          {"bright", 1},       {"thought", 1},
};

// The outer group keeps the alternatives together, so that kArgument joined on behind applies to
// each effect and not to "push" alone. kSmallArms reads these strings during its own
// initialisation, which runs in written order within a file, so they must stay above it.
const std::string kEffect =
    "(burn|knockdown|arc|staggered|blind|injection|bleed|deafen|corrode|sicken|bind|pulse|stifle|wound|"
    "demoralize|irradiate|push)";
const std::string kArgument = R"(( (\d+d\d+|\d+|\(\d+ ft\.\)|dc \+\d+))?)";
// Small words after a capital first word; a model may be roman numerals or "10-notch".
const std::string kModel = R"(([a-z]+( [a-z]+)*|[IVX]+|\d+-[a-z]+|[A-Z]{2,}|[A-Z]-[a-z]+))";
// The optional tail admits further properties, so "Shield 2d6" and "Shield 2d6, unwieldy" both
// fit. Four Gravitation rows and four Shield rows make up the 8 rows whose damage is "-", and the
// same 8 are the ones of bulk "2".
const std::string kGravitationOrShield = R"(re:(Gravitation \(\d+ ft\.\)|Shield \d+d\d+)(, .*)?)";


// The values that describe the small arms and longarms, as written, each listed with the table
// that carries it, in the kind of row it is given for. The irregular cells and the sample rows
// are pinned at their rows instead, and the values a column is counted by stand in the counts.
const std::vector<Quoted> kQuoted = {
    inCrbRow(C::name, "Plasma Pistol - White Star"),
    {C::name, "Forked pistol - 10-notch"},
    {C::name, "Forked pistol - 6-notch"},
    {C::name, "Dragon pistol - wyrmling"},
    // The siblings of the misspelt and oddly joined names.
    quotedPart(C::name, "Cavitation pistol"),
    quotedPart(C::name, "Shadow pistol - "),
    quotedPart(C::name, "Sonic suppressor"),
    inCrbRow(C::capacity, "1 flare"),
    outsideCrb(C::capacity, "20 Petrol"),
    outsideCrb(C::capacity, "1 Shells"),
    inCrbRow(C::cost, "107500"),
    inCrbRow(C::cost, "715800"),
    outsideCrb(C::cost, "120"),
    outsideCrb(C::cost, "4,350"),
    outsideCrb(C::cost, "919,000"),
    {C::critical, "staggered"},
    {C::critical, "deafen"},
    {C::critical, "burn 1d4"},
    {C::critical, "arc 2d6"},
    {C::critical, "corrode 1d6"},
    {C::critical, "arc 2"},
    {C::critical, "push (5 ft.)"},
    {C::critical, "injection dc +2"},
    {C::critical, "bleed 1d6"},
    {C::critical, "bleed 2d6"},
    {C::damage, "3d8"},
    {C::special, "Gravitation (10 ft.)"},
    {C::special, "Shield 2d6, unwieldy"},
    quotedPart(C::special, "Shield 2d6"),
    inCrbRow(C::special, "boost 1d4"),
    quotedPart(C::special, "free hands (1)"),
    {C::special, "Integrated (2 slots)"},
    {C::special, "Integrated (1 slot)"},
    inCrbRow(C::special, "line, unwieldy"),
    outsideCrb(C::special, "Line, unwieldy"),
};

// For bulk, capacity, category, critical, source page and usage the whole-table counts add up to
// 178 (bulk: 166 + 8 + 4), so moving a cell from one listed value to another alters two counts. A
// count with a range is a share of the whole: "Uncategorized" is 19 in all, 4 in the pw block and
// 15 from row 35 on. Grouped costs come to 142 of the 143 rows in that stretch because "171,00" at
// row 49 is pinned instead.
const TableFigures kSmallArms{
    .table = "smallArms",
    .rows = 178,
    .cells = C::cells,
    .blocks = {{C::sourcebook,
                {{"pw", 0, 3},
                 {"crb", 4, 34},
                 {"arm", 35, 63},
                 {"DS5", 64, 65},
                 {"arm", 66, 76},
                 {"DS3", 77, 80},
                 {"arm", 81, 177}}}},
    .counts =
        {
            {C::bulk, "L", 166},
            {C::bulk, "2", 8},
            {C::bulk, "1", 4},
            {C::capacity, R"(re:\d+ charges)", 142},
            {C::capacity, R"(re:\d+ Darts)", 9},
            {C::capacity, R"(re:\d+ Shells)", 8},
            {C::capacity, R"(re:\d+ Petrol)", 7},
            {C::capacity, R"(re:\d+ rounds)", 4},
            {C::capacity, R"(re:\d+ Rounds)", 3},
            {C::capacity, R"(re:\d+ mini-rockets)", 3},
            {C::capacity, R"(re:\d+ petrol)", 1},
            {C::capacity, "1 flare", 1},
            {C::category, "-", 31},
            {C::category, "Flame", 25},
            {C::category, "Cryo", 20},
            {C::category, "Uncategorized", 19},
            {C::category, "Uncategorized", 4, kPwBlock},
            {C::category, "Uncategorized", 15, kArmStretch},
            {C::category, "Plasma", 16},
            {C::category, "Shock", 16},
            {C::category, "Sonic", 16},
            {C::category, "Laser", 13},
            {C::category, "Projectile", 13},
            {C::category, "Disintegrator", 7},
            {C::category, "Dimensional Disruption", 2},
            {C::category, "Cryo", 4, kDs3Rows},
            // Plain digits in the crb rows; elsewhere plain below 1,000 and grouped in threes
            // from 1,000 up, save the one malformed cost.
            {C::cost, R"(re:[1-9]\d*)", 31, kCrbBlock},
            {C::cost, R"(re:[1-9]\d{1,2}|[1-9]\d{0,2}(,\d{3})+)", 4, kPwBlock},
            {C::cost, R"(re:[1-9]\d{1,2}|[1-9]\d{0,2}(,\d{3})+)", 142, kArmStretch},
            {C::critical, "-", 43},
            {C::critical, "re:burn.*", 33},
            {C::critical, "re:knockdown.*", 12},
            {C::critical, "re:arc.*", 11},
            {C::critical, "re:staggered.*", 10},
            {C::critical, "re:blind.*", 9},
            {C::critical, "re:injection.*", 9},
            {C::critical, "re:bleed.*", 8},
            {C::critical, "re:deafen.*", 7},
            {C::critical, "re:corrode.*", 6},
            {C::critical, "re:sicken.*", 5},
            {C::critical, "re:bind.*", 4},
            {C::critical, "re:pulse.*", 4},
            {C::critical, "re:stifle.*", 4},
            {C::critical, "re:wound.*", 4},
            {C::critical, "re:demoralize.*", 3},
            {C::critical, "re:irradiate.*", 3},
            {C::critical, "re:push.*", 3},
            {C::damage, "-", 8},
            {C::special, R"(re:Gravitation \(\d+ ft\.\).*)", 4},
            {C::special, R"(re:Shield \d+d\d+.*)", 4},
            {C::damageType, "P", 4, kPwBlock},
            {C::damageType, "-", 174},
            {C::range, "40", 51},
            {C::range, "60", 44},
            {C::range, "30", 35},
            {C::sourcepage, "p.192", 4, kPwBlock},
            {C::sourcepage, "p.168", 31, kCrbBlock},
            {C::sourcepage, "p.13", 16},
            {C::sourcepage, "p.14", 45},
            {C::sourcepage, "p.15", 45},
            {C::sourcepage, "p.16", 31},
            {C::sourcepage, "p.39", 2, kDs5Rows},
            {C::sourcepage, "p.49", 4, kDs3Rows},
            {C::special, "-", 43},
            {C::special, R"(re:[A-Z][a-z]+, relic(, .*)?)", 2, kDs5Rows},
            {C::type, "Small Arms", 147},
            {C::usage, "1", 67},
            {C::usage, "4", 47},
            {C::usage, "2", 36},
            {C::usage, "8", 10},
            {C::usage, "5", 9},
            {C::usage, "10", 4},
            {C::usage, "20", 3},
            {C::usage, "6", 1},
            {C::usage, "16", 1},
            {C::hands, "onehanded", 178},
            // A model joined by " - " in all but 11 names and the one with a bare hyphen.
            {C::name, "re:.* - .*", 166},
        },
    .vocabularies =
        {
            {C::name, {R"(re:[A-Z][a-z]*( [A-Z][a-z]*)*( - [A-Z][a-z]*( [A-Z][a-z]*)*)?)"}, kCrbBlock},
            {C::name, {"re:[A-Z][a-z]+( [a-z]+)*( - " + kModel + ")?"}, kPwBlock},
            {C::name, {"re:[A-Z][a-z]+( [a-z]+)*(( - |-)" + kModel + ")?"}, kArmStretch},
            // Counts from 1 to 100; unit words in small letters in the crb rows, capitalised
            // elsewhere, "charges" aside.
            {C::capacity, {R"(re:([1-9]\d?|100) (charges|rounds|mini-rockets|petrol|flare))"}, kCrbBlock},
            {C::capacity, {R"(re:([1-9]\d?|100) (charges|Darts|Shells|Petrol|Rounds))"}, kPwBlock},
            {C::capacity, {R"(re:([1-9]\d?|100) (charges|Darts|Shells|Petrol|Rounds))"}, kArmStretch},
            {C::critical, {"-", "bleed ???", "re:" + kEffect + kArgument}},
            {C::damage, {"-", R"(re:([1-9]|1[01])d(3|4|6|8|10|12|20))"}},
            {C::damageType, {"P", "-"}},
            {C::level, {R"(re:[1-9]|1\d|20)"}},
            {C::range, {"10", "15", "20", "25", "30", "40", "50", "60", "80", "90", "100", "120"}},
            {C::sourcepage, {"p.13", "p.14", "p.15", "p.16"}, {35, 63}},
            {C::sourcepage, {"p.13", "p.14", "p.15", "p.16"}, {66, 76}},
            {C::sourcepage, {"p.13", "p.14", "p.15", "p.16"}, {81, 177}},
            {C::special, {"-", R"(re:[A-Za-z][^,]*(, [a-z][^,]*)*)"}},
            {C::type, {"-"}, kCrbBlock},
            {C::usage, {"1", "2", "4", "5", "6", "8", "10", "16", "20"}},
        },
    .distinct = {{C::name, 178}, {C::range, 12}},
    .lengths = {{C::name, 9, 34}},
    .numbers = {{C::cost, 90, 919000}},
    .ascending = {{C::name, kPwBlock}, {C::name, kCrbBlock}, {C::name, kArmStretch}},
    .samples =
        {
            {20,
             {"Plasma Pistol - White Star", "L", "100 charges", "-", "107500", "burn 2d8", "3d8", "-", "15", "30", "crb",
              "p.168", "line, unwieldy", "-", "20", "onehanded"}},
            {93,
             {"Handcannon - swagger", "L", "6 Shells", "Projectile", "4,350", "knockdown", "1d12", "-", "6", "40", "arm",
              "p.15", "Analog, free hands (1), unwieldy", "Small Arms", "1", "onehanded"}},
        },
    .pinned =
        {
            {46, C::name, "Cavitation psitol - vapor"},
            {49, C::cost, "171,00"},
            {49, C::level, "15"},
            {117, C::critical, "bleed ???"},
            {143, C::name, "Shadow pistol-umbral"},
            {153, C::special, "Integrate (1 slot)"},
            {156, C::name, "Sonic suppessor - whisper"},
        },
    // Both ends of the capacity counts, the dice counts and the die sizes.
    .occurs =
        {
            {C::capacity, "re:1 .*"},
            {C::capacity, "re:100 .*"},
            {C::damage, "re:1d.*"},
            {C::damage, "re:11d.*"},
            {C::damage, "re:.*d3"},
            {C::damage, "re:.*d20"},
        },
    .quoted = kQuoted,
    .exactlyWhere =
        {
            {C::category, "-", C::sourcebook, "crb"},
            {C::type, "-", C::sourcebook, "crb"},
            {C::category, "Dimensional Disruption", C::sourcebook, "DS5"},
            {C::damageType, "P", C::sourcebook, "pw"},
            {C::damage, "-", C::special, kGravitationOrShield},
            {C::bulk, "2", C::damage, "-"},
        },
    .rowsPerValue = {{C::level, levelTexts(), 7, 11}},
    // "40", "60" and "30" are the commonest ranges, in that order.
    .mostFrequent = {{C::range, {"40", "60", "30"}}},
    .rules =
        {
            propertyCounts(C::special, kPropertyRows, {"-"}),
            // The crb rows write every property in small letters; the others capitalise the first only.
            propertyCase(C::special, kCrbBlock),
        },
};

// The matcher prints what check returned when it is not empty, which a plain test of empty() would
// not.
TEST(SmallArmsTable, MeetsItsFigures) { EXPECT_THAT(check(smallArmsTable(), kSmallArms), testing::IsEmpty()); }

// The misspelt and oddly joined names keep their places among their correctly spelt siblings.
TEST(SmallArmsTable, OddNamesSitBesideTheirSiblings) {
    const ItemTable table = smallArmsTable();
    const auto nameAt = [&](std::size_t r) { return std::string(table.at(r)[C::name]); };
    // These three rows come just before "Cavitation psitol - vapor", pinned at row 46. After the
    // shared "Cavitation p" the siblings go on with "i" and the misspelt name with "s", so it
    // sorts behind them and the ascending rule still holds.
    for (std::size_t r = 43; r <= 45; ++r) {
        EXPECT_TRUE(nameAt(r).starts_with("Cavitation pistol - ")) << nameAt(r);
    }
    // Row 143 is pinned as "Shadow pistol-umbral". After "Shadow pistol" a space has character
    // code 32 and a hyphen 45, which puts the bare hyphen later.
    EXPECT_TRUE(nameAt(142).starts_with("Shadow pistol - ")) << "the bare hyphen sorts after \" - \"";
    // Here the misspelt name comes first: "Sonic suppessor" at row 156 has "e" where its siblings
    // have "r", so they follow it at 157 to 159.
    for (std::size_t r = 157; r <= 159; ++r) {
        EXPECT_TRUE(nameAt(r).starts_with("Sonic suppressor - ")) << nameAt(r);
    }
    std::size_t integrated = 0;
    for (std::size_t r = 150; r <= 156; ++r) {
        // Compares the whole cell, so neither "Integrate (1 slot)" at row 153 nor a list with a
        // further property adds to the count. Three of the seven rows must match exactly.
        integrated += table[r][C::special] == "Integrated (1 slot)" ? 1 : 0;
    }
    EXPECT_EQ(integrated, 3U) << "the rows around the misspelt property read \"Integrated (1 slot)\"";
    // Takes the part of the name before its first " - ". Without that separator find gives npos
    // and substr keeps the full name, which both neighbours would then have to begin with.
    const std::string bleedBase = nameAt(117).substr(0, nameAt(117).find(" - "));
    for (const std::size_t r : {116U, 118U}) {
        EXPECT_TRUE(nameAt(r).starts_with(bleedBase));
        EXPECT_THAT(std::string(table[r][C::critical]), testing::MatchesRegex("bleed [0-9]+d[0-9]+"));
    }
}

}  // namespace
}  // namespace quellarion::catalogue
