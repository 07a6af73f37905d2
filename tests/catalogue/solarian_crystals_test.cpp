/*
 * Holds the table of solarian weapon crystals to one fixed description: a TableFigures value lists
 * the expected rows, counts, spellings and pinned cells, and the test passes when check finds no
 * breach. What plain figures cannot express goes to rule functions, which take the whole table and
 * return a list of breach texts, empty when the rule holds. The five rules written here read names
 * through kindAndGrade, directly or by way of kindsIn, so a change to how a name is split reaches
 * them all.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;

// Both ends of a range count: 6 rows here, then 24 and 31, which make the 61 of the table. The
// blocks in kCrystals repeat these bounds as plain numbers, so a moved or added row changes both
// places.
constexpr Rows kPwCrystals{0, 5};
constexpr Rows kCrbCrystals{6, 29};
constexpr Rows kArmCrystals{30, 60};
constexpr Rows kPwAndCrbCrystals{0, 29};

// A crystal's kind and grade, read from either naming style: "Tauon Crystal (Least)" or
// "Electron crystal - shard". The grade comes back in small letters.
struct KindAndGrade {
    std::string kind;
    std::string grade;
};
KindAndGrade kindAndGrade(std::string_view name) {
    // The marker is 11 characters long: in "Electron crystal - shard" it stands at 8, so the kind
    // is the first 8 characters and the grade starts at 19. The grade is kept as written, so a
    // capital there would miss kGradeRank.
    if (const auto dash = name.find(" crystal - "); dash != std::string_view::npos) {
        return {std::string(name.substr(0, dash)), std::string(name.substr(dash + 11))};
    }
    const auto open = name.find(" Crystal (");
    // An empty name holds no marker and returns on the first test, before back() could be called
    // on it.
    if (open == std::string_view::npos || name.back() != ')') {
        return {};
    }
    // The marker takes 10 characters and the closing parenthesis one more, hence the 11. "Tauon
    // Crystal (Least)" has 21 characters and the marker at 5, so the grade is the 21 - 5 - 11 = 5
    // characters from 15, lowered to match the keys of kGradeRank.
    return {std::string(name.substr(0, open)), lowered(name.substr(open + 10, name.size() - open - 11))};
}

// Grades from the weakest to the strongest.
const std::map<std::string, int> kGradeRank = {{"shard", 0},    {"least", 1},   {"minor", 2}, {"lesser", 3},
                                               {"standard", 4}, {"greater", 5}, {"true", 6}};

// The kinds of one block, each with its rows.
std::map<std::string, std::vector<std::size_t>> kindsIn(const ItemTable& table, Rows rows) {
    std::map<std::string, std::vector<std::size_t>> kinds;
    // The last row belongs to the range, and the second bound keeps a short table from being read
    // past its end. Rows are visited upwards, so each kind's list is in row order and holds at
    // least one row, which lets callers use front().
    for (std::size_t r = rows.first; r <= rows.last && r < table.size(); ++r) {
        kinds[kindAndGrade(table[r][C::name]).kind].push_back(r);
    }
    return kinds;
}

// The pw block holds one kind and the crb block four, each in all six grades but the shard;
// the arm block holds eight kinds of one to seven grades, three of them a shard alone.
std::vector<std::string> kindBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    const auto sixGrades = [&](Rows rows, std::size_t kindCount, const char* block) {
        const auto kinds = kindsIn(table, rows);
        if (kinds.size() != kindCount) {
            out.push_back(std::string(block) + " block has " + std::to_string(kinds.size()) + " kinds");
        }
        for (const auto& [kind, members] : kinds) {
            std::set<std::string> grades;
            for (const std::size_t r : members) {
                grades.insert(kindAndGrade(table[r][C::name]).grade);
            }
            // Whole sets are compared, so a shard or an unknown grade breaks the rule just as a
            // missing grade does, while the order of the rows plays no part.
            if (grades != std::set<std::string>{"greater", "least", "lesser", "minor", "standard", "true"}) {
                out.push_back(std::string(block) + " kind \"" + kind + "\" lacks some of the six grades");
            }
        }
    };
    sixGrades(kPwCrystals, 1, "pw");
    sixGrades(kCrbCrystals, 4, "crb");
    const auto arm = kindsIn(table, kArmCrystals);
    std::size_t shardOnly = 0;
    for (const auto& [kind, members] : arm) {
        shardOnly += members.size() == 1 && kindAndGrade(table[members.front()][C::name]).grade == "shard" ? 1 : 0;
    }
    if (arm.size() != 8 || shardOnly != 3) {
        out.push_back("arm block has " + std::to_string(arm.size()) + " kinds, " + std::to_string(shardOnly) +
                      " of them a shard alone");
    }
    return out;
}

// Within a kind the level rises with the grade; the positron kind alone keeps its own order.
std::vector<std::string> gradeLevelBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    // For an empty table size() - 1 wraps round to a huge number, and the row bound in kindsIn
    // then yields no kinds.
    for (const auto& [kind, members] : kindsIn(table, {0, table.size() - 1})) {
        if (kind == "Positron") {
            continue;
        }
        // Rows stand in name order, not grade order, so the levels are sorted by rank before they
        // are compared. The pw rows read 13, 1, 7, 4, 10, 16 and come out as 1, 4, 7, 10, 13, 16.
        std::map<int, int> levelByRank;
        for (const std::size_t r : members) {
            // This needs names and levels in their expected forms: at throws on a grade that
            // kGradeRank lacks, and stoi on a level that does not start with a number.
            levelByRank[kGradeRank.at(kindAndGrade(table[r][C::name]).grade)] = std::stoi(std::string(table[r][C::level]));
        }
        int previous = 0;
        for (const auto& [rank, level] : levelByRank) {
            // An equal level is a breach as well as a lower one, and the starting 0 makes the
            // lowest grade need at least level 1.
            if (level <= previous) {
                out.push_back("kind \"" + kind + "\" drops to level " + std::to_string(level));
            }
            previous = level;
        }
    }
    return out;
}

// The name tells the kind and the grade: the pw and crb blocks capitalise every word and put the
// grade in parentheses, the arm block writes the grade after a dash in small letters.
std::vector<std::string> crystalNameBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string_view name = table[r][C::name];
        const bool arm = r >= kArmCrystals.first;
        const bool dashed = name.find(" crystal - ") != std::string_view::npos;
        const KindAndGrade kg = kindAndGrade(name);
        // The tests cover a name that could not be split, a grade outside kGradeRank, a style
        // foreign to the row's block, and a shard outside the arm block. "Electron crystal -
        // shard" passes at row 34 but would fail at row 5.
        if (kg.kind.empty() || !kGradeRank.contains(kg.grade) || dashed != arm || (!arm && kg.grade == "shard")) {
            out.push_back(rowText(r, name));
        }
    }
    return out;
}

// An arm kind shares its damage type and the kinds of its critical and special cells; the three
// lone shards carry "wound", "burn 1d4" (with "F") and "bleed 1d4".
std::vector<std::string> armKindBreaches(const ItemTable& table) {
    // Cuts the cell at its first blank, so "push (5 ft.)" and "push (30 ft.)" both give "push".
    // Without a blank find returns npos and substr keeps the whole cell, as for "irradiate" or
    // "-".
    const auto criticalKind = [](std::string_view cell) { return std::string(cell.substr(0, cell.find(' '))); };
    const auto specialKind = [](std::string_view cell) {
        // Boosts of one kind may differ in dice and daily uses: "Variant boost 1d3 (2/day)" and
        // "Variant boost 6d6 (5/day)" compare as equal, while other specials must match in full.
        return cell.rfind("Variant boost", 0) == 0 ? std::string("Variant boost") : std::string(cell);
    };
    std::vector<std::string> out;
    std::set<std::string> loneShards;
    for (const auto& [kind, members] : kindsIn(table, kArmCrystals)) {
        const ItemRow& first = table[members.front()];
        for (const std::size_t r : members) {
            const ItemRow& row = table[r];
            if (row[C::damageType] != first[C::damageType] || criticalKind(row[C::critical]) != criticalKind(first[C::critical]) ||
                specialKind(row[C::special]) != specialKind(first[C::special])) {
                out.push_back("kind \"" + kind + "\" differs at " + rowText(r, row[C::name]));
            }
        }
        if (members.size() == 1) {
            loneShards.insert(std::string(first[C::critical]) + " / " + std::string(first[C::damageType]));
        }
    }
    // A set drops repeats, so two lone shards with the same effects would leave too few entries
    // and break the comparison.
    if (loneShards != std::set<std::string>{"wound / -", "burn 1d4 / F", "bleed 1d4 / -"}) {
        out.push_back("the lone shards carry other effects");
    }
    return out;
}

// Damage "1" stands in the five shards and in two least grades, and nowhere else.
std::vector<std::string> unitDamageBreaches(const ItemTable& table) {
    std::size_t shards = 0;
    std::size_t least = 0;
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string grade = kindAndGrade(table[r][C::name]).grade;
        const bool unit = table[r][C::damage] == "1";
        if (grade == "shard" && !unit) {
            out.push_back("shard without damage 1 at " + rowText(r, table[r][C::name]));
        }
        shards += unit && grade == "shard" ? 1 : 0;
        least += unit && grade == "least" ? 1 : 0;
        if (unit && grade != "shard" && grade != "least") {
            out.push_back(rowText(r, table[r][C::name]));
        }
    }
    // The totals catch what the loop cannot tie to a row: a shard that is gone altogether, or a
    // least grade whose damage is no longer 1. Their sum, 7, is also the count of damage "1" in
    // crystalCounts, so the two change together.
    if (shards != 5 || least != 2) {
        out.push_back(std::to_string(shards) + " shards and " + std::to_string(least) + " least grades deal 1");
    }
    return out;
}

// The number of dice runs from 1 to 20, with 1\d taking 10 to 19, so "10d4" fits. A bare "1" has
// no d, which is why the damage vocabulary lists it beside this form.
const Match kDice = "re:([1-9]|1\\d|20)d(2|3|4|6|8|10|12|20)";

// In the arm block the counts account for all 31 rows: critical is 18 + 3 + 7 pushes + 3 single
// effects, special is 13 + 7 + 5 + 6. Changing such a cell from one listed value to another
// therefore moves two counts.
std::vector<Count> crystalCounts() {
    std::vector<Count> counts = {
        {C::cost, "re:\\d{4}", 2, kPwCrystals},
        {C::damage, "-", 30, kPwAndCrbCrystals},
        {C::damage, "-", 0, kArmCrystals},
        {C::damage, "1", 7},
        {C::critical, "-", 18, kArmCrystals},
        {C::critical, "irradiate", 3},
        {C::critical, "push (5 ft.)", 2},
        {C::critical, "push (10 ft.)", 2},
        {C::critical, "push (20 ft.)", 1},
        {C::critical, "push (25 ft.)", 1},
        {C::critical, "push (30 ft.)", 1},
        {C::critical, "bleed 1d4", 1},
        {C::critical, "burn 1d4", 1},
        {C::critical, "wound", 1},
        {C::damageType, "-", 50},
        {C::damageType, "E", 7},
        {C::damageType, "F", 4},
        {C::special, "-", 13, kArmCrystals},
        {C::special, "Stun", 7},
        {C::special, "Penetrating", 5},
        {C::special, "re:Variant boost \\d+d\\d+ \\([1-9]/day\\)", 6},
    };
    return join(counts, placeholders({C::bulk, C::capacity, C::category, C::range, C::type, C::usage, C::hands}, 61));
}

// The values quoted for the crystals, each in the block whose style writes it so.
const std::vector<Quoted> kCrystalQuotes = {
    {C::name, "Tauon Crystal (Least)", kPwCrystals}, {C::name, "Electron crystal - shard", kArmCrystals},
    {C::name, "Z-boson crystal - least", kArmCrystals}, {C::name, "Gloun crystal - shard", kArmCrystals},
    {C::cost, "115"}, {C::cost, "916200"},
    {C::cost, "1850", kPwCrystals}, {C::cost, "6000", kPwCrystals},
    {C::cost, "17,500", kPwCrystals}, {C::cost, "161,000", kPwCrystals},
    {C::cost, "2900", kCrbCrystals}, {C::cost, "916200", kCrbCrystals},
    {C::level, "1"}, {C::level, "20"},
    {C::level, "13", kPwCrystals}, {C::level, "1", kPwCrystals}, {C::level, "7", kPwCrystals},
    {C::level, "4", kPwCrystals}, {C::level, "10", kPwCrystals}, {C::level, "16", kPwCrystals},
    {C::damage, "-", kPwAndCrbCrystals},
    {C::damage, "1", kArmCrystals}, {C::damage, "1d2", kArmCrystals},
    {C::damage, "3d6", kArmCrystals}, {C::damage, "10d4", kArmCrystals},
    {C::critical, "irradiate", kArmCrystals}, {C::critical, "push (5 ft.)", kArmCrystals},
    {C::critical, "push (10 ft.)", kArmCrystals}, {C::critical, "push (20 ft.)", kArmCrystals},
    {C::critical, "push (25 ft.)", kArmCrystals}, {C::critical, "push (30 ft.)", kArmCrystals},
    {C::critical, "bleed 1d4", kArmCrystals}, {C::critical, "burn 1d4", kArmCrystals},
    {C::critical, "wound", kArmCrystals},
    {C::damageType, "E", kArmCrystals}, {C::damageType, "F", kArmCrystals},
    {C::special, "Stun", kArmCrystals}, {C::special, "Penetrating", kArmCrystals},
    {C::special, "Variant boost 1d3 (2/day)", kArmCrystals}, {C::special, "Variant boost 6d6 (5/day)", kArmCrystals},
    {C::sourcepage, "p.193", kPwCrystals}, {C::sourcepage, "p.189", kCrbCrystals},
    {C::sourcepage, "p.26", kArmCrystals},
};

// Values in this file are initialised in the order they are defined, so kDice and kCrystalQuotes
// have to stay above this one, which copies from them. Names must ascend within each block, with
// and without regard to case, and 61 distinct names in 61 rows rule out a repeat. The pw costs
// carry a comma only from five digits on, so "6000" and "17,500" both fit their vocabulary.
const TableFigures kCrystals{
    .table = "solarianWeaponCrystal",
    .rows = 61,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"pw", 0, 5}, {"crb", 6, 29}, {"arm", 30, 60}}},
               {C::sourcepage, {{"p.193", 0, 5}, {"p.189", 6, 29}, {"p.26", 30, 60}}}},
    .counts = crystalCounts(),
    .vocabularies =
        {
            {C::cost, {"re:[1-9]\\d{2,3}", "re:[1-9]\\d{1,2},\\d{3}"}, kPwCrystals},
            {C::cost, {kPlainNumber}, kCrbCrystals},
            {C::cost, {kGroupedCost}, kArmCrystals},
            {C::level, {kLevelText}},
            {C::damage, {"1", kDice}, kArmCrystals},
            {C::critical, {"-"}, kPwAndCrbCrystals},
            {C::damageType, {"-"}, kPwAndCrbCrystals},
            {C::special, {"-"}, kPwAndCrbCrystals},
        },
    .distinct = {{C::name, 61}, {C::level, 20}},
    .lengths = {{C::name, 20, 27}},
    .numbers = {{C::cost, 115, 916200}, {C::cost, 2900, 916200, kCrbCrystals}},
    .ascending = {{C::name, kPwCrystals},
                  {C::name, kCrbCrystals},
                  {C::name, kArmCrystals},
                  {C::name, kPwCrystals, Collation::CaseBlind},
                  {C::name, kCrbCrystals, Collation::CaseBlind},
                  {C::name, kArmCrystals, Collation::CaseBlind}},
    .samples =
        {
            {1, {"Tauon Crystal (Least)", "-", "-", "-", "235", "-", "-", "-", "1", "-", "pw", "p.193", "-", "-", "-", "-"}},
            {34,
             {"Electron crystal - shard", "-", "-", "-", "280", "-", "1", "E", "1", "-", "arm", "p.26", "Stun", "-", "-",
              "-"}},
            {55,
             {"Z-boson crystal - least", "-", "-", "-", "1,950", "push (5 ft.)", "1d2", "-", "4", "-", "arm", "p.26", "-",
              "-", "-", "-"}},
        },
    .pinned =
        {
            // The pw grades in name order, so their levels out of order.
            {0, C::level, "13"},
            {1, C::level, "1"},
            {2, C::level, "7"},
            {3, C::level, "4"},
            {4, C::level, "10"},
            {5, C::level, "16"},
            {37, C::name, "Gloun crystal - shard"},
            // The positron grades keep levels against the grade order of every other kind.
            {40, C::name, "Positron crystal - least"},
            {40, C::level, "3"},
            {41, C::name, "Positron crystal - lesser"},
            {41, C::level, "19"},
            {42, C::name, "Positron crystal - minor"},
            {42, C::level, "13"},
        },
    .occurs = {{C::name, "re:Gluon Crystal \\(.*\\)"}},
    .quoted = kCrystalQuotes,
    // Every level from 1 to 20 holds 2 to 6 crystals, and some level holds each end.
    .rowsPerValue = {{C::level, levelTexts(), 2, 6}},
    .rules =
        {
            {"kinds and grades per block", kindBreaches},
            {"levels rising with the grade", gradeLevelBreaches},
            {"crystal names", crystalNameBreaches},
            {"what an arm kind shares", armKindBreaches},
            {"damage 1", unitDamageBreaches},
            blanksOnlyBetweenWords(),
        },
};

// Matching the list itself rather than a flag puts the breach texts into the failure message.
TEST(SolarianCrystalTable, MeetsItsFigures) {
    EXPECT_THAT(check(solarianWeaponCrystalTable(), kCrystals), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
