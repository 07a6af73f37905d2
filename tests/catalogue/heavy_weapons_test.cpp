/*
 * Checks the heavy weapons table of 187 rows against one large set of figures. The rows fall into
 * blocks by sourcebook, and since the blocks differ in letter case, number style and explode
 * distances, most patterns are applied block by block. Rule functions cover what spans several
 * cells or rows, returning breach texts that check is expected to hand back as an empty list.
 * Lists used by more than one figure are defined once, above the figures, because the constants
 * are built in the order they stand.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;

constexpr Rows kPw{0, 7};
constexpr Rows kAa{8, 11};
// The pw and aa rows are neighbours and mostly share a style, so one range serves both. It cannot
// be merged with kArmStretch, which has the same style, because the crb rows lie between them.
constexpr Rows kPwAndAa{0, 11};
constexpr Rows kCrb{12, 61};
// The blocks hold 8, 4, 50 and 125 rows, 187 together, so moving one limit means moving its
// neighbour.
constexpr Rows kArmStretch{62, 186};  // the arm rows with the DS3 rows among them
constexpr Rows kDs3{129, 131};

// Each special property is a word or two with an optional argument. An explode distance is a
// bare number in the pw rows and carries "ft." everywhere else.
std::vector<std::string> specialFormBreaches(const ItemTable& table) {
    // The optional second word is in small letters and the argument is dice, a number or a
    // bracketed text: "First arc 1d6" splits into "First arc" and "1d6", "integrated (2 slots)"
    // into "integrated" and "(2 slots)".
    static const std::regex property(R"(([A-Za-z-]+(?: [a-z-]+)?)(?: (\d+d\d+|\d+|\([^)]*\)))?)");
    // Row 5 has this form, with "explode (5)".
    static const std::regex bareExplode(R"([Ee]xplode \(\d+\))");
    static const std::regex feetExplode(R"([Ee]xplode \(\d+ ft\.\))");
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string_view cell = table[r][C::special];
        // A dash means that the weapon has no properties. Row 29 is the one such row, fixed by a
        // pin and by a count of 1.
        if (cell == "-") {
            continue;
        }
        bool wellFormed = true;
        for (const std::string& p : propertiesOf(cell)) {
            // Once false, the flag stays false, so a cell with several bad properties is still
            // reported once, with its full text.
            wellFormed = wellFormed && std::regex_match(p, property);
            // Calling rfind with position 0 tests for a prefix without searching the rest of the
            // string.
            if (p.rfind("explode", 0) == 0 || p.rfind("Explode", 0) == 0) {
                // The general pattern accepts any bracketed text, so only this second test tells
                // the two styles apart: "explode (5)" passes in row 5 and would fail in row 42,
                // where "explode (5 ft.)" is required.
                wellFormed = wellFormed && std::regex_match(p, inRows(r, kPw) ? bareExplode : feetExplode);
            }
        }
        if (!wellFormed) {
            out.push_back(rowText(r, cell));
        }
    }
    return out;
}

// How many rows carry each special property, letter case and argument set aside.
const std::map<std::string, std::size_t> kPropertyRows = {
    {"unwieldy", 119},     {"blast", 33},       {"line", 31},          {"explode", 25},      {"automatic", 22},
    {"boost", 16},         {"penetrating", 16}, {"analog", 15},        {"living", 9},        {"nonlethal", 6},
    {"antibiological", 5}, {"integrated", 5},   {"mind-affecting", 5}, {"wide line", 5},     {"bright", 4},
    {"cluster", 4},        {"entangle", 4},     {"first arc", 4},      {"flexible line", 4}, {"lockdown", 4},
    {"mine", 4},           {"shape", 4},        {"aurora", 3},         {"necrotic", 3},      {"radioactive", 3},
    {"stun", 2},
};

// The crb names capitalise every word and every hyphen-joined part; the others capitalise only
// their first letter, save the roman numerals of the psychic-wave cannons.
const std::string kCrbWord = R"(([A-Z][a-z]*(-[A-Z][a-z]*)*|-))";
// The lone hyphen is one of the words, which lets "Reaction Cannon - Heavy" through; "Reaction
// cannon - heavy" would fail.
const Match kCrbName = "re:" + kCrbWord + "( " + kCrbWord + ")*";
// After the first letter anything but a capital is allowed, including digits, blanks and hyphens.
const Match kFirstCapitalOnly = "re:[A-Z][^A-Z]*";
// The numerals are capitals, so kFirstCapitalOnly refuses "Psychic-wave cannon IV" and these five
// names need a pattern of their own.
const Match kNumberedCannon = "re:Psychic-wave cannon (I|II|III|IV|V)";

// Row 107's five sibling models lie at 120 to 150.
std::vector<std::string> siblingRangeBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    // Row 107 is the one row with range 1500, which is pinned there and counted once. If rows are
    // inserted before it, the number has to change here, in the loop and in the pin.
    const std::string_view odd = table.at(107)[C::name];
    // The base keeps the separator: a name such as "Minelayer - merc" would give "Minelayer - ",
    // so a longer word that merely starts the same way is not taken for a sibling.
    const std::string_view base = odd.substr(0, odd.find(" - ") + 3);
    std::size_t siblings = 0;
    for (std::size_t r = 0; r < table.size(); ++r) {
        if (r == 107 || table[r][C::name].substr(0, base.size()) != base) {
            continue;
        }
        ++siblings;
        // std::stoi throws when a cell does not start with a number, so this relies on the range
        // column holding digits, as kRanges demands.
        const int range = std::stoi(std::string(table[r][C::range]));
        if (range < 120 || range > 150) {
            out.push_back("sibling " + rowText(r, table[r][C::range]));
        }
    }
    // Without this count the rule would pass when no sibling is found at all, for instance after a
    // change to the name of row 107.
    if (siblings != 5) {
        out.push_back("row 107 has " + std::to_string(siblings) + " sibling models");
    }
    return out;
}

// Capacity counts run from 1 to 100, both ends held.
std::vector<std::string> capacityCountBreaches(const ItemTable& table) {
    std::set<int> counts;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string cell(table[r][C::capacity]);
        // Only the leading digits are read, so "40 charges" gives 40 and the unit word is left to
        // the capacity patterns.
        const int count = std::stoi(cell);
        counts.insert(count);
        if (count < 1 || count > 100) {
            // The first count out of bounds ends the rule, so at most one row is reported per run.
            return {rowText(r, cell)};
        }
    }
    // The bounds test alone would also pass a table running from 2 to 90; this one makes sure that
    // both limits are really reached.
    if (!counts.contains(1) || !counts.contains(100)) {
        return {"the counts do not reach from 1 to 100"};
    }
    return {};
}

// The list works in two directions: as a vocabulary it forbids any other range, and through
// heldValues it requires each of these to appear. Both uses read it while kHeavyWeapons is built,
// so it stays above.
const std::vector<Match> kRanges = {"15", "20", "25",  "30",  "40",  "45",  "50",  "60",  "70",  "75",
                                    "80", "90", "100", "110", "120", "130", "140", "150", "1500"};

// Every range of the list is held, and the dice run from one die to fifteen.
std::vector<Occurs> heldValues() {
    // The damage vocabulary permits 1 to 15 dice but would not notice an end that is unused. These
    // two entries demand both; row 5 with "1d6" holds the lower one.
    std::vector<Occurs> out = {{C::damage, "re:1d\\d+"}, {C::damage, "re:15d\\d+"}};
    for (const Match& range : kRanges) {
        out.push_back({C::range, range});
    }
    return out;
}

// Charges come in five sizes; other unit words are small in the crb rows and capitalised elsewhere.
const std::vector<Match> kCrbCapacity = {"re:(20|40|50|80|100) charges",
                                         "re:\\d+ (rounds|petrol|arrows|grenades|shells|missile)"};
// Letter case decides here: "40 Petrol" passes and "40 petrol" does not, the reverse of the crb
// list. The word "charges" is small in both.
const std::vector<Match> kOtherCapacity = {"re:(20|40|50|80|100) charges",
                                           "re:\\d+ (Petrol|Grenades|Darts|Caustrol|Rounds|Nanites)"};
// Plain digits in the crb rows; elsewhere a comma groups the thousands from 1,000 up.
const std::vector<Match> kCrbCost = {kPlainNumber};
// Row 5 writes "1,300" where crb row 42 writes "16750"; a cost below 1,000, such as "330", looks
// the same in both styles.
const std::vector<Match> kOtherCost = {kGroupedCost};
// Effects in small letters, some with dice and the others without; the aa rows write "Corrode".
const std::vector<Match> kEffects = {"-", "re:(burn|corrode|embed|arc|second arc|bleed) \\d+d\\d+",
                                     "re:staggered|deafen|blind|demoralize|wound|knockdown|sicken|irradiate"};

// The values quoted as examples of the columns, each in the kind of row it is quoted for; the
// sample rows and the irregular values are pinned at their rows instead.
const std::vector<Quoted> kQuotedValues = {
    {C::name, "Screamer - Hfd", {}, C::sourcebook, kCrbBook},
    {C::name, "Rail cannon - advanced", {}, C::sourcebook, kOtherBook},
    {C::capacity, "40 petrol", {}, C::sourcebook, kCrbBook},
    {C::capacity, "1 missile", {}, C::sourcebook, kCrbBook},
    {C::capacity, "40 Petrol", {}, C::sourcebook, kOtherBook},
    {C::capacity, "20 Caustrol", {}, C::sourcebook, kOtherBook},
    {C::capacity, "2 Rounds"},
    {C::cost, "740800", {}, C::sourcebook, kCrbBook},
    {C::cost, "330", {}, C::sourcebook, kOtherBook},
    {C::cost, "990,000", {}, C::sourcebook, kOtherBook},
    {C::critical, "burn 1d6"},
    {C::critical, "second arc 2d6"},
    {C::critical, "bleed 1d4"},
    {C::damage, "13d8"},
    {C::special, "boost 1d4", {}, {}, {}, Within::Part},
    {C::special, "First arc 1d6", {}, {}, {}, Within::Part},
    {C::special, "shape 3", {}, {}, {}, Within::Part},
    {C::special, "explode (10 ft.)", {}, {}, {}, Within::Part},
    {C::special, "Cluster (5 ft.)", {}, {}, {}, Within::Part},
    {C::special, "entangle (1d4 rounds)", {}, {}, {}, Within::Part},
    {C::special, "integrated (2 slots)", {}, {}, {}, Within::Part},
    {C::special, "analog, blast, unwieldy", {}, C::sourcebook, kCrbBook},
    {C::special, "explode (5 ft.), unwieldy", {}, C::sourcebook, kCrbBook},
    {C::special, "Line, lockdown, unwieldy", {}, C::sourcebook, kOtherBook},
    {C::special, "Explode (10 ft.), unwieldy", {}, C::sourcebook, "arm"},
};

// The counts of a column usually share out all 187 rows, so a changed cell tends to move two of
// them. Names are 181 with " - ", five numbered cannons and one other crb name; category "-" is 50
// crb and 4 aa rows. The page counts follow from the categories: p.21 has 20 Cryo less 3 in DS3
// plus 6 Disintegrator, which is 23, and p.23 has 21 Shock less 4 in pw plus 17 Sonic and 13
// Uncategorized, which is 47. Critical patterns are split in three because only the aa rows 8 to
// 11 require "Corrode" with a capital.
const TableFigures kHeavyWeapons{
    .table = "heavyWeapons",
    .rows = 187,
    .cells = C::cells,
    .blocks =
        {{C::sourcebook,
          {{"pw", 0, 7}, {"aa", 8, 11}, {"crb", 12, 61}, {"arm", 62, 128}, {"DS3", 129, 131}, {"arm", 132, 186}}}},
    .counts =
        {
            {C::name, "re:.* - .*", 181},
            {C::name, "re:(?!.* - ).*", 1, kCrb},
            {C::name, "re:Psychic-wave cannon (I|II|III|IV|V)", 5, {156, 160}},
            {C::name, "re:Plasma array - .*", 3, {153, 155}},
            {C::name, "re:Plasma array - .*", 3},
            {C::bulk, "2", 143},
            {C::bulk, "3", 44},
            {C::capacity, "re:\\d+ charges", 128},
            {C::capacity, "re:\\d+ rounds", 14},
            {C::capacity, "re:\\d+ Petrol", 8},
            {C::capacity, "re:\\d+ Grenades", 8},
            {C::capacity, "re:\\d+ Darts", 6},
            {C::capacity, "re:\\d+ petrol", 5},
            {C::capacity, "re:\\d+ Caustrol", 4},
            {C::capacity, "re:\\d+ Rounds", 4},
            {C::capacity, "re:\\d+ arrows", 3},
            {C::capacity, "re:\\d+ grenades", 2},
            {C::capacity, "re:\\d+ shells", 2},
            {C::capacity, "re:\\d+ Nanites", 2},
            {C::capacity, "1 missile", 1},
            {C::category, "-", 54},
            {C::category, "Shock", 21},
            {C::category, "Cryo", 20},
            {C::category, "Laser", 20},
            {C::category, "Sonic", 17},
            {C::category, "Flame", 15},
            {C::category, "Uncategorized", 13},
            {C::category, "Plasma", 11},
            {C::category, "Projectile", 10},
            {C::category, "Disintegrator", 6},
            {C::category, "Shock", 4, kPw},
            {C::category, "Plasma", 4, kPw},
            {C::category, "Cryo", 3, kDs3},
            {C::critical, "-", 48},
            {C::critical, "re:burn \\d+d\\d+", 42},
            {C::critical, "staggered", 19},
            {C::critical, "deafen", 11},
            {C::critical, "blind", 10},
            {C::critical, "demoralize", 10},
            {C::critical, "re:[Cc]orrode \\d+d\\d+", 10},
            {C::critical, "re:Corrode \\d+d\\d+", 4, kAa},
            {C::critical, "wound", 7},
            {C::critical, "re:embed \\d+d\\d+", 6},
            {C::critical, "knockdown", 5},
            {C::critical, "re:arc \\d+d\\d+", 4},
            {C::critical, "re:second arc \\d+d\\d+", 4},
            {C::critical, "re:bleed \\d+d\\d+", 4},
            {C::critical, "sicken", 4},
            {C::critical, "irradiate", 3},
            {C::damageType, "E", 4, kPw},
            {C::damageType, "E & F", 4, kPw},
            {C::damageType, "-", 179},
            {C::range, "60", 40},
            {C::range, "100", 29},
            {C::range, "80", 25},
            {C::range, "1500", 1},
            {C::sourcepage, "p.193", 8},
            {C::sourcepage, "p.109", 4},
            {C::sourcepage, "p.168", 50},
            {C::sourcepage, "p.49", 3},
            {C::sourcepage, "p.21", 23},
            {C::sourcepage, "p.22", 52},
            {C::sourcepage, "p.23", 47},
            {C::special, "-", 1},
            {C::type, "Heavy", 134},
            {C::type, "-", 53},
            {C::type, "-", 50, kCrb},
            {C::type, "-", 3, kAa},
            {C::usage, "4", 52},
            {C::usage, "2", 44},
            {C::usage, "1", 30},
            {C::usage, "5", 27},
            {C::usage, "8", 16},
            {C::usage, "10", 16},
            {C::usage, "6", 2},
            {C::hands, "twohanded", 187},
        },
    .vocabularies =
        {
            {C::capacity, kCrbCapacity, kCrb},
            {C::capacity, kOtherCapacity, kPwAndAa},
            {C::capacity, kOtherCapacity, kArmStretch},
            {C::cost, kCrbCost, kCrb},
            {C::cost, kOtherCost, kPwAndAa},
            {C::cost, kOtherCost, kArmStretch},
            {C::critical, kEffects, kPw},
            {C::critical, {"re:Corrode \\d+d\\d+"}, kAa},
            {C::critical, kEffects, {12, 186}},
            {C::damage, {"re:([1-9]|1[0-5])d(4|6|8|10|12|20)", "-", "by grenade", "by missile"}},
            {C::damageType, {"-", "E", "E & F"}},
            {C::level, {kLevelText}},
            {C::range, kRanges},
            {C::name, {kCrbName}, kCrb},
            {C::name, {kFirstCapitalOnly, kNumberedCannon}, kPwAndAa},
            {C::name, {kFirstCapitalOnly, kNumberedCannon}, kArmStretch},
        },
    .distinct = {{C::name, 187}, {C::cost, 174}},
    .lengths = {{C::name, 14, 34}},
    .numbers = {{C::cost, 250, 990000}},
    .ascending = {{C::name, kPw}, {C::name, kAa}, {C::name, kCrb}, {C::name, kArmStretch}},
    .samples =
        {
            {5,
             {"Starheart cannon - red star", "2", "40 charges", "Plasma", "1,300", "blind", "1d6", "E & F", "3", "100",
              "pw", "p.193", "Bright, explode (5), unwieldy", "Heavy", "5", "twohanded"}},
            {42,
             {"Reaction Cannon - Heavy", "3", "6 rounds", "-", "16750", "-", "3d10", "-", "10", "100", "crb", "p.168",
              "penetrating", "-", "1", "twohanded"}},
            {147,
             {"Minelayer - merc", "2", "8 Grenades", "Uncategorized", "1,470", "-", "-", "-", "3", "40", "arm", "p.23",
              "Mine", "Heavy", "1", "twohanded"}},
        },
    .pinned =
        {
            {10, C::type, "Heavy"},
            {29, C::special, "-"},
            {46, C::cost, "107500"},
            {107, C::range, "1500"},
            {152, C::name, "Plasm arraw - white star"},
            {153, C::name, "Plasma array - blue star"},
            {156, C::name, "Psychic-wave cannon I"},
            {160, C::name, "Psychic-wave cannon V"},
        },
    .occurs = heldValues(),
    .quoted = kQuotedValues,
    .exactlyWhere =
        {
            {C::category, "-", C::sourcebook, "re:aa|crb"},
            {C::damageType, "re:E|E & F", C::sourcebook, "pw"},
            {C::damage, "-", C::capacity, "re:\\d+ Grenades"},
            {C::damage, "by grenade", C::capacity, "re:\\d+ grenades"},
            {C::damage, "by missile", C::capacity, "1 missile"},
        },
    .rowsPerValue = {{C::level, levelTexts(), 8, 11}},
    .mostFrequent = {{C::range, {"60", "100", "80"}}},
    .rules =
        {
            {"special properties", specialFormBreaches},
            propertyCase(C::special, kCrb, 4),
            propertyCounts(C::special, kPropertyRows, {"-"}),
            weaponPages({{"pw", "p.193"}, {"aa", "p.109"}, {"crb", "p.168"}, {"DS3", "p.49"}},
                        {{"Cryo", "p.21"}, {"Disintegrator", "p.21"}, {"Flame", "p.22"}, {"Laser", "p.22"},
                         {"Plasma", "p.22"}, {"Projectile", "p.22"}, {"Shock", "p.23"}, {"Sonic", "p.23"},
                         {"Uncategorized", "p.23"}}),
            {"ranges of the sibling models", siblingRangeBreaches},
            {"capacity counts", capacityCountBreaches},
            blanksOnlyBetweenWords(),
        },
};

TEST(HeavyWeaponTables, MeetTheirFigures) {
    // A failure prints the whole list of breaches, so several wrong cells can be seen in one run.
    EXPECT_THAT(check(heavyWeaponsTable(), kHeavyWeapons), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
