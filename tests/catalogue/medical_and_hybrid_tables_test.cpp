/*
 * Holds the expected figures for the medical gear and hybrid item tables and tests the tables
 * against them. The figures are plain data: row totals, blocks of rows, cell counts, name patterns
 * and sample rows. Lambdas under rules cover relations between cells or rows that such data cannot
 * state. Each lambda returns one text per breach, so an empty vector means the rule holds, and the
 * test expects check to return nothing. Row numbers start at 0 and both ends of a range count, so
 * inserting a row means moving the ranges, samples and row lists after it.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using M = MedicalGearRow;
using C = CoreRow;


// ------------------------------------------------------------------------------------------ medical gear

const TableFigures kMedicalGear{
    .table = "medicalGear",
    .rows = 5,
    .cells = M::cells,
    .blocks = {{M::sourcebook, {{"crb", 0, 4}}}, {M::sourcepage, {{"p.220", 0, 4}}}},
    .counts = {{M::bulk, "L", 2},
               {M::bulk, "1", 2},
               {M::bulk, "50", 1},
               {M::capacity, "-", 3},
               {M::capacity, "1", 2},
               {M::usage, "-", 3},
               {M::usage, "1", 2},
               {M::level, "1", 2},
               {M::level, "5", 2},
               {M::level, "7", 1}},
    .vocabularies = {{M::cost, {kDigits}}},
    .distinct = {{M::name, 5}},
    .lengths = {{M::name, 8, 17}},
    .numbers = {{M::cost, 50, 7000}},
    .ascending = {{M::name, {}}},
    .samples = {{0, {"Medical Lab", "50", "-", "-", "7000", "7", "crb", "p.220"}},
                {3, {"Medpatch", "L", "1", "1", "50", "1", "crb", "p.220"}}},
    .quoted = {{M::bulk, "L"},
               {M::bulk, "1"},
               {M::bulk, "50"},
               {M::capacity, "1"},
               {M::capacity, "-"},
               {M::usage, "1"},
               {M::usage, "-"},
               {M::cost, "50"},
               {M::cost, "7000"},
               {M::level, "1"},
               {M::level, "5"},
               {M::level, "7"},
               {M::sourcebook, "crb"},
               {M::sourcepage, "p.220"}},
    .rules = {cellText({M::capacity, M::usage}),
              {"capacity equals usage",
               [](const ItemTable& t) {
                   // Compares the pair row by row because the counts above cannot: three "-" and
                   // two "1" in each column would still add up if the values sat in different
                   // rows.
                   std::vector<std::string> out;
                   for (std::size_t r = 0; r < t.size(); ++r) {
                       if (t[r][M::capacity] != t[r][M::usage]) {
                           out.push_back(rowText(r));
                       }
                   }
                   return out;
               }}},
};

// ------------------------------------------------------------------------------------------ hybrid items

constexpr Rows kPw{0, 9};
// Three rows, 10, 11 and 12. Each range starts one past the end of the range before it, and
// together the four cover rows 0 to 92 without a gap, which the vocabularies and ascending lists
// below rely on.
constexpr Rows kAa{10, 12};
// This block is kept apart for its costs as well as its names: it writes plain digits, such as
// 125000, where the other three ranges use the grouped form, such as 75,000.
constexpr Rows kCrb{13, 27};
// Here the arm, DS4, DS5 and DS6 rows are interleaved in one run of names, so the name order is
// checked across the whole range and not book by book.
constexpr Rows kMerged{28, 92};

// The crb block capitalises every word and grades " Mk 1" to " Mk 4"; the others write
// sentence case and grade with " - mk " or " - tier ".
const Match kCrbName = "re:[A-Z][a-z]+( [A-Z][a-z]+)*( Mk [1-4])?";

// A part of a name, in the rows whose book matches.
Quoted namePart(std::string text, Match book) {
    // The empty third field sets no row range, since the sourcebook cell picks the rows instead.
    // Within::Part is needed because a text such as " Mk 4" is just the tail of a cell like
    // "Mnemonic Editor Mk 4".
    return {C::name, std::move(text), {}, C::sourcebook, std::move(book), Within::Part};
}

// "Ablative insulation - mk 1" matches as a capitalised word, one lower-case word and the grade.
// Grades end at mk 4 and tier 10, so "- mk 5" or "- tier 11" fails. Parentheses are allowed inside
// later words, which lets "Metro nitro (star)" through, but a later capital is not, so "Universal
// Solvent (regia)" has to be listed by itself for the merged rows.
const Match kSentenceName = "re:[A-Z][a-z'-]*( [a-z'()-]+)*( - (mk [1-4]|tier ([1-9]|10)))?";

// Builds 19 entries, levels 1 to 17, 19 and 20, as text because the cells hold text.
std::vector<Occurs> everyLevelBut18() {
    std::vector<Occurs> levels;
    for (int level = 1; level <= 20; ++level) {
        // The counts below expect level 18 in zero rows, so an entry for it here would contradict
        // them. Change both together if the table gains such a row.
        if (level != 18) {
            levels.push_back({C::level, std::to_string(level)});
        }
    }
    return levels;
}

// Several figures cross-check each other. The bulk counts 51, 30, 7, 4 and 1 add up to all 93
// rows, and the arm blocks add up to 54, the same as the count of page p.121. The page pattern is
// applied to rows 0 to 43 and 45 to 92 because row 44 holds a bare "p." with no number, which its
// sample, exactlyWhere and rowsWhere entries state instead.
const TableFigures kHybridItems{
    .table = "hybridItems",
    .rows = 93,
    .cells = C::cells,
    .blocks = {{C::sourcebook,
                {{"pw", 0, 9},    {"aa", 10, 12},  {"crb", 13, 27}, {"DS4", 28, 28}, {"arm", 29, 40},
                 {"DS4", 41, 41}, {"DS5", 42, 42}, {"arm", 43, 43}, {"DS6", 44, 44}, {"arm", 45, 46},
                 {"DS6", 47, 47}, {"DS5", 48, 48}, {"arm", 49, 60}, {"DS5", 61, 61}, {"DS4", 62, 62},
                 {"DS5", 63, 64}, {"arm", 65, 68}, {"DS6", 69, 69}, {"arm", 70, 92}}}},
    .counts = {{C::bulk, "L", 51},
               {C::bulk, "-", 30},
               {C::bulk, "1", 7},
               {C::bulk, "10", 4},
               {C::bulk, "4", 1},
               {C::sourcebook, "arm", 54},
               {C::sourcepage, "p.121", 54},
               {C::sourcepage, "p.", 1},
               {C::level, "18", 0},
               {C::name, "re:Metal nitro .*", 3},
               {C::name, "re:Universal solvent .*", 3}},
    .vocabularies = {{C::name, {kSentenceName}, kPw},
                     {C::name, {kSentenceName}, kAa},
                     {C::name, {kCrbName}, kCrb},
                     {C::name, {kSentenceName, "Universal Solvent (regia)"}, kMerged},
                     {C::bulk, {"L", "-", "1", "4", "10"}},
                     {C::cost, {kDigits}, kCrb},
                     {C::cost, {kGroupedNumber}, kPw},
                     {C::cost, {kGroupedNumber}, kAa},
                     {C::cost, {kGroupedNumber}, kMerged},
                     {C::sourcepage, {"p.202", "p.203"}, kPw},
                     {C::sourcepage, {"p.81", "p.37"}, kAa},
                     {C::sourcepage, {"p.226", "p.227"}, kCrb},
                     {C::sourcepage, {kPageText}, {0, 43}},
                     {C::sourcepage, {kPageText}, {45, 92}}},
    .distinct = {{C::name, 93}, {C::sourcepage, 2, kPw}, {C::sourcepage, 2, kAa}, {C::sourcepage, 2, kCrb}},
    .lengths = {{C::name, 7, 32}},
    .numbers = {{C::cost, 3, 600000}},
    .ascending = {{C::name, kPw}, {C::name, kAa}, {C::name, kCrb}, {C::name, kMerged}},
    .samples = {{0, {"Ablative insulation - mk 1", "L", "350", "4", "pw", "p.202"}},
                {21, {"Mnemonic Editor Mk 4", "10", "125000", "20", "crb", "p.226"}},
                {44, {"Electroencephalon", "1", "75,000", "14", "DS6", "p."}}},
    .occurs = everyLevelBut18(),
    .quoted = {namePart(" Mk 1", "crb"),
               namePart(" Mk 4", "crb"),
               namePart(" - mk 1", kOtherBook),
               namePart(" - mk 4", kOtherBook),
               namePart(" - tier 1", kOtherBook),
               namePart(" - tier 10", kOtherBook),
               {C::name, "Universal Solvent (regia)", kMerged},
               {C::name, "solvent", kMerged, {}, {}, Within::Part},
               {C::name, "Metro nitro (star)", kMerged},
               {C::name, "Metal nitro", kMerged, {}, {}, Within::Part},
               {C::bulk, "L"},
               {C::bulk, "-"},
               {C::bulk, "1"},
               {C::bulk, "4"},
               {C::bulk, "10"},
               {C::cost, "3"},
               {C::cost, "600,000", {}, C::sourcebook, kOtherBook},
               {C::cost, "3500", {}, C::sourcebook, "crb"},
               {C::cost, "125000", {}, C::sourcebook, "crb"},
               {C::cost, "1,500", {}, C::sourcebook, kOtherBook},
               {C::cost, "2,550"},
               {C::cost, "2,000"},  // the same price in both forms
               {C::cost, "2000"},
               {C::level, "1"},
               {C::level, "20"},
               {C::sourcebook, "pw", kPw},
               {C::sourcebook, "aa", kAa},
               {C::sourcebook, "crb", kCrb},
               {C::sourcebook, "arm", kMerged},
               {C::sourcebook, "DS4", kMerged},
               {C::sourcebook, "DS5", kMerged},
               {C::sourcebook, "DS6", kMerged},
               {C::sourcepage, "p.202", {}, C::sourcebook, "pw"},
               {C::sourcepage, "p.203", {}, C::sourcebook, "pw"},
               {C::sourcepage, "p.81", {}, C::sourcebook, "aa"},
               {C::sourcepage, "p.37", {}, C::sourcebook, "aa"},
               {C::sourcepage, "p.226", {}, C::sourcebook, "crb"},
               {C::sourcepage, "p.227", {}, C::sourcebook, "crb"},
               {C::sourcepage, "p.121", {}, C::sourcebook, "arm"},
               {C::sourcepage, "p.44", {}, C::sourcebook, "DS4"},
               {C::sourcepage, "p.40", {}, C::sourcebook, "DS5"},
               {C::sourcepage, "p.30", {}, C::sourcebook, "DS6"},
               {C::sourcepage, "p.", {}, C::sourcebook, "DS6"}},
    .exactlyWhere = {{C::sourcepage, "p.121", C::sourcebook, "arm"},
                     {C::sourcepage, "p.44", C::sourcebook, "DS4"},
                     {C::sourcepage, "p.40", C::sourcebook, "DS5"},
                     {C::sourcepage, "re:p\\.30|p\\.", C::sourcebook, "DS6"}},
    .rowsWhere = {{C::level, "20", {21}}, {C::sourcepage, "p.", {44}}},
    .rules = {{"the capital S puts the regia solvent first of four, where a case-blind order would not",
               [](const ItemTable& t) {
                   // Row numbers are gathered in rising order, which the adjacency test below
                   // depends on.
                   std::vector<std::size_t> solvents;
                   for (std::size_t r = 0; r < t.size(); ++r) {
                       // Lowering the name catches both spellings, "Universal Solvent" and
                       // "Universal solvent". The counts expect three of the second kind, which
                       // makes four with the regia row.
                       if (lowered(t[r][C::name]).starts_with("universal solvent ")) {
                           solvents.push_back(r);
                       }
                   }
                   // The size test must come first, since front and back are undefined on an empty
                   // vector. Four rising row numbers whose ends differ by 3 can have no gap: 50,
                   // 51, 52 and 53 pass, while 50, 51, 52 and 54 differ by 4 and fail.
                   if (solvents.size() != 4 || solvents.back() - solvents.front() != 3 ||
                       t[solvents.front()][C::name] != "Universal Solvent (regia)") {
                       return std::vector<std::string>{"the regia solvent does not lead four adjacent rows"};
                   }
                   const std::string regia = lowered(t[solvents.front()][C::name]);
                   // Starting at the second element skips the regia row itself. One lowered name
                   // below the regia name is enough to show that the order depends on case: "S"
                   // has a lower character code than "s", so the capital alone puts that row
                   // first.
                   const bool caseBlindLater = std::any_of(solvents.begin() + 1, solvents.end(), [&](std::size_t r) {
                       return lowered(t[r][C::name]) < regia;
                   });
                   // Finding such a name is the good outcome, so true gives the empty vector.
                   // Without it the table could not tell the two orders apart.
                   return caseBlindLater ? std::vector<std::string>{}
                                         : std::vector<std::string>{"a case-blind order would keep it first"};
               }},
              {"the star nitro follows its three metal nitro siblings",
               [](const ItemTable& t) {
                   // Starting at 3 keeps r - 3 from wrapping below zero, as r is unsigned. A star
                   // nitro in the first three rows could not have three siblings before it and
                   // ends in the breach after the loop.
                   for (std::size_t r = 3; r < t.size(); ++r) {
                       if (t[r][C::name] == "Metro nitro (star)") {
                           const bool siblings = t[r - 1][C::name].starts_with("Metal nitro") &&
                                                 t[r - 2][C::name].starts_with("Metal nitro") &&
                                                 t[r - 3][C::name].starts_with("Metal nitro");
                           // Returns at the first star nitro found, whether it passes or not.
                           return siblings ? std::vector<std::string>{} : std::vector<std::string>{rowText(r)};
                       }
                   }
                   // A missing row is itself a breach, so the rule cannot pass just because the
                   // name has changed.
                   return std::vector<std::string>{"no star nitro"};
               }},
              {"a tier 10 comes right after its tier 1",
               [](const ItemTable& t) {
                   // In character order "tier 10" falls between "tier 1" and "tier 2", because the
                   // shorter name is a prefix of the longer one. This rule pins that order down.
                   std::vector<std::string> out;
                   for (std::size_t r = 1; r < t.size(); ++r) {
                       const std::string_view name = t[r][C::name];
                       // Dropping the last character turns " - tier 10" into " - tier 1", so the
                       // row before must have the same name up to the grade. The ending is tested
                       // first, which also ensures there is a character to drop.
                       if (name.ends_with(" - tier 10") &&
                           t[r - 1][C::name] != std::string(name.substr(0, name.size() - 1))) {
                           out.push_back(rowText(r));
                       }
                   }
                   return out;
               }}},
};

// EXPECT_THAT carries on after a failure, so one run reports the breaches of each check.
TEST(MedicalAndHybridTables, MeetTheirFigures) {
    EXPECT_THAT(check(medicalGearTable(), kMedicalGear), testing::IsEmpty());
    EXPECT_THAT(check(hybridItemsTable(), kHybridItems), testing::IsEmpty());
    // The hybrid table is checked a second time, against the forms that core rows share. Medical
    // gear has a row layout of its own and is left out.
    EXPECT_THAT(check(hybridItemsTable(), coreRowForms()), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
