/*
 * Compares the armor upgrades table with its stated figures, then all three armor tables joined
 * into one. Two helpers walk the rows once in stored order and condense them, one into runs of
 * equal source books and one into families of marked names; the rules judge these condensed lists.
 * Both depend on which rows are neighbours, so sorting the table another way changes their results
 * even if no cell changes. As with the other armor figures, a rule returns one text per breach and
 * an empty vector when it holds.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using U = ArmorUpgradeRow;

// The runs of equal source books in stored order.
std::vector<std::pair<std::string, std::size_t>> bookRuns(const ItemTable& t) {
    std::vector<std::pair<std::string, std::size_t>> runs;
    for (const ItemRow& row : t) {
        const std::string book(row[U::sourcebook]);
        // The empty test has to come first, as back() needs an element. A book that returns later
        // opens a new run: crb, crb, arm, crb gives crb 2, arm 1, crb 1.
        if (!runs.empty() && runs.back().first == book) {
            ++runs.back().second;
        } else {
            runs.emplace_back(book, 1);
        }
    }
    return runs;
}

// The marked rows, grouped into families: neighbours whose base names agree once blanks are
// dropped, so one family may write its name two ways.
struct Family {
    // Runs parallel to marks: entry k of both comes from the same row. The names are kept as
    // written, blanks included, so that two spellings can be told apart later.
    std::vector<std::string> bases;
    std::vector<int> marks;
};
std::vector<Family> markFamilies(const ItemTable& t) {
    // Takes a single digit and has to match the whole name, so a name ending in mk 10 would count
    // as unmarked.
    static const std::regex marked("(.+) - mk (\\d)");
    const auto squeezed = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    std::vector<Family> families;
    std::string lastKey;
    bool lastMarked = false;
    for (const ItemRow& row : t) {
        const std::string name(row[U::name]);
        // Holds positions inside name, which is why name is a local string that lives as long as
        // the match.
        std::smatch m;
        // An unmarked row closes the family. Should the same base name turn up again after it, a
        // new family begins.
        if (!std::regex_match(name, m, marked)) {
            lastMarked = false;
            continue;
        }
        const std::string key = squeezed(m[1]);
        // The first marked row always enters here, because lastMarked starts out false; so back()
        // below has a family to work on, and no family stays empty.
        if (!lastMarked || key != lastKey) {
            families.emplace_back();
        }
        families.back().bases.push_back(m[1]);
        families.back().marks.push_back(std::stoi(m[2]));
        lastKey = key;
        lastMarked = true;
    }
    return families;
}

// The first three name counts, 31 marks, 10 force fields and 1 greater, add up to the 42 names
// with a dash. The counts of armor types, bulk, slots and source books each add up to 106, so a
// new row means changes in every one of these groups.
const TableFigures kArmorUpgrades{
    .table = "armorUpgrades",
    .rows = 106,
    .cells = U::cells,
    .counts = join(
        {
            {U::name, "re:.+ - mk [1-5]", 31},
            {U::name, "re:Force field - [a-z]+", 10},
            {U::name, "re:.+ - greater", 1},
            {U::name, "re:.+ - .+", 42},
            {U::armorTypes, "Any", 63},
            {U::armorTypes, "Light, Heavy", 16},
            {U::armorTypes, "Heavy, Powered", 14},
            {U::armorTypes, "Light", 7},
            {U::armorTypes, "Heavy", 4},
            {U::armorTypes, "Powered", 2},
            {U::bulk, "L", 52},
            {U::bulk, "1", 24},
            {U::bulk, "-", 19},
            {U::bulk, "2", 10},
            {U::bulk, "Varies", 1},
            {U::cost, "Varies", 1},
            {U::level, "Varies", 1},
            {U::slots, "1", 91},
            {U::slots, "2", 15},
            {U::sourcebook, "arm", 57},
            {U::sourcebook, "crb", 36},
            {U::sourcebook, "pw", 11},
            {U::sourcebook, "DS2", 2},
        },
        countsOf(U::level, {{"1", 14}, {"2", 4}, {"3", 6}, {"4", 6}, {"5", 7}, {"6", 6}, {"7", 6}, {"8", 6},
                            {"9", 7}, {"10", 5}, {"11", 3}, {"12", 6}, {"13", 4}, {"14", 5}, {"15", 5}, {"16", 3},
                            {"17", 4}, {"18", 3}, {"19", 3}, {"20", 2}})),
    .vocabularies = {{U::name, {"re:[A-Z][A-Za-z0-9']*( (- )?[A-Za-z0-9']+)*"}},
                     {U::cost, {kGroupedNumber, "Varies"}},
                     {U::level, {kLevelText, "Varies"}}},
    // 91 numbers and "Varies".
    .distinct = {{U::name, 106}, {U::cost, 92}},
    .lengths = {{U::name, 7, 28}},
    .numbers = {{U::cost, 125, 1000000}},
    .ascending = {{U::name, {}}, {U::name, {}, Collation::CaseBlind}},
    .samples = {{0, {"Absorption shield", "Heavy, Powered", "1", "6,500", "7", "1", "arm", "p.81"}},
                {39, {"Force field - prismatic", "Any", "L", "1,000,000", "20", "2", "crb", "p.204"}},
                {105, {"Weapon spikes", "Heavy, Powered", "Varies", "Varies", "Varies", "1", "DS2", "p.53"}}},
    // The examples of the name and cost forms; the rows quoted whole stand in the samples.
    .quoted = {{U::name, " - mk 1", {}, {}, {}, Within::Part},
               {U::name, " - mk 5", {}, {}, {}, Within::Part},
               {U::name, " - greater", {}, {}, {}, Within::Part},
               {U::cost, "375"},
               {U::sourcepage, "p.81"}},
    .exactlyWhere = {{U::sourcebook, "arm", U::sourcepage, "p.81"},
                     {U::sourcebook, "crb", U::sourcepage, "p.204"},
                     {U::sourcebook, "pw", U::sourcepage, "p.196"},
                     {U::sourcebook, "DS2", U::sourcepage, "p.53"}},
    .rules = {{"47 runs of equal sourcebook, the longest alone 11 rows of crb",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   const auto runs = bookRuns(t);
                   if (runs.size() != 47) {
                       out.push_back(std::to_string(runs.size()) + " runs");
                   }
                   std::size_t longest = 0;
                   for (const auto& run : runs) {
                       // Reports any run of eleven or more that is not exactly 11 rows of crb,
                       // such as 11 of arm or 12 of crb.
                       if (run.second >= 11 && run != std::make_pair(std::string("crb"), std::size_t{11})) {
                           out.push_back("a run of " + std::to_string(run.second) + " " + run.first);
                       }
                       longest = std::max(longest, run.second);
                   }
                   // The loop is silent when all runs are shorter than 11, so the longest one is
                   // tested as well.
                   if (longest != 11) {
                       out.push_back("longest run " + std::to_string(longest));
                   }
                   return out;
               }},
              {"nine mark families of two to five marks, each counting up from mark 1; one writes its name two ways",
               [](const ItemTable& t) {
                   std::vector<std::string> out;
                   const auto families = markFamilies(t);
                   if (families.size() != 9) {
                       out.push_back(std::to_string(families.size()) + " families");
                   }
                   std::size_t twoWays = 0;
                   std::set<std::size_t> sizes;
                   for (const Family& f : families) {
                       sizes.insert(f.marks.size());
                       // Marks have to be 1, 2, 3 and so on without gap or repeat: 1, 3 fails at k
                       // = 1, where 2 is expected.
                       bool counting = f.marks.size() >= 2 && f.marks.size() <= 5;
                       for (std::size_t k = 0; k < f.marks.size(); ++k) {
                           counting = counting && f.marks[k] == static_cast<int>(k) + 1;
                       }
                       if (!counting) {
                           out.push_back("family " + f.bases.front());
                       }
                       // A set of the names as written has more than one entry only if the family
                       // is spelled in different ways.
                       if (std::set<std::string>(f.bases.begin(), f.bases.end()).size() > 1) {
                           ++twoWays;
                           // Mark 1 writes the words apart, mark 2 joins them.
                           if (f.bases.size() != 2 || f.bases[0].find(' ') == std::string::npos ||
                               f.bases[1].find(' ') != std::string::npos) {
                               out.push_back("family " + f.bases.front() + " is written two ways otherwise");
                           }
                       }
                   }
                   if (twoWays != 1) {
                       out.push_back(std::to_string(twoWays) + " families written two ways");
                   }
                   // The size test above only bounds the families; this one makes sure that both
                   // ends, two and five, occur.
                   if (!sizes.contains(2) || !sizes.contains(5)) {
                       out.push_back("no family of two marks or none of five");
                   }
                   return out;
               }},
              {"the greater variant follows its upgrade",
               [](const ItemTable& t) {
                   // Starts at 1 because each row is compared with the one before it.
                   for (std::size_t r = 1; r < t.size(); ++r) {
                       const std::string name(t[r][U::name]);
                       if (name.ends_with(" - greater")) {
                           // The ending has 10 characters, blanks and dash included, so what
                           // remains is the name of the plain upgrade. Both branches spell out the
                           // vector type to give the lambda one return type.
                           return name.substr(0, name.size() - 10) == t[r - 1][U::name]
                                      ? std::vector<std::string>{}
                                      : std::vector<std::string>{rowText(r)};
                       }
                   }
                   // Without this complaint the rule would pass on a table that has lost the
                   // variant.
                   return std::vector<std::string>{"no greater variant"};
               }}},
};

// ------------------------------------------------------------------------------------------ the three together

const std::size_t kCellsOfAll = 3144;

// The 270 rows are 82 + 82 + 106. With 14 cells in an armor row and 8 in an upgrade row, 164 * 14
// + 106 * 8 = 2296 + 848 gives the 3144 cells.
const TableFigures kArmorTablesTogether{
    .table = "the armor tables together",
    .rows = 270,
    // Names are column 0 in both layouts, and no two rows of the three tables share one.
    .distinct = {{0, 270}},
    .rules = {{"3,144 cells using 565 distinct texts",
               [](const ItemTable& t) {
                   std::size_t cells = 0;
                   // Holds views into the table rather than copies, which is fine as the table
                   // outlives this call.
                   std::set<std::string_view> texts;
                   for (const ItemRow& row : t) {
                       // Added up row by row, since the joined table has rows of two widths.
                       cells += row.size();
                       texts.insert(row.begin(), row.end());
                   }
                   std::vector<std::string> out;
                   if (cells != kCellsOfAll) {
                       out.push_back(std::to_string(cells) + " cells");
                   }
                   if (texts.size() != 565) {
                       out.push_back(std::to_string(texts.size()) + " distinct texts");
                   }
                   return out;
               }}},
};

TEST(ArmorUpgradeTable, MeetsItsFigures) {
    EXPECT_THAT(check(armorUpgradesTable(), kArmorUpgrades), testing::IsEmpty());
}

TEST(ArmorTables, MeetTheirFiguresTogether) {
    const ItemTable all = concatenate({lightArmorTable(), heavyArmorTable(), armorUpgradesTable()});
    EXPECT_THAT(check(all, kArmorTablesTogether), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
