/*
 * Checks three equipment tables, for grenades, ammunition and special ammunition, against figures
 * written into the code. One TableFigures constant per table gathers its row blocks, counts,
 * permitted patterns, sample rows and rules, and small helpers build the repetitive parts of these
 * lists. What a pattern cannot express is a function that walks the table and returns a line of
 * text per breach, so an empty list means agreement. The test hands each table with its figures to
 * check and expects nothing back. The constants are built in the order they stand, so a list has
 * to be defined above the figures that draw on it.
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
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;

// Names ascend both by character code and with letter case set aside.
std::vector<Ascending> ascendingBothWays(const std::vector<Rows>& runs) {
    // Two entries come out per block, so the two grenade blocks give four. Because the blocks stay
    // apart, the last name of one is not compared with the first name of the next.
    std::vector<Ascending> out;
    for (const Rows rows : runs) {
        out.push_back({C::name, rows});
        // The two orders can disagree: by character code "Z" stands before "a", while the
        // case-blind order puts "a" first.
        out.push_back({C::name, rows, Collation::CaseBlind});
    }
    return out;
}

// ---- granadas ----

constexpr Rows kCrbGrenades{0, 34};
// Both ends belong to a range: 0 to 34 is 35 rows and 35 to 85 is 51, together the 86 of the
// table. A row added or removed shifts these limits and the row numbers after it.
constexpr Rows kUncodedGrenades{35, 85};
// This row's special cell stops after "15 ft.", so kExplosion cannot match it. The vocabulary
// therefore covers rows 0 to 29 and 31 to 85, the cell itself is pinned word for word, and the
// count of closed explosions is 85 instead of 86.
constexpr std::size_t kUnclosedRow = 30;

// The explosion's parts: the damage first where there is one, then effects; or "(see text)" alone.
const std::string kEffect =
    R"((staggered|nonlethal|holy water|necrotic|extinguish|\d+d\d+ burn|)"
    R"((blinded|deafened|entangled|stunned) (\d+d\d+|\d+) (rounds?|minutes?)|(mire|smoke cloud) 1 minute))";
// In "explode (1d8 c, staggered, 10 ft.)" the first slot takes "1d8 c", the repeated group takes
// ", staggered" and the radius closes the cell. Damage with a type letter fits the first slot
// alone, since the repeated group accepts nothing but kEffect. "explode ((see text), 10 ft.)" goes
// through the other branch, which leaves no room for effects.
const std::string kExplosion = R"(re:explode \(((\d+d\d+ [A-Za-z]+|)" + kEffect + ")(, " + kEffect +
                               R"()*|\(see text\)), (5|10|15|20|25|30) ft\.\))";

// A grenade's damage cells repeat the dice and letters its explosion opens with: the crb rows
// write the letters small and leave damageType "-", the other rows write them as damageType.
std::vector<std::string> explosionDamageBreaches(const ItemTable& table) {
    // The pattern stops caring after the comma that follows the letters, so it also reads row 30:
    // "explode (9d12 e, 15 ft." gives "9d12" and "e".
    static const std::regex opening(R"(explode \((\d+d\d+) ([A-Za-z]+), .*)");
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const ItemRow& row = table[r];
        // The match results point into this string instead of copying it, so it has to be a named
        // object that lives as long as m.
        const std::string special(row[C::special]);
        std::smatch m;
        // Comparing with the last row is enough because the crb block starts at row 0.
        const bool crb = r <= kCrbGrenades.last;
        bool ok = false;
        if (std::regex_match(special, m, opening)) {
            const std::string letters = m[2];
            // The parameter is unsigned char because std::islower is undefined for negative values
            // other than EOF, which a plain char may hold.
            const bool small = std::all_of(letters.begin(), letters.end(),
                                           [](unsigned char c) { return std::islower(c) != 0; });
            // Row 0 opens with "1d8 c" and needs damage "1d8" with type "-"; row 42 opens with
            // "2d10 So" and needs "2d10" with "So". A capital letter in a crb explosion is a
            // breach even when the dice agree.
            ok = row[C::damage] == m.str(1) &&
                 (crb ? small && row[C::damageType] == "-" : row[C::damageType] == letters);
        } else {
            // An explosion without leading dice must leave both cells at "-". Row 46 with "(see
            // text)" and row 64 with "entangled 1d4 round" come here, since the dice of row 64
            // follow a word.
            ok = row[C::damage] == "-" && row[C::damageType] == "-";
        }
        if (!ok) {
            out.push_back(rowText(r, special) + " with damage \"" + std::string(row[C::damage]) + "\" \"" +
                          std::string(row[C::damageType]) + "\"");
        }
    }
    return out;
}

// How many explosions reach each radius; row 30 counts with its radius, closed or not.
std::vector<Count> blastRadii() {
    // The six counts add up to 86, one radius per row, so a grenade with any other radius would
    // leave one of them short.
    const std::map<int, std::size_t> radii = {{5, 8}, {10, 16}, {15, 27}, {20, 27}, {25, 5}, {30, 3}};
    std::vector<Count> out;
    for (const auto& [feet, rows] : radii) {
        // The comma and blank before the number keep 5 from also matching 15 or 25. The closing
        // bracket is optional so that row 30 is counted under 15.
        out.push_back({C::special, "re:explode \\(.*, " + std::to_string(feet) + " ft\\.\\)?", rows});
    }
    return out;
}

// An entry without rows counts over the whole table, one with rows only inside them. Several
// groups add up and must be changed together: damage is 27 + 18 dice cells and 41 dashes, 86 in
// all; damageType is 68 dashes and 18 letters; the source pages are 35 + 23 + 23 + 4 + 1. The
// singular "round" is counted twice, over the table and over rows 64 and 65, and two equal results
// show that no other row has it.
const std::vector<Count> kGrenadeCounts = {
    {C::bulk, "L", 86},
    {C::capacity, "drawn", 86},
    {C::range, "20", 86},
    {C::hands, "onehanded", 86},
    {C::name, "re:.* (I|Ii|Iii|Iv|V|Vi|Vii|Viii)", 34, kCrbGrenades},
    {C::name, "re:.*( (I|II|III|IV|V|VI|VII)| - mk [1-6])", 46, kUncodedGrenades},
    {C::damage, "re:\\d+d\\d+", 27, kCrbGrenades},
    {C::damage, "re:\\d+d\\d+", 18, kUncodedGrenades},
    {C::damage, "-", 41},
    {C::damageType, "-", 68},
    {C::damageType, "-", 35, kCrbGrenades},
    {C::damageType, "S", 5},
    {C::damageType, "B", 4},
    {C::damageType, "C", 4},
    {C::damageType, "E", 4},
    {C::damageType, "So", 1},
    {C::sourcepage, "p.168", 35, kCrbGrenades},
    {C::sourcepage, "p.122", 23, kUncodedGrenades},
    {C::sourcepage, "p.26", 23, kUncodedGrenades},
    {C::sourcepage, "p.49", 4, kUncodedGrenades},
    {C::sourcepage, "p.39", 1, kUncodedGrenades},
    {C::special, "re:explode \\(.* ft\\.\\)", 85},
    // A dice duration in the singular, in rows 64 and 65 and nowhere else.
    {C::special, "re:.*\\d+d\\d+ round[,)].*", 2},
    {C::special, "re:.*\\d+d\\d+ round[,)].*", 2, {64, 65}},
};

// A part of a grenade's explosion, quoted as it stands inside the special cell.
Quoted explosionPart(std::string text, Rows rows = {}) {
    // Within::Part is needed because the quoted text is a piece of the cell: "staggered" is not
    // the whole of "explode (1d8 c, staggered, 10 ft.)".
    return {.column = C::special, .text = std::move(text), .rows = rows, .within = Within::Part};
}

// The values quoted for the grenades, each in the block whose style writes it so.
const std::vector<Quoted> kGrenadeQuotes = {
    {C::name, "Holo grenade - mk 1", kUncodedGrenades},
    {C::bulk, "L"}, {C::capacity, "drawn"}, {C::range, "20"}, {C::hands, "onehanded"},
    {C::cost, "35"}, {C::cost, "1220", kCrbGrenades}, {C::cost, "108500", kCrbGrenades},
    {C::cost, "1,600", kUncodedGrenades}, {C::cost, "222,000", kUncodedGrenades},
    {C::damage, "1d8"}, {C::damage, "20d6"}, {C::damage, "9d12"},
    {C::damageType, "S", kUncodedGrenades}, {C::damageType, "B", kUncodedGrenades},
    {C::damageType, "C", kUncodedGrenades}, {C::damageType, "E", kUncodedGrenades},
    {C::damageType, "So", kUncodedGrenades},
    {C::level, "1"}, {C::level, "20"},
    {C::sourcepage, "p.168", kCrbGrenades}, {C::sourcepage, "p.122", kUncodedGrenades},
    {C::sourcepage, "p.26", kUncodedGrenades}, {C::sourcepage, "p.49", kUncodedGrenades},
    {C::sourcepage, "p.39", kUncodedGrenades},
    {C::special, "explode ((see text), 10 ft.)", kUncodedGrenades},
    explosionPart("1d8 c", kCrbGrenades), explosionPart("2d10 So", kUncodedGrenades), explosionPart("(see text)"),
    explosionPart("staggered"), explosionPart("nonlethal"), explosionPart("holy water"), explosionPart("necrotic"),
    explosionPart("extinguish"), explosionPart("1d4 burn"), explosionPart("blinded 1d4 rounds"),
    explosionPart("deafened 1d4 minutes"), explosionPart("entangled 2d4 rounds"), explosionPart("mire 1 minute"),
    explosionPart("smoke cloud 1 minute"), explosionPart("stunned 1 round"),
};

// A sample lists all 16 cells in column order: name, bulk, capacity, category, cost, critical,
// damage, damageType, level, range, sourcebook, sourcepage, special, type, usage, hands. Many
// cells are "-", so a misplaced one is easy to overlook. The cost limits are plain numbers
// although the dearest cell is written "222,000", because the crb rows write no comma and the
// others group their thousands. Blocks are keyed on sourcebook, where rows 35 to 85 hold "-".
const TableFigures kGranadas{
    .table = "granadas",
    .rows = 86,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"crb", 0, 34}, {"-", 35, 85}}}},
    .counts = join(join(kGrenadeCounts, blastRadii()),
                   placeholders({C::category, C::critical, C::type, C::usage}, 86)),
    .vocabularies =
        {
            {C::name, {"re:[A-Z][a-z]*( [A-Z][a-z]*)*"}, kCrbGrenades},
            {C::name, {"re:[A-Z][a-z-]*( [a-z-]+)*( (I|II|III|IV|V|VI|VII)| - mk [1-6])?"}, kUncodedGrenades},
            {C::cost, {kPlainNumber}, kCrbGrenades},
            {C::cost, {kGroupedCost}, kUncodedGrenades},
            {C::damage, {"-", "re:([1-9]|1\\d|20)d(2|3|4|6|8|10|12|20)"}},
            {C::damageType, {"-", "S", "B", "C", "E", "So"}},
            {C::level, {kLevelText}},
            {C::special, {kExplosion}, {0, kUnclosedRow - 1}},
            {C::special, {kExplosion}, {kUnclosedRow + 1, 85}},
        },
    .distinct = {{C::name, 86}},
    .lengths = {{C::name, 13, 27}},
    .numbers = {{C::cost, 35, 222000}},
    .ascending = ascendingBothWays({kCrbGrenades, kUncodedGrenades}),
    .samples =
        {
            {0,
             {"Cryo Grenade I", "L", "drawn", "-", "1220", "-", "1d8", "-", "6", "20", "crb", "p.168",
              "explode (1d8 c, staggered, 10 ft.)", "-", "-", "onehanded"}},
            {42,
             {"Disruption grenade", "L", "drawn", "-", "1,600", "-", "2d10", "So", "8", "20", "-", "p.26",
              "explode (2d10 So, staggered, 20 ft.)", "-", "-", "onehanded"}},
            {46,
             {"Holo grenade - mk 1", "L", "drawn", "-", "50", "-", "-", "-", "1", "20", "-", "p.122",
              "explode ((see text), 10 ft.)", "-", "-", "onehanded"}},
        },
    .pinned =
        {
            {kUnclosedRow, C::special, "explode (9d12 e, 15 ft."},
            {64, C::special, "explode (entangled 1d4 round, 10 ft.)"},
        },
    .quoted = kGrenadeQuotes,
    .exactlyWhere = {{C::special, "re:explode \\(\\(see text\\), .*", C::sourcepage, "p.122"}},
    // Every level from 1 to 20 holds 2 to 8 grenades, and some level holds each end.
    .rowsPerValue = {{C::level, levelTexts(), 2, 8}},
    .rules =
        {
            {"damage of the explosion", explosionDamageBreaches},
            blanksOnlyBetweenWords(),
        },
};

// ---- ammu ----

constexpr Rows kCrbAndAaAmmo{1, 16};
// Row 0, the single pw row, lies in neither range. It is therefore left out of the ordering
// checks, while the patterns for the early rows name {0, 16} to take it in.
constexpr Rows kArmAndDs5Ammo{17, 34};

// The crb rows ascend as one run across the two aa rows set among them.
std::vector<std::string> crbOrderBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    std::string_view previous;
    for (std::size_t r = 0; r < table.size(); ++r) {
        // Skipped rows leave previous untouched, so crb row 13 is compared with crb row 10 and not
        // with aa row 12.
        if (table[r][C::sourcebook] != "crb") {
            continue;
        }
        // An empty previous marks that no crb name has been read yet. The test is >=, so a
        // repeated name is a breach as well as a name out of order.
        if (!previous.empty() && previous >= table[r][C::name]) {
            out.push_back(rowText(r, table[r][C::name]) + " after \"" + std::string(previous) + "\"");
        }
        // This moves on after a breach too, so each name is measured against its nearest crb
        // predecessor.
        previous = table[r][C::name];
    }
    return out;
}

// The aa rows 11 and 12 repeat the bulk, cost and level of crb rows 9 and 10.
std::vector<Pinned> aaCounterparts() {
    // Each inner list holds bulk, cost and level in that order, which the indexes 0, 1 and 2 below
    // rely on.
    const std::vector<std::vector<std::string>> cells = {{"2", "280", "3"}, {"1", "60", "1"}};
    std::vector<Pinned> out;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // With k = 0 the cells "2", "280", "3" are pinned at rows 9 and 11, with k = 1 the cells
        // "1", "60", "1" at rows 10 and 12, twelve pins in all. Pinning both sides makes a change
        // to either row of a pair show up.
        for (const std::size_t row : {9 + k, 11 + k}) {
            out.push_back({row, C::bulk, cells[k][0]});
            out.push_back({row, C::cost, cells[k][1]});
            out.push_back({row, C::level, cells[k][2]});
        }
    }
    return out;
}

// Both ammoCounts and armSpecials read this list while kAmmu is being built, so it has to stay
// above kAmmu. A text added here is at once permitted in the arm rows and expected exactly once.
const std::vector<std::string> kAmmoDamage = {"4d6 P", "10d6 P", "8d8 E & F", "12d10 E & F", "17d12 E & F"};

std::vector<Count> ammoCounts() {
    // Bulk adds up to 20 + 8 + 5 + 2 = 35, the whole table. The levels here cover 27 rows and the
    // special cells 30; the loops below supply the rest.
    std::vector<Count> out = {
        {C::bulk, "L", 20},      {C::bulk, "-", 8},       {C::bulk, "1", 5},        {C::bulk, "2", 2},
        {C::level, "1", 10},     {C::level, "2", 7},      {C::level, "3", 3},       {C::level, "4", 3},
        {C::level, "5", 2},      {C::level, "7", 2},      {C::special, "-", 19},    {C::special, "Fiery", 7},
        {C::special, "Relic", 4},
    };
    // These eight levels have one row each and bring the level counts from 27 to 35.
    for (const char* level : {"6", "8", "11", "12", "14", "16", "18", "19"}) {
        out.push_back({C::level, level, 1});
    }
    for (const std::string& damage : kAmmoDamage) {
        // The five damage texts bring the special counts from 30 to 35, so every row's special
        // cell is accounted for.
        out.push_back({C::special, damage, 1, kArmAndDs5Ammo});
    }
    // The 35 is the table's row count and has to change together with .rows in kAmmu.
    return join(out, placeholders({C::capacity, C::category, C::critical, C::damage, C::damageType, C::range,
                                   C::type, C::usage, C::hands},
                                  35));
}

std::vector<Match> armSpecials() {
    // "Relic" is left out on purpose: the list is applied to rows 17 to 25 and 30 to 34, which
    // pass over the DS5 rows 26 to 29, where that word belongs.
    std::vector<Match> out = {"-", "Fiery"};
    out.insert(out.end(), kAmmoDamage.begin(), kAmmoDamage.end());
    return out;
}

// A lone hyphen counts as a word after the first one, so "Battery - High-Capacity" passes, while
// "Battery - High-capacity" fails on its small "c".
const Match kEveryWordCapital = "re:[A-Z][a-z]*(-[A-Z][a-z]*)*( (-|[A-Z][a-z]*(-[A-Z][a-z]*)*))*";
// Only the very first letter may be a capital: "Plasma missile - ionized" passes and "Plasma
// Missile" does not.
const Match kSentenceCase = "re:[A-Z][a-z]*(-[a-z]+)*( (-|[a-z]+(-[a-z]+)*))*";

// The values quoted for the ammunition, each in the rows that the text places it in.
const std::vector<Quoted> kAmmoQuotes = {
    {C::name, "Battery - High-Capacity", {0, 16}}, {C::name, "Explosive arrows", kArmAndDs5Ammo},
    {C::name, "Plasma missile - ionized", kArmAndDs5Ammo},
    {C::bulk, "L"}, {C::bulk, "-"}, {C::bulk, "1"}, {C::bulk, "2"},
    {C::cost, "5"}, {C::cost, "175,000", kArmAndDs5Ammo}, {C::cost, "280", {9, 12}}, {C::cost, "60", {9, 12}},
    {C::level, "1"}, {C::level, "2"}, {C::level, "3"}, {C::level, "4"}, {C::level, "5"}, {C::level, "6"},
    {C::level, "7"}, {C::level, "8"}, {C::level, "11"}, {C::level, "12"}, {C::level, "14"}, {C::level, "16"},
    {C::level, "18"}, {C::level, "19"},
    {C::special, "-"}, {C::special, "Fiery", {}, C::sourcebook, "arm"},
    {C::special, "Relic", {}, C::sourcebook, "DS5"},
    {C::special, "4d6 P", {}, C::sourcebook, "arm"}, {C::special, "10d6 P", {}, C::sourcebook, "arm"},
    {C::special, "8d8 E & F", {}, C::sourcebook, "arm"}, {C::special, "12d10 E & F", {}, C::sourcebook, "arm"},
    {C::special, "17d12 E & F", {}, C::sourcebook, "arm"},
    {C::sourcepage, "p.193", {}, C::sourcebook, "pw"}, {C::sourcepage, "p.190", {}, C::sourcebook, "crb"},
    {C::sourcepage, "p.109", {}, C::sourcebook, "aa"}, {C::sourcepage, "p.25", {}, C::sourcebook, "arm"},
    {C::sourcepage, "p.40", {}, C::sourcebook, "DS5"}, {C::sourcepage, "p.40", {}, C::sourcebook, "arm"},
};

// The sourcebook and sourcepage blocks do not share their limits: p.40 covers the DS5 rows 26 to
// 29 and also the arm rows 30 and 31, so each column has its own list. The level pattern admits 1
// to 8 and 11, 12, 14, 16, 18 and 19, the same levels that ammoCounts counts. In the ordering
// entries, {10} names the row after which the order may break, where the aa pair begins at row 11.
const TableFigures kAmmu{
    .table = "ammu",
    .rows = 35,
    .cells = C::cells,
    .blocks =
        {
            {C::sourcebook,
             {{"pw", 0, 0},
              {"crb", 1, 10},
              {"aa", 11, 12},
              {"crb", 13, 16},
              {"arm", 17, 25},
              {"DS5", 26, 29},
              {"arm", 30, 34}}},
            {C::sourcepage,
             {{"p.193", 0, 0},
              {"p.190", 1, 10},
              {"p.109", 11, 12},
              {"p.190", 13, 16},
              {"p.25", 17, 25},
              {"p.40", 26, 31},
              {"p.25", 32, 34}}},
        },
    .counts = ammoCounts(),
    .vocabularies =
        {
            {C::name, {kEveryWordCapital}, {0, 16}},
            {C::name, {kSentenceCase}, kArmAndDs5Ammo},
            // Only arm and DS5 rows cost 1,000 or more, and those always with a comma.
            {C::cost, {"re:[1-9]\\d{0,2}"}, {0, 16}},
            {C::cost, {kGroupedCost}, kArmAndDs5Ammo},
            {C::level, {"re:[1-8]|1[124689]"}},
            {C::special, {"-"}, {0, 16}},
            {C::special, armSpecials(), {17, 25}},
            {C::special, armSpecials(), {30, 34}},
        },
    .distinct = {{C::name, 35}},
    .lengths = {{C::name, 5, 37}},
    .numbers = {{C::cost, 5, 175000}},
    // The aa pair breaks the crb order at row 10; each run is in order otherwise.
    .ascending = {{C::name, kCrbAndAaAmmo, Collation::CharacterCode, {10}},
                  {C::name, kCrbAndAaAmmo, Collation::CaseBlind, {10}},
                  {C::name, kArmAndDs5Ammo},
                  {C::name, kArmAndDs5Ammo, Collation::CaseBlind}},
    .samples =
        {
            {3,
             {"Battery - High-Capacity", "-", "-", "-", "330", "-", "-", "-", "4", "-", "crb", "p.190", "-", "-",
              "-", "-"}},
            {19,
             {"Explosive arrows", "L", "-", "-", "75", "-", "-", "-", "2", "-", "arm", "p.25", "Fiery", "-", "-",
              "-"}},
            {33,
             {"Plasma missile - ionized", "1", "-", "-", "6,700", "-", "-", "-", "11", "-", "arm", "p.25",
              "8d8 E & F", "-", "-", "-"}},
        },
    .pinned = aaCounterparts(),
    .quoted = kAmmoQuotes,
    .exactlyWhere = {{C::special, "Relic", C::sourcebook, "DS5"}},
    .rules = {{"crb rows as one run", crbOrderBreaches}, blanksOnlyBetweenWords()},
};

// ---- specialAmmunition ----

// The values quoted for the special ammunition: the missiles' damage and the grenade arrows' loads.
const std::vector<Quoted> kSpecialAmmoQuotes = {
    {C::name, "Advanced Missile"}, {C::name, "Grenade Arrow I"}, {C::name, "Tactical Missile"},
    {C::bulk, "1"}, {C::bulk, "-"}, {C::cost, "875"}, {C::cost, "245000"},
    {C::level, "6"}, {C::level, "10"}, {C::level, "13"}, {C::level, "15"}, {C::level, "20"},
    {C::special, "13d8 b & f"}, {C::special, "explode 6d8 b & p (30 ft.)"}, {C::special, "as any 1st-level grenade"},
    {C::special, "as any 5th- or lower-level grenade"}, {C::special, "as any 10th- or lower-level grenade"},
    {C::special, "as any 15th- or lower-level grenade"},
    {C::sourcebook, "crb"}, {C::sourcepage, "p.190"},
};

// The names ascend over all six rows, since "Grenade Arrow I" is a prefix of "Grenade Arrow Ii",
// and "Ii", "Iii" and "Iv" follow by character code. Their lengths run from 15 for "Grenade Arrow
// I" to 17 for "Grenade Arrow Iii", with both missiles at 16. The three special patterns stand for
// plain damage, an explosion with its radius, and a carried grenade. Bulk "1" is tied to the names
// ending in " Missile", rows 0 and 5, which agrees with its count of 2.
const TableFigures kSpecialAmmunition{
    .table = "specialAmmunition",
    .rows = 6,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"crb", 0, 5}}}, {C::sourcepage, {{"p.190", 0, 5}}}},
    .counts = join({{C::bulk, "1", 2},
                    {C::bulk, "-", 4},
                    {C::level, "6", 1},
                    {C::level, "10", 2},
                    {C::level, "13", 1},
                    {C::level, "15", 1},
                    {C::level, "20", 1}},
                   placeholders({C::capacity, C::category, C::critical, C::damage, C::damageType, C::range,
                                 C::type, C::usage, C::hands},
                                6)),
    .vocabularies =
        {
            {C::name, {"re:[A-Z][a-z]*( [A-Z][a-z]*)*"}},
            {C::cost, {kPlainNumber}},
            {C::special,
             {"re:\\d+d\\d+ [a-z]+( & [a-z]+)?", "re:explode \\d+d\\d+ [a-z]+( & [a-z]+)? \\(\\d+ ft\\.\\)",
              "re:as any .*grenade"}},
        },
    .lengths = {{C::name, 15, 17}},
    .numbers = {{C::cost, 875, 245000}},
    .ascending = {{C::name, {}}, {C::name, {}, Collation::CaseBlind}},
    .samples =
        {
            {0,
             {"Advanced Missile", "1", "-", "-", "14600", "-", "-", "-", "13", "-", "crb", "p.190", "13d8 b & f",
              "-", "-", "-"}},
            {1,
             {"Grenade Arrow I", "-", "-", "-", "875", "-", "-", "-", "6", "-", "crb", "p.190",
              "as any 1st-level grenade", "-", "-", "-"}},
            {5,
             {"Tactical Missile", "1", "-", "-", "5700", "-", "-", "-", "10", "-", "crb", "p.190",
              "explode 6d8 b & p (30 ft.)", "-", "-", "-"}},
        },
    // The grenade arrow's grades carry ever stronger grenades.
    .pinned =
        {
            {2, C::name, "Grenade Arrow Ii"},
            {3, C::name, "Grenade Arrow Iii"},
            {4, C::name, "Grenade Arrow Iv"},
            {2, C::special, "as any 5th- or lower-level grenade"},
            {3, C::special, "as any 10th- or lower-level grenade"},
            {4, C::special, "as any 15th- or lower-level grenade"},
        },
    .quoted = kSpecialAmmoQuotes,
    .exactlyWhere = {{C::bulk, "1", C::name, "re:.* Missile"}},
    .rules = {blanksOnlyBetweenWords()},
};

// EXPECT_THAT lets the test go on after a failure, so one run reports the breaches of all three
// tables. The IsEmpty matcher prints the list it was given, which puts the breach texts into the
// test output.
TEST(GrenadeAndAmmunitionTables, MeetTheirFigures) {
    EXPECT_THAT(check(granadasTable(), kGranadas), testing::IsEmpty());
    EXPECT_THAT(check(ammuTable(), kAmmu), testing::IsEmpty());
    EXPECT_THAT(check(specialAmmunitionTable(), kSpecialAmmunition), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
