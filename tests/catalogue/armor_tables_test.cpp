/*
 * Compares the light and heavy armor tables with figures stated here: blocks of rows, counts of
 * cell texts, number ranges, sample rows and rules. The tests at the end hand each table with its
 * constant to check, whose result has to be empty. A rule is a label with a function that gets the
 * table and returns one text per breach, so an empty vector means that it holds. Row numbers count
 * from 0 in stored order, so a row put in or taken out shifts the ranges, pins and rule loops
 * behind it. The name patterns are defined ahead of the figures built from them.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using A = ArmorRow;

// With kNumbered and kBare this splits the light names: 29 variants, 47 numbered and 6 bare add up
// to the 82 rows. The blanks around the dash belong to the pattern, so a hyphen inside a word does
// not make a variant.
const Match kVariant = "re:.+ - .+";
const Match kNumbered = "re:.+ (I|II|III|IV|V|VI|Ii|Iii|Iv|Vi)";
// The two lookaheads reject before .+ takes the name: the first a dash between blanks anywhere,
// the second a numeral at the very end. Defrex Hide passes, while SpecOps armor - AG fails the
// first. Because of the $, a numeral in the middle of a name is still allowed.
const Match kBare = "re:(?!.* - )(?!.* (I|II|III|IV|V|VI|Ii|Iii|Iv|Vi)$).+";
// The crb blocks capitalise every word; the other blocks write sentence case with capital numerals.
const Match kEveryWordCapital = "re:[A-Z][a-z']*( (- )?[A-Z][a-z']*)*";
// The first word may hold capitals inside, which SpecOps needs. Each later word is lower case, a
// capital numeral or AG, with an optional dash ahead: in Battle dress - AG trooper the group takes
// dress, then - AG, then trooper. Another capitalised word after the first would have to be added
// to the list.
const Match kSentenceCase = "re:[A-Z][A-Za-z']*( (- )?([a-z][a-z']*|I|II|III|IV|V|VI|AG))*";

// A name that ends in the numeral, within the rows. The name styles above keep capital
// numerals out of the crb blocks and mixed-case ones out of the others.
Quoted endsInNumeral(const std::string& numeral, Rows rows = {}) {
    return {A::name, " " + numeral, rows, A::name, "re:.* " + numeral, Within::Part};
}

// Copies the cell into a string of its own, so the word helpers below and the find and substr
// calls in the rules can work on it.
std::string text(const ItemTable& table, std::size_t row, std::size_t column) {
    return std::string(table.at(row).at(column));
}

// Where both defense columns hold numbers, the second exceeds the first by least..most, and
// some row reaches each end.
Rule defenseGap(long long least, long long most) {
    // The bounds are captured by value, since the rule is stored among the figures and runs after
    // this call has returned and its parameters are gone. The label is built from the same bounds,
    // so it cannot drift away from the test.
    return {"defense2 - defense1 in " + std::to_string(least) + ".." + std::to_string(most) + ", both ends present",
            [=](const ItemTable& t) {
                std::vector<std::string> out;
                // Takes in only gaps equal to a bound, and keeps one entry however many rows reach
                // it.
                std::set<long long> ends;
                for (std::size_t r = 0; r < t.size(); ++r) {
                    // A dash is no number to subtract, so a row with one in either column is left
                    // out before value() is called. That concerns 33 rows of the light table and
                    // 30 of the heavy one.
                    if (t[r][A::defense1] == "-" || t[r][A::defense2] == "-") {
                        continue;
                    }
                    // Row 20 of the light table holds 5 and 5, a gap of 0, which is its lower
                    // bound; row 23 of the heavy one holds 21 and 22, a gap of 1, which is the
                    // lower bound there.
                    const long long gap = numberOf(t[r][A::defense2]).value() - numberOf(t[r][A::defense1]).value();
                    if (gap < least || gap > most) {
                        out.push_back(rowText(r));
                    }
                    if (gap == least || gap == most) {
                        ends.insert(gap);
                    }
                }
                // Makes the range tight. Without this step a table whose gaps had all moved
                // inward, say to 1..4 where 0..5 is stated, would still pass.
                for (const long long end : {least, most}) {
                    if (!ends.contains(end)) {
                        out.push_back("no row with a gap of " + std::to_string(end));
                    }
                }
                return out;
            }};
}

// The first word of a name, and the name without its last word.
std::string firstWord(const std::string& name) { return name.substr(0, name.find(' ')); }
// Cuts the numeral off, which leaves the series name: Abc Plate Ii gives Abc Plate. Without a
// blank rfind returns npos, and substr then keeps the whole name.
std::string withoutLastWord(const std::string& name) { return name.substr(0, name.rfind(' ')); }
// For a one-word name npos + 1 wraps round to 0, so the whole name comes back here too.
std::string lastWord(const std::string& name) { return name.substr(name.rfind(' ') + 1); }

// True when the texts differ by exactly one letter: one dropped, added or changed.
bool differByOneLetter(const std::string& a, const std::string& b) {
    // Equal texts have to give false: the rules below use this to insist on an odd spelling, and
    // they are meant to fail once the table spells the series alike throughout.
    if (a == b) {
        return false;
    }
    // Texts of one length can differ by a single letter only through a change, so they are
    // compared place by place. Abcd and Abed differ at one place; Abcd and Abdc differ at two, so
    // swapped neighbours do not count.
    if (a.size() == b.size()) {
        std::size_t differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            differ += a[i] != b[i] ? 1 : 0;
        }
        return differ == 1;
    }
    // The sizes differ from here on, so one text is the longer whichever way round the arguments
    // come. A letter added and a letter dropped become the same case.
    const std::string& longer = a.size() > b.size() ? a : b;
    const std::string& shorter = a.size() > b.size() ? b : a;
    if (longer.size() != shorter.size() + 1) {
        return false;
    }
    // Leaves out each letter of the longer text in turn: for Abbc and Abc, i = 1 joins A and bc
    // and finds the match. At the last i, substr(i + 1) starts exactly at the end, which is
    // allowed and yields an empty text.
    for (std::size_t i = 0; i < longer.size(); ++i) {
        if (longer.substr(0, i) + longer.substr(i + 1) == shorter) {
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------------------------------------ light armor

const TableFigures kLightArmor{
    .table = "lightArmor",
    .rows = 82,
    .cells = A::cells,
    .blocks = {{A::sourcebook,
                {{"pw", 0, 5}, {"aa", 6, 6}, {"crb", 7, 48}, {"DS4", 49, 51}, {"arm", 52, 73}, {"DS3", 74, 76},
                 {"arm", 77, 81}}},
               {A::sourcepage,
                {{"p.196", 0, 5}, {"p.7", 6, 6}, {"p.196", 7, 48}, {"p.44", 49, 51}, {"p.69", 52, 73},
                 {"p.49", 74, 76}, {"p.69", 77, 81}}}},
    .counts = join(
        {
            {A::name, kVariant, 29},
            {A::name, kNumbered, 47},
            {A::name, kBare, 6},
            {A::penalty1, "0", 31},
            {A::penalty1, "-1", 14},
            {A::penalty1, "-14", 1},
            {A::penalty1, "-", 36},
            {A::penalty1, "-", 36, {7, 48}},
            {A::penalty1, "-1", 6, {7, 48}},
            {A::penalty1, "-1", 1, {0, 5}},
            {A::penalty1, "0", 5, {0, 5}},
            {A::penalty1, "0", 26, {49, 81}},
            {A::penalty1, "-1", 6, {49, 81}},
            {A::bulk, "L", 62},
            {A::bulk, "1", 20},
            {A::cost, "1,200", 2},
            {A::cost, "2,100", 2},
            {A::cost, "12,500", 2},
            {A::defense1, "-", 33},
            {A::level, "45", 1},
            {A::limit, "3", 1},
            {A::limit, "4", 8},
            {A::limit, "5", 29},
            {A::limit, "6", 19},
            {A::limit, "7", 14},
            {A::limit, "8", 10},
            {A::limit, "9", 1},
            {A::special, "-", 79},
            {A::special, "Archaic", 3},
            {A::penalty2, "0", 40},
            {A::penalty2, "-", 42},
            {A::type, "Light", 39},
            {A::type, "-", 43},
            {A::slots, "0", 20},
            {A::slots, "1", 13},
            {A::slots, "2", 15},
            {A::slots, "3", 13},
            {A::slots, "4", 11},
            {A::slots, "5", 5},
            {A::slots, "6", 4},
            {A::slots, "3 + 2*", 1},
        },
        countsOf(A::level, {{"3", 6}, {"6", 6}, {"9", 6}, {"2", 5}, {"7", 5}, {"8", 5}, {"10", 5}, {"1", 4},
                            {"4", 4}, {"5", 4}, {"13", 4}, {"15", 4}, {"11", 3}, {"12", 3}, {"14", 3}, {"16", 3},
                            {"17", 3}, {"18", 3}, {"20", 3}, {"19", 2}})),
    .vocabularies = {{A::name, {"re:[A-Za-z' -]+"}},
                     {A::name, {kEveryWordCapital}, {7, 48}},
                     {A::name, {kSentenceCase}, {0, 6}},
                     {A::name, {kSentenceCase}, {49, 81}},
                     {A::penalty1, {"0", "-1", "-14", "-"}},
                     {A::bulk, {"L", "1"}},
                     {A::cost, {"re:\\d+"}, {7, 48}},
                     {A::cost, {kGroupedNumber}, {0, 6}},
                     {A::cost, {kGroupedNumber}, {49, 81}},
                     {A::defense1, {"re:\\d{1,2}"}, {0, 48}},
                     {A::defense1, {"-"}, {49, 81}},
                     {A::defense2, {"re:\\d{1,2}"}, {0, 48}},
                     {A::level, {kLevelText, "45"}},
                     {A::special, {"-", "Archaic"}},
                     {A::penalty2, {"0", "-"}},
                     {A::type, {"Light", "-"}}},
    .distinct = {{A::name, 82}, {A::cost, 79}},
    .lengths = {{A::name, 8, 33}},
    .numbers = {{A::cost, 95, 928000}, {A::defense1, 0, 22}, {A::defense2, 1, 23}},
    // Each block ascends by character code and without regard to case alike; the order
    // starts again at the first row of the aa, crb and fourth blocks.
    .ascending = {{A::name, {}, Collation::CharacterCode, {5, 6, 48}},
                  {A::name, {}, Collation::CaseBlind, {5, 6, 48}}},
    .samples = {{6, {"SpecOps armor - AG", "-1", "1", "7,500", "7", "8", "7", "5", "aa", "p.7", "-", "0", "-",
                     "3 + 2*"}},
                {20, {"Defrex Hide", "-", "L", "2250", "5", "5", "4", "4", "crb", "p.196", "-", "-", "-", "1"}},
                {72, {"Shobhad harness - veteran", "-1", "1", "1,850", "-", "-", "45", "5", "arm", "p.69", "-", "0",
                      "Light", "1"}}},
    .pinned = {{70, A::level, "13"},
               {71, A::level, "1"},
               {73, A::level, "8"},
               {70, A::penalty1, "-1"},
               {71, A::penalty1, "-1"},
               {73, A::penalty1, "-14"}},
    // The examples of the name and cost forms; the values quoted at a row stand in the
    // samples, pins and rows above.
    .quoted = {endsInNumeral("II"),
               endsInNumeral("III"),
               endsInNumeral("IV"),
               endsInNumeral("I"),
               endsInNumeral("V"),
               endsInNumeral("Ii", {7, 48}),
               endsInNumeral("Iii", {7, 48}),
               endsInNumeral("Iv", {7, 48}),
               endsInNumeral("Vi", {7, 48}),
               {A::cost, "2250", {7, 48}},
               {A::cost, "928000", {7, 48}},
               {A::cost, "95"},
               {A::cost, "1,200", {}, A::sourcebook, kOtherBook},
               {A::cost, "886,500", {}, A::sourcebook, kOtherBook},
               {A::cost, "150", {}, A::sourcebook, kOtherBook},
               {A::cost, "950", {}, A::sourcebook, kOtherBook}},
    .exactlyWhere = {{A::defense2, "-", A::defense1, "-"},
                     {A::special, "Archaic", A::sourcebook, "DS4"},
                     {A::penalty2, "-", A::sourcebook, "crb"},
                     {A::type, "-", A::sourcebook, "re:crb|aa"}},
    .rowsWhere = {{A::level, "3", {0, 11, 44, 52, 64, 74}},
                  {A::level, "19", {19, 60}},
                  {A::level, "45", {72}}},
    .rules = {defenseGap(0, 5),
              {"rows 70-73 are one series",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   // Row 70 is the yardstick, so the loop starts behind it. A changed series name
                   // in row 70 would show up as complaints about 71, 72 and 73.
                   for (std::size_t r = 71; r <= 73; ++r) {
                       // The series name is what stands before the first dash between blanks:
                       // Shobhad harness - veteran in row 72 gives Shobhad harness. In a name
                       // without such a dash find returns npos, and the name is compared whole.
                       if (text(t, r, A::name).substr(0, text(t, r, A::name).find(" - ")) !=
                           text(t, 70, A::name).substr(0, text(t, 70, A::name).find(" - "))) {
                           out.push_back(rowText(r));
                       }
                   }
                   return out;
               }},
              {"row 35 spells the first word of its series with one letter more than rows 36-38",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   // The odd spelling is the yardstick here, and the three rows after it are each
                   // held against it.
                   const std::string odd = firstWord(text(t, 35, A::name));
                   for (std::size_t r = 36; r <= 38; ++r) {
                       const std::string word = firstWord(text(t, r, A::name));
                       if (word.size() + 1 != odd.size() || !differByOneLetter(odd, word) ||
                           withoutLastWord(text(t, r, A::name)).substr(word.size()) !=
                               withoutLastWord(text(t, 35, A::name)).substr(odd.size())) {
                           out.push_back(rowText(r));
                       }
                   }
                   // Only the odd row has its numeral tested; those of rows 36-38 are not looked
                   // at in this rule.
                   if (lastWord(text(t, 35, A::name)) != "I") {
                       out.push_back("row 35 is not the first member");
                   }
                   return out;
               }}},
};

// ------------------------------------------------------------------------------------------ heavy armor

const TableFigures kHeavyArmor{
    .table = "heavyArmor",
    .rows = 82,
    .cells = A::cells,
    .blocks = {{A::sourcebook, {{"pw", 0, 6}, {"aa", 7, 13}, {"crb", 14, 51}, {"-", 52, 81}}},
               {A::sourcepage,
                {{"p.196", 0, 6}, {"p.7", 7, 8}, {"p.73", 9, 13}, {"p.196", 14, 51}, {"p.69", 52, 58},
                 {"p.49", 59, 61}, {"p.44", 62, 64}, {"p.69", 65, 81}}}},
    .counts = join(
        {
            {A::name, kBare, 0, {0, 13}},
            {A::name, kBare, 0, {52, 81}},
            {A::penalty1, "-1", 3},
            {A::penalty1, "-2", 37},
            {A::penalty1, "-3", 28},
            {A::penalty1, "-4", 7},
            {A::bulk, "1", 6},
            {A::bulk, "2", 43},
            {A::bulk, "3", 33},
            {A::cost, "3,100", 2},
            {A::defense1, "-", 30},
            {A::limit, "1", 6},
            {A::limit, "2", 23},
            {A::limit, "3", 23},
            {A::limit, "4", 20},
            {A::limit, "5", 7},
            {A::limit, "6", 2},
            {A::special, "-", 79},
            {A::penalty2, "-5", 46},
            {A::penalty2, "-10", 31},
            {A::type, "Heavy", 37},
            {A::type, "-", 45},
            {A::slots, "0", 7},
            {A::slots, "1", 14},
            {A::slots, "2", 11},
            {A::slots, "3", 11},
            {A::slots, "4", 11},
            {A::slots, "5", 11},
            {A::slots, "6", 9},
            {A::slots, "7", 6},
        },
        countsOf(A::level, {{"2", 6}, {"5", 6}, {"10", 6}, {"7", 5}, {"9", 5}, {"14", 5}, {"1", 4}, {"3", 4},
                            {"4", 4}, {"6", 4}, {"11", 4}, {"12", 4}, {"13", 4}, {"18", 4}, {"8", 3}, {"15", 3},
                            {"16", 3}, {"19", 3}, {"20", 3}, {"17", 2}})),
    .vocabularies = {{A::name, {"re:[A-Za-z' -]+"}},
                     {A::name, {kSentenceCase}, {0, 13}},
                     {A::name, {kEveryWordCapital}, {14, 51}},
                     {A::name, {kSentenceCase}, {52, 81}},
                     {A::penalty1, {"0", "-1", "-2", "-3", "-4", "-5", "-"}},
                     {A::bulk, {"1", "2", "3"}},
                     {A::cost, {"re:\\d+"}, {14, 51}},
                     {A::cost, {kGroupedNumber}, {0, 13}},
                     {A::cost, {kGroupedNumber}, {52, 81}},
                     {A::defense1, {"re:\\d{1,2}"}, {0, 51}},
                     {A::defense2, {"re:\\d{1,2}"}, {0, 51}},
                     {A::level, {kLevelText}},
                     {A::limit, {"re:[0-6]"}},
                     {A::special, {"-", "Archaic"}},
                     {A::penalty2, {"-5", "-10", "-", "0"}},
                     {A::type, {"Heavy", "-"}}},
    .distinct = {{A::name, 82}, {A::cost, 81}},
    .lengths = {{A::name, 9, 29}},
    .numbers = {{A::defense1, 1, 26}, {A::defense2, 3, 28}},
    // Each block ascends; in the aa block the IV member of its series stands before the III member.
    .ascending = {{A::name, {0, 6}},
                  {A::name, {7, 13}, Collation::CharacterCode, {11}},
                  {A::name, {14, 51}},
                  {A::name, {52, 81}},
                  {A::name, {0, 6}, Collation::CaseBlind},
                  {A::name, {7, 13}, Collation::CaseBlind, {11}},
                  {A::name, {14, 51}, Collation::CaseBlind},
                  {A::name, {52, 81}, Collation::CaseBlind}},
    .samples = {{8, {"Battle dress - AG trooper", "-3", "3", "1,650", "5", "7", "3", "2", "aa", "p.7", "-", "-10", "-",
                     "1 + 1*"}},
                {23, {"Engine Runner", "-", "2", "120900", "21", "22", "15", "4", "crb", "p.196", "-", "-", "-", "5"}},
                {63, {"Hardplate - basic", "-2", "2", "3,000", "-", "-", "5", "3", "-", "p.44", "Archaic", "-5",
                      "Heavy", "0"}}},
    .pinned = {{47, A::cost, "000000"}},
    // The examples of the name and cost forms; the values quoted at a row stand in the
    // samples, pins, rows and rules here.
    .quoted = {endsInNumeral("II"),
               endsInNumeral("III"),
               endsInNumeral("IV"),
               endsInNumeral("Ii", {14, 51}),
               endsInNumeral("Iii", {14, 51}),
               endsInNumeral("Iv", {14, 51}),
               {A::cost, "110", {14, 51}},
               {A::cost, "932000", {14, 51}},
               {A::cost, "1000", {14, 51}},
               {A::cost, "7350", {14, 51}},
               {A::cost, "866,500", {}, A::sourcebook, kOtherBook},
               {A::cost, "200", {}, A::sourcebook, kOtherBook},
               {A::cost, "980", {}, A::sourcebook, kOtherBook}},
    .exactlyWhere = {{A::defense2, "-", A::defense1, "-"},
                     {A::defense1, "-", A::sourcebook, "-"},
                     {A::penalty2, "-", A::penalty1, "-"},
                     {A::type, "Heavy", A::sourcebook, "re:pw|-"}},
    .rowsWhere = {{A::level, "10", {2, 7, 12, 21, 53, 74}},
                  {A::level, "17", {14, 54}},
                  {A::penalty1, "-", {23, 30, 32, 50}},
                  {A::penalty1, "-5", {14, 16}},
                  {A::penalty1, "0", {78}},
                  {A::penalty2, "0", {78}},
                  {A::bulk, "1", {9, 10, 11, 12, 13, 50}},
                  {A::limit, "0", {25}},
                  {A::special, "Archaic", {62, 63, 64}},
                  {A::slots, "2 + 3*", {7}},
                  {A::slots, "1 + 1*", {8}}},
    .rules = {defenseGap(1, 4),
              {"crb costs other than 000000 lie in 110..932000, both ends present",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   std::set<long long> ends;
                   // Rows 14-51 are the crb block, whose costs are plain digits without grouping
                   // commas.
                   for (std::size_t r = 14; r <= 51; ++r) {
                       // Compared as text, so that only this exact filler is passed over; a cost
                       // written as a single 0 would go on to the range test and be reported. The
                       // pin on row 47 holds the place where the filler stands.
                       if (t[r][A::cost] == "000000") {
                           continue;
                       }
                       const long long cost = numberOf(t[r][A::cost]).value();
                       if (cost < 110 || cost > 932000) {
                           out.push_back(rowText(r));
                       }
                       // Either end may occur in several rows and still counts once, so a size of
                       // 2 below means that both were met.
                       if (cost == 110 || cost == 932000) {
                           ends.insert(cost);
                       }
                   }
                   // Reports that an end was not reached but not which one; 110 and 932000 are the
                   // two to look for.
                   if (ends.size() != 2) {
                       out.push_back("an end is missing");
                   }
                   return out;
               }},
              {"rows 9-13 are one series numbered I, II, IV, III, V",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   // Stored order, not counting order: k = 2 expects IV in row 11 and k = 3
                   // expects III in row 12. This is the one step down that the ascending figure
                   // for rows 7-13 allows at row 11, so the two have to change together.
                   const std::vector<std::string> numerals = {"I", "II", "IV", "III", "V"};
                   for (std::size_t k = 0; k < numerals.size(); ++k) {
                       const std::string name = text(t, 9 + k, A::name);
                       if (lastWord(name) != numerals[k] || withoutLastWord(name) != withoutLastWord(text(t, 9, A::name))) {
                           out.push_back(rowText(9 + k));
                       }
                   }
                   return out;
               }},
              {"row 24 (Iv) drops a letter of the series word of rows 25-28 (I, Ii, Iii, V)",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   // The numerals of rows 25-28 in stored order. Iv is absent because that member,
                   // with its shorter spelling, stands one row ahead of the others.
                   const std::vector<std::string> numerals = {"I", "Ii", "Iii", "V"};
                   // Row 25 sets the spelling of the series for both tests below, so a change to
                   // its name is reported at the rows compared with it.
                   const std::string series = withoutLastWord(text(t, 25, A::name));
                   const std::string odd = withoutLastWord(text(t, 24, A::name));
                   // Being one letter shorter rules out a changed or an added letter. The whole
                   // name in front of the numeral is compared, so any further words have to agree
                   // as well.
                   if (lastWord(text(t, 24, A::name)) != "Iv" || odd.size() + 1 != series.size() ||
                       !differByOneLetter(odd, series)) {
                       out.push_back("row 24");
                   }
                   for (std::size_t k = 0; k < numerals.size(); ++k) {
                       // k = 0 is row 25 itself, which can fail only by its numeral; k = 3 is row
                       // 28 and has to end in V.
                       const std::string name = text(t, 25 + k, A::name);
                       if (lastWord(name) != numerals[k] || withoutLastWord(name) != series) {
                           out.push_back(rowText(25 + k));
                       }
                   }
                   return out;
               }},
              {"row 30 changes a letter of the series word of rows 31 and 32",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   // Row 31 gives the spelling that row 32 shares and row 30 departs from.
                   const std::string series = withoutLastWord(text(t, 31, A::name));
                   const std::string odd = withoutLastWord(text(t, 30, A::name));
                   // Equal sizes narrow the one-letter difference to a changed letter, in contrast
                   // to rows 35 and 24 in the other rules, where a letter is added or dropped.
                   // Names that agree fail too, since differByOneLetter is false for them.
                   if (odd.size() != series.size() || !differByOneLetter(odd, series)) {
                       out.push_back("row 30");
                   }
                   if (withoutLastWord(text(t, 32, A::name)) != series) {
                       out.push_back("row 32");
                   }
                   return out;
               }},
              {"rows 42 and 45 bear a bare series name ahead of its numbered members",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   for (const std::size_t r : {42U, 45U}) {
                       const std::string bare = text(t, r, A::name);
                       // rfind with start 0 can match only at the beginning, so this is a test for
                       // a prefix. The blank behind the bare name keeps a longer word from
                       // passing: after Abc, the name Abc Ii will do, but Abcd Ii will not. Only
                       // the next row is looked at, not the rest of the series.
                       if (matches(bare, kNumbered) || text(t, r + 1, A::name).rfind(bare + " ", 0) != 0 ||
                           !matches(text(t, r + 1, A::name), kNumbered)) {
                           out.push_back(rowText(r));
                       }
                   }
                   return out;
               }}},
};

// ------------------------------------------------------------------------------- light and heavy together

// The cell forms of the armor rows are stated for both tables at once.
const TableFigures kArmorRowsTogether{
    .table = "lightArmor and heavyArmor",
    .rows = 164,
    .numbers = {{A::defense1, 0, 26}, {A::defense2, 1, 28}, {A::limit, 0, 9}, {A::slots, 0, 7}},
    .quoted = {{A::penalty1, "-1"},
               {A::penalty1, "-2"},
               {A::penalty1, "-5"},
               {A::penalty1, "-14"},
               {A::cost, "12100"},
               {A::cost, "1,200"},
               {A::sourcepage, "p.196"},
               {A::sourcepage, "p.7"},
               {A::slots, "3 + 2*"}},
};

// The expectations do not stop the test, so one run shows the breaches of all three comparisons.
TEST(ArmorTables, MeetTheirFigures) {
    // Each table is checked by itself first, because the row numbers in its figures count from its
    // own start.
    EXPECT_THAT(check(lightArmorTable(), kLightArmor), testing::IsEmpty());
    EXPECT_THAT(check(heavyArmorTable(), kHeavyArmor), testing::IsEmpty());
    // Some figures hold only for the 82 + 82 = 164 rows taken together. The defense1 range 0..26
    // has its low end in the light table and its high end in the heavy one, and the quoted penalty
    // -14 occurs only among the light rows, -5 only among the heavy ones. Joining them works
    // because both share the columns of ArmorRow.
    EXPECT_THAT(check(concatenate({lightArmorTable(), heavyArmorTable()}), kArmorRowsTogether), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
