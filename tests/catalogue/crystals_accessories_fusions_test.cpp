/*
 * Holds three catalogue tables, solarianWeaponCrystal, weaponsAccessories and fusionSeals, to
 * their expected figures. Each table has one TableFigures constant: plain figures state counts,
 * blocks, vocabularies and sample rows, and rule functions cover what those cannot say, such as
 * how a crystal's level relates to its grade. The first test passes each built table with its
 * figures to check() and expects no lines back. The second works over the whole registry and looks
 * for names of these tables held by another. Row numbers are written into the figures and the row
 * ranges, so adding, removing or moving a row means updating both.
 */
#include "catalogue/layouts.h"
#include "catalogue/registry.h"
#include "catalogue/tables.h"
#include "conformance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;
using F = FusionRow;

// Hides the two-argument rowText of the conformance namespace for unqualified calls here, because
// a name declared in this namespace is found before one brought in by the using directive. It also
// hides the one-argument form.
std::string rowText(std::size_t r, std::string_view cell) {
    return "row " + std::to_string(r) + ": \"" + std::string(cell) + "\"";
}

// No cell begins or ends with a blank or holds two blanks in a row.
std::vector<std::string> blankBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (const std::string_view cell : table[r]) {
            // An empty cell is a breach as well, since a column without a value holds "-". The
            // empty test must come first: front() and back() need at least one character. A cell
            // is reported once, however many of the conditions it meets.
            if (cell.empty() || cell.front() == ' ' || cell.back() == ' ' || cell.find("  ") != std::string_view::npos) {
                out.push_back(rowText(r, cell));
            }
        }
    }
    return out;
}

// ---- solarianWeaponCrystal ----

constexpr Rows kPwCrystals{0, 5};
// Both ends count, so this is 24 rows: four kinds in six grades, as kindBreaches expects. With 6
// pw rows and 31 arm rows that makes the 61 of the table.
constexpr Rows kCrbCrystals{6, 29};
constexpr Rows kArmCrystals{30, 60};
// The two blocks together, for figures they share: the damage, critical, damage type and special
// cells are "-" in all 30 rows.
constexpr Rows kPwAndCrbCrystals{0, 29};

// A crystal's kind and grade, read from either naming style: "Tauon Crystal (Least)" or
// "Electron crystal - shard". The grade comes back in small letters.
struct KindAndGrade {
    std::string kind;
    std::string grade;
};
KindAndGrade kindAndGrade(std::string_view name) {
    if (const auto dash = name.find(" crystal - "); dash != std::string_view::npos) {
        // The separator is 11 characters long. In "Electron crystal - shard" it starts at 8, so
        // the grade starts at 19. The grade is taken as written, so a capital there would not be
        // found in kGradeRank.
        return {std::string(name.substr(0, dash)), std::string(name.substr(dash + 11))};
    }
    const auto open = name.find(" Crystal (");
    if (open == std::string_view::npos || name.back() != ')') {
        // A name in neither style gives an empty kind and grade, which crystalNameBreaches
        // reports. The size of the name needs no test of its own: back() is reached only after the
        // separator was found.
        return {};
    }
    // The opening separator is 10 characters and the closing parenthesis one more, hence 11 in the
    // length. "Tauon Crystal (Least)" has 21 characters with the separator at 5, so 5 characters
    // are taken from position 15: "Least".
    std::string grade(name.substr(open + 10, name.size() - open - 11));
    std::transform(grade.begin(), grade.end(), grade.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return {std::string(name.substr(0, open)), grade};
}

// Grades from the weakest to the strongest.
const std::map<std::string, int> kGradeRank = {{"shard", 0},    {"least", 1},   {"minor", 2}, {"lesser", 3},
                                               {"standard", 4}, {"greater", 5}, {"true", 6}};

// The kinds of one block, each with its rows.
std::map<std::string, std::vector<std::size_t>> kindsIn(const ItemTable& table, Rows rows) {
    std::map<std::string, std::vector<std::size_t>> kinds;
    // The second condition keeps a table shorter than the range from being read past its end, and
    // lets callers pass a last row beyond it. A kind enters the map only together with a row, so
    // no member list is ever empty, and the rows in it ascend.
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
            // Equality of sets, so a seventh grade such as "shard" fails just as a missing one
            // does. A grade held twice collapses in the set and goes unseen here; the
            // distinct-name figure of kCrystals catches repeated names.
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
        // The conditional applies to the whole conjunction, so a kind adds 1 only when it has a
        // single row and that row is a shard.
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
    // For an empty table size() - 1 wraps round to the largest value, and the bound inside kindsIn
    // then stops the loop before its first step.
    for (const auto& [kind, members] : kindsIn(table, {0, table.size() - 1})) {
        // Kept out of the comparison altogether; the figures pin the levels of three of its
        // grades, at rows 40 to 42, instead.
        if (kind == "Positron") {
            continue;
        }
        std::map<int, int> levelByRank;
        for (const std::size_t r : members) {
            // Keying by rank puts the grades in order whatever order the rows have. The pw rows
            // stand by name with levels 13, 1, 7, 4, 10, 16; by rank they read 1, 4, 7, 10, 13,
            // 16. An unlisted grade or a level that does not start with a number throws here
            // rather than giving a breach line.
            levelByRank[kGradeRank.at(kindAndGrade(table[r][C::name]).grade)] = std::stoi(std::string(table[r][C::level]));
        }
        int previous = 0;
        for (const auto& [rank, level] : levelByRank) {
            // Two grades at the same level are a breach too. Starting previous at 0 lets the
            // weakest grade hold level 1.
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
        // The style must agree with the block in both directions: a dashed name before row 30
        // fails, and so does a parenthesised one from row 30 on. A shard is accepted only in the
        // arm block.
        if (kg.kind.empty() || !kGradeRank.contains(kg.grade) || dashed != arm || (!arm && kg.grade == "shard")) {
            out.push_back(rowText(r, name));
        }
    }
    return out;
}

// An arm kind shares its damage type and the kinds of its critical and special cells; the three
// lone shards carry "wound", "burn 1d4" (with "F") and "bleed 1d4".
std::vector<std::string> armKindBreaches(const ItemTable& table) {
    // Keeps the text before the first blank, so "push (5 ft.)" and "push (30 ft.)" are both
    // "push". A cell without a blank, such as "-" or "wound", is kept whole because substr accepts
    // npos as a length.
    const auto criticalKind = [](std::string_view cell) { return std::string(cell.substr(0, cell.find(' '))); };
    const auto specialKind = [](std::string_view cell) {
        // rfind with position 0 tests for a prefix only. Dice and uses per day grow within a kind,
        // so "Variant boost 1d3 (2/day)" and "Variant boost 6d6 (5/day)" must compare equal; other
        // special cells are compared in full.
        return cell.rfind("Variant boost", 0) == 0 ? std::string("Variant boost") : std::string(cell);
    };
    std::vector<std::string> out;
    std::set<std::string> loneShards;
    for (const auto& [kind, members] : kindsIn(table, kArmCrystals)) {
        const ItemRow& first = table[members.front()];
        for (const std::size_t r : members) {
            const ItemRow& row = table[r];
            // The first row of the kind is the yardstick. Damage type is compared as written,
            // since it has no part that varies with the grade.
            if (row[C::damageType] != first[C::damageType] || criticalKind(row[C::critical]) != criticalKind(first[C::critical]) ||
                specialKind(row[C::special]) != specialKind(first[C::special])) {
                out.push_back("kind \"" + kind + "\" differs at " + rowText(r, row[C::name]));
            }
        }
        if (members.size() == 1) {
            loneShards.insert(std::string(first[C::critical]) + " / " + std::string(first[C::damageType]));
        }
    }
    // Each entry joins the critical cell and the damage type of a kind with a single row, as in
    // "burn 1d4 / F". Comparing sets makes the order of the kinds irrelevant and catches both a
    // missing effect and an additional one.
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
        // Only rows with damage "1" are tallied, so the least grades that roll dice, such as row
        // 55 with "1d2", stay out of the count.
        shards += unit && grade == "shard" ? 1 : 0;
        least += unit && grade == "least" ? 1 : 0;
        if (unit && grade != "shard" && grade != "least") {
            out.push_back(rowText(r, table[r][C::name]));
        }
    }
    // 5 and 2 add up to the 7 cells of damage "1" counted in crystalCounts, so a change to one
    // figure needs the other changed too.
    if (shards != 5 || least != 2) {
        out.push_back(std::to_string(shards) + " shards and " + std::to_string(least) + " least grades deal 1");
    }
    return out;
}

// Every level from 1 to 20 holds 2 to 6 crystals.
std::vector<std::string> crystalLevelBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (int level = 1; level <= 20; ++level) {
        // The level is matched as an exact text against the whole cell, so "1" does not pick up
        // "10" or "19".
        const std::size_t n = countMatching(table, C::level, std::to_string(level));
        if (n < 2 || n > 6) {
            out.push_back("level " + std::to_string(level) + " has " + std::to_string(n) + " rows");
        }
    }
    return out;
}

// Takes precedence over the constant of the same name in the conformance namespace for the figures
// below. "300" and "5,600" match; "5600" does not, because a group of three digits must follow a
// comma.
const Match kGroupedCost = "re:[1-9]\\d{0,2}(,\\d{3})*";
// Three alternatives cover 1 to 9, 10 to 19 and 20, so "0", "05" and "21" are all refused.
const Match kLevel = "re:[1-9]|1\\d|20";
// One to twenty dice of a listed size: "1d2" and "20d12" match, "21d6" and "1d7" do not. Flat
// damage "1" is no dice text, so the vocabulary allows it separately.
const Match kDice = "re:([1-9]|1\\d|20)d(2|3|4|6|8|10|12|20)";

std::vector<Count> crystalCounts() {
    // Several groups add up to their rows, which helps when changing one figure. The arm critical
    // cells are 18 empty and 13 filled, the special cells 13 empty and 18 filled, 31 each; the
    // damage types 50, 7 and 4 make 61. A matcher without "re:" is literal, so the parentheses of
    // "push (5 ft.)" need no escape there but do in the "Variant boost" expression.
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
    // These columns are empty in the whole table, so each gets a count of "-" equal to its 61
    // rows. A new row has to raise this number as well as the rows figure.
    for (const std::size_t column : {C::bulk, C::capacity, C::category, C::range, C::type, C::usage, C::hands}) {
        counts.push_back({column, "-", 61});
    }
    return counts;
}

// The matchers used here are strings built at start-up in the order they are written, so they have
// to be defined above this constant. Cost has a vocabulary per block because the blocks write it
// differently: crb in plain digits, arm with thousands commas, and pw with a comma from five
// digits on but none in its two four-digit costs. Names ascend within each block and not across
// them, hence one range per block, checked both by character code and without regard to case.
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
            {C::cost, {"re:[1-9]\\d*"}, kCrbCrystals},
            {C::cost, {kGroupedCost}, kArmCrystals},
            {C::level, {kLevel}},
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
    .occurs = {{C::name, "re:Gluon Crystal \\(.*\\)"},
               {C::cost, "1850"},
               {C::cost, "6000"},
               {C::special, "Variant boost 1d3 (2/day)"},
               {C::special, "Variant boost 6d6 (5/day)"}},
    .rules =
        {
            {"kinds and grades per block", kindBreaches},
            {"levels rising with the grade", gradeLevelBreaches},
            {"crystal names", crystalNameBreaches},
            {"what an arm kind shares", armKindBreaches},
            {"damage 1", unitDamageBreaches},
            {"rows per level", crystalLevelBreaches},
            {"blanks", blankBreaches},
        },
};

// ---- weaponsAccessories ----

const TableFigures kAccessories{
    .table = "weaponsAccessories",
    .rows = 27,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"arm", 0, 26}}}, {C::sourcepage, {{"p.59", 0, 26}}}},
    .counts =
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
            {C::category, "-", 27},
            {C::critical, "-", 27},
            {C::damage, "-", 27},
            {C::damageType, "-", 27},
            {C::range, "-", 27},
            {C::special, "-", 27},
            {C::type, "-", 27},
            {C::hands, "-", 27},
        },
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
    .exactlyWhere = {{C::capacity, "20", C::usage, "re:1/(hour|minute)"}},
    .rules = {{"blanks", blankBreaches}},
};

// ---- fusionSeals ----

constexpr Rows kPwFusions{0, 9};
// Starts at 11 because row 10 is the single aa row. Of these 36 rows all but one, row 12, carry a
// description.
constexpr Rows kCrbFusions{11, 46};
// The names ascend through the whole stretch, whatever the book, which is why the sourcebook
// blocks split arm into seven runs. The 38 rows are 31 of arm, 4 of DS1, 1 of DS2 and 2 of DS5.
constexpr Rows kArmStretch{47, 84};  // the arm rows with the DS1, DS2 and DS5 rows among them

// Only the placeholder counts as no description; an empty cell would pass as described and then
// fail the size figures.
bool isDescribed(std::string_view cell) { return cell != "-"; }

std::size_t wordsIn(std::string_view text) {
    // Braces make this an object; with parentheses the line would declare a function. Extraction
    // skips runs of white space, so the blank that opens many descriptions adds no word.
    std::istringstream in{std::string(text)};
    std::size_t words = 0;
    for (std::string word; in >> word;) {
        ++words;
    }
    return words;
}

// The 36 descriptions run from 276 to 1,194 characters and from 40 to 227 words, both ends held.
std::vector<std::string> descriptionSizeBreaches(const ItemTable& table) {
    // Sizes are taken from the cell as it stands, including a leading or trailing blank. They
    // count bytes, which equal characters here because kProse admits only ASCII.
    std::vector<std::size_t> lengths;
    std::vector<std::size_t> words;
    for (const ItemRow& row : table) {
        if (isDescribed(row[F::description])) {
            lengths.push_back(row[F::description].size());
            words.push_back(wordsIn(row[F::description]));
        }
    }
    std::vector<std::string> out;
    const auto span = [&](const std::vector<std::size_t>& v, std::size_t low, std::size_t high, const char* what) {
        const auto [min, max] = std::minmax_element(v.begin(), v.end());
        // With no descriptions at all both iterators are the end, so that test must come before
        // they are read. Both ends have to match exactly: a shortest text of 277 characters would
        // be reported although it lies inside the range. The number of descriptions is not checked
        // here but follows from the 49 "-" cells among 85 rows.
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
    // The size test comes first so that row 11 is read only when it exists. The name in that row
    // is not looked at; a pinned cell in kFusions ties row 11 to "Anarchic".
    if (table.size() <= 11 || table[11][F::description].size() != 320) {
        return {"row 11 has no description of 320 characters"};
    }
    return {};
}

// Names are one word, or two joined by one blank.
std::vector<std::string> fusionNameBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string_view name = table[r][F::name];
        // Only the name is tested, since blankBreaches would reject this table: 31 of its
        // descriptions open with a blank. That names have one or two words comes from the counts
        // in kFusions, 79 of one and 6 of two, together 85.
        if (name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string_view::npos) {
            out.push_back(rowText(r, name));
        }
    }
    return out;
}

// The last hyphen in the brackets is a literal one. Quotation marks, apostrophes, line breaks and
// non-ASCII characters are outside the set, so a description that brings one in fails the
// vocabulary.
const Match kProse = "re:[A-Za-z0-9 (),./+-]+";

// The level counts and the book counts each add up to the 85 rows, and the description counts
// split the 36 filled cells twice: 35 and 1 by opening letter, 34, 1 and 1 by ending. The ending
// expression "re:.+[^. ]" needs two characters, which keeps the "-" cells out of it. Each page
// expression holds in exactly the rows of its book, so a row moved to another book needs its page
// changed with it.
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
            {"name blanks", fusionNameBreaches},
        },
};

TEST(CrystalAccessoryFusionTables, MeetTheirFigures) {
    // check() returns every broken figure as a readable line, so a failure prints the whole list
    // at once, and EXPECT lets the other tables be checked as well.
    EXPECT_THAT(check(solarianWeaponCrystalTable(), kCrystals), testing::IsEmpty());
    EXPECT_THAT(check(weaponsAccessoriesTable(), kAccessories), testing::IsEmpty());
    EXPECT_THAT(check(fusionSealsTable(), kFusions), testing::IsEmpty());
}

// No name of the three tables is held by any other row of the catalogue.
TEST(CrystalAccessoryFusionTables, NamesAppearNowhereElse) {
    // Maps each name to the field of the table that holds it. The keys are views of cell texts and
    // are used after the loop that built the table has ended, so those texts have to outlive the
    // table itself.
    std::map<std::string_view, std::string_view> owner;
    for (const TableEntry& entry : tableRegistry()) {
        if (entry.field == "solarianWeaponCrystal" || entry.field == "weaponsAccessories" || entry.field == "fusionSeals") {
            for (const ItemRow& row : entry.build()) {
                // The first cell of a row is its name. emplace keeps the first owner, so a
                // repeated name adds no entry and shows up as a smaller map.
                owner.emplace(row.front(), entry.field);
            }
        }
    }
    // 173 names are expected. Fewer means a name repeated within or between the three tables, or a
    // table the registry does not list. It is an ASSERT because the second pass proves nothing
    // with an incomplete map.
    ASSERT_EQ(owner.size(), 61U + 27U + 85U);
    for (const TableEntry& entry : tableRegistry()) {
        for (const ItemRow& row : entry.build()) {
            // The second pass covers the three tables too, and a name found in its own table is
            // accepted by comparing fields. Most of the work is in building each table again, as
            // nothing is kept from the first pass.
            const auto found = owner.find(row.front());
            // The test for end() comes first here and again in the message, because found->second
            // may be read only when the name was found.
            EXPECT_TRUE(found == owner.end() || found->second == entry.field)
                << entry.field << " holds \"" << row.front() << "\" of " << (found == owner.end() ? "" : found->second);
        }
    }
}

}  // namespace
}  // namespace quellarion::catalogue
