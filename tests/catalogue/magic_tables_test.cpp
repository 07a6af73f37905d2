/*
 * Compares three tables of magic gear with figures that describe them: a large one of 136 rows
 * drawn from several books and two short ones for spell items. Beside the plain figures stand
 * rules, each a title with a function that takes the table and returns its findings, none when the
 * rule holds. The helper functions build such rules from their arguments, and the slot map feeds
 * three lists so that they cannot drift apart. Many rules address rows by number, so they hold
 * only while the blocks keep their places. Constants are initialised in file order, which is why
 * the tables' figures follow what they use.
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
#include <string>
#include <utility>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using M = MagicItemRow;
using C = CoreRow;

// Small letters and apostrophes may follow each capital, and single blanks part the words, so
// "Glove Of Storing" fits and "Glove of Storing" does not. Digits, hyphens and brackets are
// refused, which is why this is asked of the crb rows 20-49 only and a wider pattern serves the
// whole column.
const Match kEveryWordCapital = "re:[A-Z][a-z']*( [A-Z][a-z']*)*";
// Has no hyphen among its characters, so it can never match the "-" of a row without a note; the
// vocabulary has to list that dash separately. Capitals and commas are refused too.
const Match kRulesNote = "re:[a-z0-9 ()+.;]+";

// The rows where column a matches and column b matches number `expected`.
Rule jointCount(std::size_t a, Match matchA, std::size_t b, Match matchB, std::size_t expected) {
    // Title and function are built together, so a finding says which columns and values were asked
    // for. The arguments are captured by copy because the rule is run long after this call has
    // returned.
    return {"rows with column " + std::to_string(a) + " " + matchA + " and column " + std::to_string(b) + " " +
                matchB,
            [=](const ItemTable& t) {
                std::size_t n = 0;
                for (const ItemRow& row : t) {
                    // The conditional covers the whole "and", so a row adds 1 only if both cells
                    // match.
                    n += matches(std::string(row[a]), matchA) && matches(std::string(row[b]), matchB) ? 1 : 0;
                }
                // An expected count of 0 is a real demand, that no such row exists. Together the
                // counts locate a value: the 90 rows with slot "-" are 30 in the crb rows plus 60
                // in arm, with 0 asked of the first twenty rows and of the DS and 50 books.
                return n == expected ? std::vector<std::string>{}
                                     : std::vector<std::string>{"found " + std::to_string(n)};
            }};
}

// Skips the given number of characters and reads the digits that follow: "p.79" with 2 gives 79,
// "4600" with 0 gives 4600. Reading stops at the first character that is no digit, so "1,200"
// would give 1; use it only on cells without grouping commas. A cell with no number there, such as
// "Priceless", makes stoll throw.
long long numberAfterPrefix(std::string_view cell, std::size_t prefix) {
    return std::stoll(std::string(cell.substr(prefix)));
}

// Rows first..last are sorted by the key neither upwards nor downwards.
template <typename Key>
Rule notSorted(const std::string& what, std::size_t first, std::size_t last, Key key) {
    // The last row belongs to the range. Everything is captured by copy, the key function
    // included, since the rule outlives the call.
    return {"rows " + std::to_string(first) + "-" + std::to_string(last) + " not sorted by " + what,
            [=](const ItemTable& t) {
                bool up = true;
                bool down = true;
                // Stops one short of the last row because each step looks at its neighbour below;
                // rows 10-19 give nine comparisons.
                for (std::size_t r = first; r < last; ++r) {
                    // A flag drops at the first pair against its direction and stays down. Equal
                    // neighbours drop neither, so a run of equal keys counts as sorted. Pages 7,
                    // 79, 30 would clear "down" at the first step and "up" at the second, which is
                    // what the rule wants.
                    up = up && !(key(t[r + 1]) < key(t[r]));
                    down = down && !(key(t[r]) < key(t[r + 1]));
                }
                // One surviving flag is enough for a finding, so the block must hold at least one
                // rise and one fall. A range of a single row would be reported, having no pair to
                // clear either flag.
                return up || down ? std::vector<std::string>{"they are"} : std::vector<std::string>{};
            }};
}

// Only one pair of neighbours in the name-sorted blocks would swap if case were ignored: a pair
// of the last block whose names first differ in a capital and a small letter.
Rule caseDecidesOnePairOnly() {
    return {"pairs whose order case decides", [](const ItemTable& t) {
                std::vector<std::size_t> decided;
                // The same three blocks that the ascending entries of kMagicItems cover. Rows
                // 10-19 are left out since notSorted requires them to be out of order, and pairs
                // across a block boundary are not compared.
                for (const auto& [first, last] : {std::pair{0U, 9U}, std::pair{20U, 49U}, std::pair{50U, 135U}}) {
                    for (std::size_t r = first; r < last; ++r) {
                        // These neighbours are already in order with case counted, so a pair that
                        // is reversed once lowered owes its order to case. Names that become equal
                        // do not count.
                        if (lowered(t[r][M::name]) > lowered(t[r + 1][M::name])) {
                            decided.push_back(r);
                        }
                    }
                }
                std::vector<std::string> out;
                // The second test is reached only when there is exactly one entry, so front() is
                // not called on an empty list. A single pair that starts before row 50 lies
                // outside the last block and is reported as well.
                if (decided.size() != 1 || decided.front() < 50) {
                    out.push_back("found " + std::to_string(decided.size()) + " pairs");
                    // Leaves early because the letters below are compared for the one pair only.
                    return out;
                }
                const std::string_view a = t[decided.front()][M::name];
                const std::string_view b = t[decided.front() + 1][M::name];
                std::size_t k = 0;
                // Stops at the first position where the names differ, or at the end of the shorter
                // one.
                while (k < a.size() && k < b.size() && a[k] == b[k]) {
                    ++k;
                }
                // The ends are tested before a[k] and b[k] are read. With "Orb Z" above "Orb a", k
                // is 4: Z has code 90 and a has 97, so the capital goes first, yet lowered z (122)
                // follows a. The casts are needed because isupper and islower are undefined for
                // negative char values.
                if (k == a.size() || k == b.size() || std::isupper(static_cast<unsigned char>(a[k])) == 0 ||
                    std::islower(static_cast<unsigned char>(b[k])) == 0) {
                    out.push_back(rowText(decided.front()) + " does not first differ in a capital and a small letter");
                }
                return out;
            }};
}

// The rules notes: their lengths run from 46 to 174 characters, both ends reached.
Rule noteLengths() {
    return {"rules note lengths 46-174", [](const ItemTable& t) {
                std::vector<std::string> out;
                bool shortest = false;
                bool longest = false;
                for (std::size_t r = 0; r < t.size(); ++r) {
                    const std::size_t n = t[r][M::description].size();
                    // The dash has length 1 and would fall below 46, so rows without a note are
                    // passed over. 124 of the 136 rows are dashes by the counts, which leaves 12
                    // notes.
                    if (t[r][M::description] == "-") {
                        continue;
                    }
                    // The two flags remember across rows whether each end was met exactly.
                    shortest = shortest || n == 46;
                    longest = longest || n == 174;
                    if (n < 46 || n > 174) {
                        out.push_back(rowText(r) + ": " + std::to_string(n));
                    }
                }
                // Asked after the last row, since any note may be the one at an end. Without it,
                // notes that all shrank to 60-100 characters would still pass; a table without
                // notes also ends in this finding.
                if (!shortest || !longest) {
                    out.push_back("an end of the range is not reached");
                }
                return out;
            }};
}

// The "aa" pages run from p.7 to p.79, both ends reached.
Rule aaPages() {
    return {"aa pages p.7-p.79", [](const ItemTable& t) {
                std::vector<std::string> out;
                // Starting values that any page from 1 to 999 replaces, so the first row sets both
                // ends.
                long long least = 1000;
                long long most = 0;
                // Rows 10 to 19 are the aa block, last row included, and must follow that block if
                // it moves.
                for (std::size_t r = 10; r <= 19; ++r) {
                    const long long page = numberAfterPrefix(t[r][M::sourcepage], 2);
                    least = std::min(least, page);
                    most = std::max(most, page);
                }
                // Testing the two extremes also bounds every page between them, so no row needs a
                // range test of its own.
                if (least != 7 || most != 79) {
                    out.push_back("pages " + std::to_string(least) + "-" + std::to_string(most));
                }
                return out;
            }};
}

// The one place where slots are listed. The numbers add up to the 136 rows of the table, 90 of
// them without a slot, so a new item has to raise one of them. slotCounts, quotedSlots and
// slotTexts all read this map, and an entry added here reaches the counts, the quoted values and
// the vocabulary together.
const std::map<std::string, std::size_t> kSlots = {
    {"-", 90},           {"Held", 11},          {"Consumable", 10},     {"Passive", 7},
    {"Static object", 1}, {"Worn (helmet)", 3},  {"Worn (boots)", 3},    {"Worn (cloak)", 2},
    {"Worn (amulet)", 2}, {"Worn (belt)", 1},    {"Worn (gloves)", 1},   {"Worn (goggles)", 1},
    {"Worn (jacket)", 1}, {"Worn (backpack)", 1}, {"Worn (scarf)", 1},   {"Worn (ring)", 1},
};

std::vector<Count> slotCounts() {
    std::vector<Count> counts;
    for (const auto& [slot, n] : kSlots) {
        // No row range is given, so each number is for the whole table. kMagicItems joins further
        // slot counts to these for single blocks, such as 0 dashes in rows 0-19 and 30 in rows
        // 20-49.
        counts.push_back({M::slot, slot, n});
    }
    return counts;
}

std::vector<Quoted> quotedSlots() {
    std::vector<Quoted> quoted;
    for (const auto& entry : kSlots) {
        // Only the key is used; how many rows have the slot is the concern of slotCounts.
        quoted.push_back({M::slot, entry.first});
    }
    return quoted;
}


// Serves as the vocabulary of the slot column, so a slot that is not in the map is refused even
// before its count could be missed.
std::vector<Match> slotTexts() {
    std::vector<Match> texts;
    for (const auto& entry : kSlots) {
        texts.push_back(entry.first);
    }
    return texts;
}

// Bulk adds up to the 136 rows: 69 + 44 + 16 + 3 + 3 + 1. The zero counts of "-" for description
// mark rows 28-32, 37-42 and 44, twelve rows that must have a note; with 124 dashes elsewhere that
// places every note. All 4 priceless items are level 20, 3 in arm and 1 in DS1. "50" is both a
// bulk (row 57) and a book (row 60), so both cells are pinned. Costs are grouped as "1,200"
// outside rows 20-49 and plain as "4600" within them.
const TableFigures kMagicItems{
    .table = "magicItems",
    .rows = 136,
    .cells = M::cells,
    .blocks = {{M::sourcebook,
                {{"pw", 0, 9},      {"aa", 10, 19},     {"crb", 20, 49},    {"arm", 50, 56},    {"DS1", 57, 59},
                 {"50", 60, 60},    {"DS1", 61, 61},    {"arm", 62, 66},    {"DS4", 67, 67},    {"arm", 68, 70},
                 {"DS4", 71, 71},   {"arm", 72, 77},    {"DS1", 78, 78},    {"arm", 79, 85},    {"DS4", 86, 86},
                 {"DS1", 87, 87},   {"arm", 88, 101},   {"DS4", 102, 102},  {"DS1", 103, 103},  {"arm", 104, 104},
                 {"DS1", 105, 105}, {"arm", 106, 116},  {"DS2", 117, 117},  {"arm", 118, 132},  {"DS4", 133, 133},
                 {"DS1", 134, 134}, {"DS6", 135, 135}}}},
    .counts = join(slotCounts(),
                   {
                       {M::bulk, "L", 69},
                       {M::bulk, "-", 44},
                       {M::bulk, "1", 16},
                       {M::bulk, "2", 3},
                       {M::bulk, "3", 3},
                       {M::bulk, "50", 1},
                       {M::cost, "Priceless", 4},
                       {M::level, "1", 6},
                       {M::level, "19", 1},
                       {M::level, "20", 6},
                       {M::sourcebook, "arm", 69},
                       {M::sourcepage, "p.200", 8, {0, 7}},
                       {M::sourcepage, "p.201", 2, {8, 9}},
                       {M::description, "-", 124},
                       {M::description, "-", 0, {28, 32}},
                       {M::description, "-", 0, {37, 42}},
                       {M::description, "-", 0, {44, 44}},
                       {M::description, "re:\\+\\d.*", 11},
                       {M::description, "re:.*\\.", 7},
                       {M::slot, "-", 0, {0, 19}},
                       {M::slot, "-", 30, {20, 49}},
                   }),
    .vocabularies = {{M::name, {"re:[A-Za-z0-9 '()-]+"}},
                     {M::name, {kEveryWordCapital}, {20, 49}},
                     {M::bulk, {"L", "-", "1", "2", "3", "50"}},
                     {M::cost, {kGroupedNumber}, {0, 19}},
                     {M::cost, {kPlainNumber}, {20, 49}},
                     {M::cost, {kGroupedNumber, "Priceless"}, {50, 135}},
                     {M::level, {kLevelText}},
                     {M::sourcebook, {"pw", "aa", "crb", "arm", "DS1", "DS2", "DS4", "DS6", "50"}},
                     {M::sourcepage, {kPageText}},
                     {M::sourcepage, {"p.222", "p.223", "p.224", "p.225"}, {20, 49}},
                     {M::description, {"-", kRulesNote}},
                     {M::slot, slotTexts()}},
    .distinct = {{M::name, 136}, {M::level, 20}},
    .lengths = {{M::name, 8, 52}},
    .numbers = {{M::cost, 50, 950000}},
    .ascending = {{M::name, {0, 9}}, {M::name, {20, 49}}, {M::name, {50, 135}}},
    .samples = {{6, {"Lawfinder", "L", "1,200", "3", "pw", "p.200", "-", "Held"}},
                {27, {"Glove Of Storing", "L", "4600", "6", "crb", "p.223", "-", "-"}},
                {53, {"Atrocite Sphere", "L", "Priceless", "20", "arm", "p.111", "-", "-"}}},
    .pinned = {{57, M::bulk, "50"}, {57, M::slot, "Static object"}, {60, M::sourcebook, "50"},
               {60, M::sourcepage, "p.111"}},
    .quoted = join(quotedSlots(),
                   {
                       {M::name, "Of", {}, M::sourcebook, "crb", Within::Part},
                       {M::name, " - mk 1", {}, M::sourcebook, kOtherBook, Within::Part},
                       {M::bulk, "L"},
                       {M::bulk, "-"},
                       {M::bulk, "1"},
                       {M::bulk, "2"},
                       {M::bulk, "3"},
                       {M::bulk, "50"},
                       {M::cost, "1,200", {}, M::sourcebook, kOtherBook},
                       {M::cost, "4600", {}, M::sourcebook, "crb"},
                       {M::cost, "Priceless", {}, M::sourcebook, "arm"},
                       {M::cost, "Priceless", {}, M::sourcebook, "DS1"},
                       {M::level, "1"},
                       {M::level, "20"},
                       {M::sourcebook, "pw"},
                       {M::sourcebook, "aa"},
                       {M::sourcebook, "crb"},
                       {M::sourcebook, "arm"},
                       {M::sourcebook, "DS1"},
                       {M::sourcebook, "DS2"},
                       {M::sourcebook, "DS4"},
                       {M::sourcebook, "DS6"},
                       {M::sourcebook, "50"},
                       {M::sourcepage, "p.200", {}, M::sourcebook, "pw"},
                       {M::sourcepage, "p.201", {}, M::sourcebook, "pw"},
                       {M::sourcepage, "p.7", {}, M::sourcebook, "aa"},
                       {M::sourcepage, "p.79", {}, M::sourcebook, "aa"},
                       {M::sourcepage, "p.222", {}, M::sourcebook, "crb"},
                       {M::sourcepage, "p.225", {}, M::sourcebook, "crb"},
                       {M::sourcepage, "p.111", {}, M::sourcebook, "arm"},
                       {M::sourcepage, "p.111", {}, M::sourcebook, "50"},
                       {M::sourcepage, "p.50", {}, M::sourcebook, "DS1"},
                       {M::sourcepage, "p.53", {}, M::sourcebook, "DS2"},
                       {M::sourcepage, "p.44", {}, M::sourcebook, "DS4"},
                       {M::sourcepage, "p.31", {}, M::sourcebook, "DS6"},
                       {M::description, "-"},
                   }),
    .exactlyWhere = {{M::sourcepage, "p.111", M::sourcebook, "re:arm|50"},
                     {M::sourcepage, "p.50", M::sourcebook, "DS1"},
                     {M::sourcepage, "p.53", M::sourcebook, "DS2"},
                     {M::sourcepage, "p.44", M::sourcebook, "DS4"},
                     {M::sourcepage, "p.31", M::sourcebook, "DS6"},
                     {M::slot, "Static object", M::bulk, "50"}},
    .rules = {noOuterBlanks(),
              jointCount(M::cost, "Priceless", M::level, "20", 4),
              jointCount(M::cost, "Priceless", M::sourcebook, "arm", 3),
              jointCount(M::cost, "Priceless", M::sourcebook, "DS1", 1),
              jointCount(M::slot, "-", M::sourcebook, "arm", 60),
              jointCount(M::slot, "-", M::sourcebook, "re:DS\\d|50", 0),
              noteLengths(),
              aaPages(),
              caseDecidesOnePairOnly(),
              notSorted("name", 10, 19, [](const ItemRow& row) { return row[M::name]; }),
              notSorted("page", 10, 19, [](const ItemRow& row) { return numberAfterPrefix(row[M::sourcepage], 2); }),
              notSorted("level", 10, 19, [](const ItemRow& row) { return numberAfterPrefix(row[M::level], 0); })},
};

// The spell tables go up one spell level a row from 0; cost and item level rise with it, and
// the spell level in the name is never the item level.
Rule spellLevelsClimb(const std::string& kind) {
    return {"spell levels climb", [kind](const ItemTable& t) {
                std::vector<std::string> out;
                for (std::size_t r = 0; r < t.size(); ++r) {
                    // The row number doubles as the spell level, so the table must start at level
                    // 0 and skip none.
                    const std::string spellLevel = std::to_string(r);
                    // The name is compared in full, which also makes the names distinct. Row 0 of
                    // the ampoules has to read "Spell Ampoule (Level 0)" and has item level 2, so
                    // the second test passes there; an item level of 0 would be reported.
                    if (t[r][C::name] != kind + " (Level " + spellLevel + ")" || t[r][C::level] == spellLevel) {
                        out.push_back(rowText(r));
                    }
                    // Row 0 has no row above it, and the test on r keeps r - 1 from wrapping
                    // round. Cells are compared as numbers because as text "36650" would sort
                    // before "50". Equal neighbours are reported too, since both columns must rise
                    // strictly. A row can be listed here and for its name.
                    if (r > 0 && (numberAfterPrefix(t[r][C::cost], 0) <= numberAfterPrefix(t[r - 1][C::cost], 0) ||
                                  numberAfterPrefix(t[r][C::level], 0) <= numberAfterPrefix(t[r - 1][C::level], 0))) {
                        out.push_back(rowText(r) + " does not rise");
                    }
                }
                return out;
            }};
}

// Four rows cover spell levels 0 to 3. As cost and item level climb with the row, the low ends 200
// and 2 belong to row 0, as its sample shows, and the high ends 3000 and 10 can only belong to row
// 3. Item level 1 is given an empty row list and level 2 only row 0, which tells these figures
// from those of the gems.
const TableFigures kSpellAmpoules{
    .table = "spellAmpoules",
    .rows = 4,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"crb", 0, 3}}}, {C::sourcepage, {{"p.224", 0, 3}}}, {C::bulk, {{"L", 0, 3}}}},
    .vocabularies = crbCoreRowForms({"L"}),
    .numbers = {{C::cost, 200, 3000}, {C::level, 2, 10}},
    .samples = {{0, {"Spell Ampoule (Level 0)", "L", "200", "2", "crb", "p.224"}}},
    .quoted = {{C::bulk, "L"},
               {C::cost, "200"},
               {C::cost, "3000"},
               {C::level, "2"},
               {C::level, "10"},
               {C::sourcebook, "crb"},
               {C::sourcepage, "p.224"}},
    .rowsWhere = {{C::level, "1", {}}, {C::level, "2", {0}}},
    .rules = {blanksOnlyBetweenWords(), spellLevelsClimb("Spell Ampoule")},
};

// Built like the ampoules but over seven rows, spell levels 0 to 6, from cost 50 at item level 1
// up to 36650 at level 17. Here level 1 is row 0 alone and level 3 has no row.
const TableFigures kSpellGems{
    .table = "spellGems",
    .rows = 7,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"crb", 0, 6}}}, {C::sourcepage, {{"p.224", 0, 6}}}, {C::bulk, {{"L", 0, 6}}}},
    .vocabularies = crbCoreRowForms({"L"}),
    .numbers = {{C::cost, 50, 36650}, {C::level, 1, 17}},
    .samples = {{0, {"Spell Gem (Level 0)", "L", "50", "1", "crb", "p.224"}}},
    .quoted = {{C::bulk, "L"},
               {C::cost, "50"},
               {C::cost, "36650"},
               {C::level, "1"},
               {C::level, "17"},
               {C::sourcebook, "crb"},
               {C::sourcepage, "p.224"}},
    .rowsWhere = {{C::level, "1", {0}}, {C::level, "3", {}}},
    .rules = {blanksOnlyBetweenWords(), spellLevelsClimb("Spell Gem")},
};

TEST(MagicTables, MeetTheirFigures) {
    // EXPECT lets the test go on after a failure, so one run shows the findings of all three
    // tables.
    EXPECT_THAT(check(magicItemsTable(), kMagicItems), testing::IsEmpty());
    EXPECT_THAT(check(spellAmpoulesTable(), kSpellAmpoules), testing::IsEmpty());
    EXPECT_THAT(check(spellGemsTable(), kSpellGems), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
