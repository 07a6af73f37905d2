/*
 * Checks the augmentations table against fixed figures and a set of rules. The figures state facts
 * such as row blocks, counts, vocabularies and sample rows; each rule is a function that walks the
 * table and returns a text for what it finds broken, so an empty list means that it holds. The
 * first test hands table and figures to check, rules included, and expects nothing back. Rows are
 * addressed by number throughout, so inserting or moving one shifts the expectations that follow.
 * The second test spoils copies of the table and calls three rules directly.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = AugmentationRow;

// Both ends are inclusive: 45 rows here and 231 in the second run make the 276 of the table. Name
// order is claimed for each run by itself and not across row 45.
constexpr Rows kFirstRun{0, 44};
constexpr Rows kSecondRun{45, 275};
// The leading blank belongs to the mark, so cutting these four characters leaves the partner's
// name without a trailing blank.
constexpr std::string_view kTwinMark = " (N)";

bool isTwin(std::string_view name) { return name.ends_with(kTwinMark); }

// Returns a view into the caller's text, not a copy, so that text must outlive the result. A name
// without the mark comes back whole.
std::string_view withoutTwinMark(std::string_view name) {
    return isTwin(name) ? name.substr(0, name.size() - kTwinMark.size()) : name;
}

// Every " (N)" row stands right after its partner, the row of the same name without the
// mark, and shares its level, book and system.
std::vector<std::string> twinPlacementBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        if (!isTwin(table[r][C::name])) {
            continue;
        }
        // Testing r == 0 first keeps r - 1 from wrapping round to a huge index when the table
        // opens with a twin.
        if (r == 0 || table[r - 1][C::name] != withoutTwinMark(table[r][C::name])) {
            out.push_back(rowText(r) + " does not follow its partner");
            continue;
        }
        // Type, page and cost are left out because they may rightly differ within a pair;
        // twinKindBreaches and twinCostBreaches judge those.
        for (const std::size_t column : {C::level, C::sourcebook, C::system}) {
            if (table[r][column] != table[r - 1][column]) {
                out.push_back(rowText(r) + " differs from its partner in column " + std::to_string(column));
            }
        }
    }
    return out;
}

// A twin costs nine tenths of its partner, to the nearest whole number with halves up.
std::vector<std::string> twinCostBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (!isTwin(table[r][C::name])) {
            continue;
        }
        const auto partner = numberOf(table[r - 1][C::cost]);
        // Adding 5 before the whole-number division rounds halves up: 1,275 gives (11,475 + 5) /
        // 10 = 1,148, where plain division would give 1,147. If the partner's cost is no number,
        // the expected text becomes "a price", which no numeric cost can equal, so such a twin is
        // reported.
        const std::string expected = partner ? groupedByThousands((*partner * 9 + 5) / 10) : "a price";
        if (table[r][C::cost] != expected) {
            out.push_back(rowText(r) + " costs " + std::string(table[r][C::cost]) + ", expected " + expected);
        }
    }
    return out;
}

// A Biotech partner on p.87 has a Necrograft twin on p.94; a Cybernetic partner on p.89
// a Cybernetic twin on p.89. Every arm Biotech or Cybernetic row belongs to a pair and
// nothing else does.
std::vector<std::string> twinKindBreaches(const ItemTable& table) {
    using Kind = std::pair<std::string_view, std::string_view>;
    // Maps type and page of a partner to those its twin must have. The two are looked up as one
    // key, so a Biotech partner on another page than p.87 finds no entry and its twin is reported,
    // however right the twin itself looks.
    const std::map<Kind, Kind> twinOf = {{{"Biotech", "p.87"}, {"Necrograft", "p.94"}},
                                         {{"Cybernetic", "p.89"}, {"Cybernetic", "p.89"}}};
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const ItemRow& row = table[r];
        const bool twin = isTwin(row[C::name]);
        // A row counts as a partner merely because a twin follows it; whether the names agree is
        // left to twinPlacementBreaches. The bound comes first so that nothing is read past the
        // last row.
        const bool partner = r + 1 < table.size() && isTwin(table[r + 1][C::name]);
        const bool armPairKind = row[C::sourcebook] == "arm" && (row[C::type] == "Biotech" || row[C::type] == "Cybernetic");
        // A Cybernetic twin is itself an arm Cybernetic row and has to be excused here. A
        // Necrograft twin needs no excuse, since its type already makes armPairKind false.
        if (armPairKind && !partner && !twin) {
            out.push_back(rowText(r) + " is an arm " + std::string(row[C::type]) + " row without a twin");
        }
        if (partner && !armPairKind) {
            out.push_back(rowText(r) + " has a twin but is no arm Biotech or Cybernetic row");
        }
        if (twin && r > 0) {
            const auto found = twinOf.find({table[r - 1][C::type], table[r - 1][C::sourcepage]});
            const Kind own{row[C::type], row[C::sourcepage]};
            if (found == twinOf.end() || found->second != own) {
                out.push_back(rowText(r) + " is the wrong kind of twin");
            }
        }
    }
    return out;
}

// The Necrograft rows that are not twins are exactly 18 series " - mk 1" to " - mk 5" on
// p.94, in consecutive rows, climbing one ladder of cost and level.
std::vector<std::string> necrograftSeriesBreaches(const ItemTable& table) {
    static const std::pair<std::string_view, std::string_view> ladder[] = {
        {"200", "1"}, {"4,000", "6"}, {"30,000", "12"}, {"350,000", "18"}, {"775,000", "20"}};
    std::vector<std::string> out;
    std::set<std::string> bases;
    std::size_t r = 0;
    // This loop advances r only over rows it skips; inside a series the inner loop advances it, so
    // the next round resumes five rows on. If a step is missing, five rows are still consumed, the
    // block takes in a row from behind the series, and the series after it may be reported as
    // well.
    while (r < table.size()) {
        if (table[r][C::type] != "Necrograft" || isTwin(table[r][C::name])) {
            ++r;
            continue;
        }
        const std::string_view name = table[r][C::name];
        // Without " - mk " in the name, rfind gives npos and substr returns the whole name. The
        // row then fails the name test below, so an odd Necrograft name is reported and not passed
        // over.
        const std::string base(name.substr(0, name.rfind(" - mk ")));
        bases.insert(base);
        for (std::size_t step = 0; step < 5; ++step, ++r) {
            if (r >= table.size()) {
                out.push_back(base + " ends before mk " + std::to_string(step + 1));
                return out;
            }
            const ItemRow& row = table[r];
            const auto [cost, level] = ladder[step];
            if (row[C::name] != base + " - mk " + std::to_string(step + 1) || row[C::type] != "Necrograft" ||
                row[C::cost] != cost || row[C::level] != level || row[C::sourcepage] != "p.94") {
                out.push_back(rowText(r) + " breaks the series of " + base);
            }
        }
    }
    // The set ignores repeats, so 18 means 18 different base names. At five rows each they fill 90
    // of the 117 Necrograft rows; the other 27 are the twins of the 27 Biotech rows on p.87.
    if (bases.size() != 18) {
        out.push_back(std::to_string(bases.size()) + " series instead of 18");
    }
    return out;
}

// Leaving the twin mark aside: 53 plain names, 155 "mk" names in 30 series, 68 names with
// a lower-case variant word; no name holds " - " twice.
std::vector<std::string> nameFormBreaches(const ItemTable& table) {
    static const std::regex mk(R"((.+) - mk [1-7])");
    static const std::regex word(R"(.+ - [a-z][a-z-]*)");
    std::size_t plain = 0;
    std::size_t marked = 0;
    std::size_t worded = 0;
    std::set<std::string> series;
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        // Both patterns must match to the end of the name and would refuse a trailing " (N)", so
        // the mark goes first. The text is kept in a named string because found holds iterators
        // into it.
        const std::string name(withoutTwinMark(table[r][C::name]));
        std::smatch found;
        const auto dash = name.find(" - ");
        if (dash == std::string::npos) {
            ++plain;
        } else if (name.find(" - ", dash + 1) != std::string::npos) {
            // This case has to come before the patterns, whose leading .+ would swallow the first
            // " - " and accept the name. Searching from dash + 1 also finds a second separator
            // that shares a blank with the first, as in "a - - b".
            out.push_back(rowText(r) + " holds \" - \" twice");
        } else if (std::regex_match(name, found, mk)) {
            ++marked;
            series.insert(found[1]);
        } else if (std::regex_match(name, word)) {
            ++worded;
        } else {
            out.push_back(rowText(r) + " has a variant of neither form");
        }
    }
    if (plain != 53 || marked != 155 || series.size() != 30 || worded != 68) {
        out.push_back(std::to_string(plain) + " plain, " + std::to_string(marked) + " mk in " +
                      std::to_string(series.size()) + " series, " + std::to_string(worded) + " worded");
    }
    return out;
}

// After the first word a capital stands only in row 0 and in the five-step series of
// rows 96 to 100.
std::vector<std::string> capitalBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        // The mark holds a capital N after a blank, so with it left on every twin would be
        // reported.
        const std::string_view name = withoutTwinMark(table[r][C::name]);
        const auto blank = name.find(' ');
        // A name of one word has no blank and counts as having no capital; testing for npos first
        // keeps the iterator arithmetic in range. The cast is needed because isupper is undefined
        // for negative char values other than EOF.
        const bool capital = blank != std::string_view::npos &&
                             std::any_of(name.begin() + static_cast<std::ptrdiff_t>(blank), name.end(),
                                         [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
        if (capital != (r == 0 || (r >= 96 && r <= 100))) {
            out.push_back(rowText(r) + (capital ? " has a capital after its first word" : " lacks its capital"));
        }
    }
    // The guard makes rows 96 to 100 readable. Step 1 is read from row 95 + 1 = 96, the row that
    // also supplies the base, so the loop shows that all five rows belong to one series.
    if (table.size() > 100) {
        const std::string_view first = table[96][C::name];
        const std::string base(first.substr(0, first.rfind(" - mk ")));
        for (std::size_t step = 1; step <= 5; ++step) {
            if (table[95 + step][C::name] != base + " - mk " + std::to_string(step)) {
                out.push_back(rowText(95 + step) + " is not step " + std::to_string(step) + " of " + base);
            }
        }
    }
    return out;
}

// In the arm rows the page names the type; each book keeps to its own pages.
std::vector<std::string> pageBreaches(const ItemTable& table) {
    // The lookup below uses at(), which throws for an unknown page. The test against pagesOf runs
    // first and lets only the four arm pages through, so an arm page added there needs an entry
    // here too.
    const std::map<std::string_view, std::string_view> armType = {
        {"p.87", "Biotech"}, {"p.89", "Cybernetic"}, {"p.91", "Magitech"}, {"p.94", "Necrograft"}};
    const std::map<std::string_view, std::set<std::string_view>> pagesOf = {
        {"arm", {"p.87", "p.89", "p.91", "p.94"}},
        {"DS5", {"p.89"}},
        {"crb", {"p.208", "p.209", "p.210", "p.211", "p.212"}},
        {"aa", {"p.11", "p.103"}}};
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const ItemRow& row = table[r];
        const auto book = pagesOf.find(row[C::sourcebook]);
        if (book == pagesOf.end() || !book->second.contains(row[C::sourcepage])) {
            out.push_back(rowText(r) + " has a page outside its book");
        } else if (row[C::sourcebook] == "arm" && armType.at(row[C::sourcepage]) != row[C::type]) {
            out.push_back(rowText(r) + " is " + std::string(row[C::type]) + " on " + std::string(row[C::sourcepage]));
        }
    }
    return out;
}

// The pair quoted for the rounding, where a half goes up: a partner at "1,275" beside its
// twin at "1,148".
std::vector<std::string> quotedTwinPairBreaches(const ItemTable& table) {
    // One such pair anywhere is enough. Writing the bound as r + 1 < size, and not r < size - 1,
    // keeps an empty table from wrapping round to a huge count.
    for (std::size_t r = 0; r + 1 < table.size(); ++r) {
        if (table[r][C::cost] == "1,275" && table[r + 1][C::cost] == "1,148" && isTwin(table[r + 1][C::name])) {
            return {};
        }
    }
    return {"no partner at 1,275 beside its twin at 1,148"};
}

// The rows of type "-" are the levels 3, 7 and 14.
std::vector<std::string> untypedLevelBreaches(const ItemTable& table) {
    // A multiset keeps repeats, so levels 3, 3, 7 and 14 would fail where a plain set would pass.
    // Levels are texts and sort as "14", "3", "7", which is harmless because both sides sort
    // alike.
    std::multiset<std::string_view> levels;
    for (const ItemRow& row : table) {
        if (row[C::type] == "-") {
            levels.insert(row[C::level]);
        }
    }
    if (levels != std::multiset<std::string_view>{"3", "7", "14"}) {
        return {"the untyped rows have other levels"};
    }
    return {};
}

Count levelCount(const char* value, std::size_t rows) { return {C::level, value, rows}; }
Count pageCount(const char* value, std::size_t rows, Rows run) { return {C::sourcepage, value, rows, run}; }
Count systemCount(const char* value, std::size_t rows) { return {C::system, value, rows}; }

// Several groups of counts share out all 276 rows, so changing one cell usually moves two numbers:
// the types give 117 + 78 + 40 + 38 + 3, the costs 235 grouped, 40 below a thousand and one
// "Varies". Values are told apart by case: "Arm and Hand" with 2 rows and "Arm and hand" with 5
// are separate systems, and evening out the spelling would break counts, distinct and rowsWhere. A
// rule is run by check only if it is listed in .rules.
const TableFigures kAugmentations{
    .table = "augmentations",
    .rows = 276,
    .cells = C::cells,
    .blocks = {{C::sourcebook,
                {{"crb", 0, 0}, {"aa", 1, 1}, {"crb", 2, 24}, {"aa", 25, 25}, {"crb", 26, 33}, {"aa", 34, 34},
                 {"crb", 35, 41}, {"aa", 42, 42}, {"crb", 43, 44}, {"arm", 45, 214}, {"DS5", 215, 215},
                 {"arm", 216, 275}}}},
    .counts =
        {
            levelCount("1", 30), levelCount("2", 10), levelCount("3", 15), levelCount("4", 13), levelCount("5", 11), levelCount("6", 30),
            levelCount("7", 11), levelCount("8", 11), levelCount("9", 11), levelCount("10", 9), levelCount("11", 11), levelCount("12", 28),
            levelCount("13", 6), levelCount("14", 9), levelCount("15", 8), levelCount("16", 3), levelCount("17", 10), levelCount("18", 22),
            levelCount("19", 6), levelCount("20", 22),
            {C::sourcebook, "arm", 230}, {C::sourcebook, "crb", 41}, {C::sourcebook, "aa", 4},
            {C::sourcebook, "DS5", 1},
            pageCount("p.208", 3, kFirstRun), pageCount("p.209", 13, kFirstRun), pageCount("p.210", 7, kFirstRun),
            pageCount("p.211", 12, kFirstRun), pageCount("p.212", 6, kFirstRun), pageCount("p.11", 3, kFirstRun),
            pageCount("p.103", 1, kFirstRun), pageCount("p.87", 27, kSecondRun), pageCount("p.89", 47, kSecondRun),
            pageCount("p.91", 40, kSecondRun), pageCount("p.94", 117, kSecondRun),
            {C::special, "-", 275}, {C::special, "Relic", 1},
            systemCount("Skin", 48), systemCount("Throat", 27), systemCount("Brain", 25), systemCount("Hand", 24),
            systemCount("Spinal column", 23), systemCount("Heart", 19), systemCount("Eyes", 15), systemCount("Lungs", 11),
            systemCount("Eye", 10), systemCount("All legs", 9), systemCount("All feet", 7), systemCount("Ears", 6),
            systemCount("Endocrine", 6), systemCount("All arms", 6), systemCount("Heart or Lungs", 5), systemCount("Arm", 5),
            systemCount("Arm and hand", 5), systemCount("Ears and throat", 4), systemCount("Brain and eyes", 4),
            systemCount("All legs and feet", 4), systemCount("-", 3), systemCount("All hands", 3), systemCount("Arm or Leg", 2),
            systemCount("Arm and Hand or Leg and Foot", 2), systemCount("Arm and Hand", 2), systemCount("Varies", 1),
            {C::type, "Necrograft", 117}, {C::type, "Cybernetic", 78}, {C::type, "Magitech", 40},
            {C::type, "Biotech", 38}, {C::type, "-", 3},
            // The order in which the type list first meets each type.
            {C::type, "Magitech", 0, {0, 44}}, {C::type, "Necrograft", 0, {0, 52}},
            {C::cost, R"(re:\d{1,3}(,\d{3})+)", 235}, {C::cost, R"(re:\d{1,3})", 40}, {C::cost, "Varies", 1},
            {C::cost, R"(re:\d+,\d{3},\d{3})", 1},
            {C::name, R"(re:.* \(N\))", 50}, {C::name, R"(re:.* \(N\))", 0, kFirstRun},
        },
    .vocabularies =
        {
            {C::name, {R"(re:[A-Za-z0-9 -]+( \(N\))?)"}},
            {C::level, {"re:[1-9]|1[0-9]|20"}},
            {C::sourcepage, {R"(re:p\.\d+)"}},
            {C::type, {"Biotech", "Cybernetic", "-"}, kFirstRun},
            {C::type, {"Necrograft", "Cybernetic", "Magitech", "Biotech"}, kSecondRun},
        },
    .distinct = {{C::name, 276}, {C::level, 20}, {C::sourcepage, 11}, {C::system, 26}, {C::type, 5}},
    .lengths = {{C::name, 8, 42}},
    .numbers = {{C::cost, 95, 1'075'000}},
    .ascending = {{C::name, kFirstRun},
                  {C::name, kSecondRun},
                  {C::name, kFirstRun, Collation::CaseBlind},
                  {C::name, kSecondRun, Collation::CaseBlind}},
    .samples =
        {
            {0, {"Adaptive Biochains", "Varies", "3", "crb", "p.211", "-", "Varies", "Biotech"}},
            {215, {"Sovereign helm", "14,975", "9", "DS5", "p.89", "Relic", "Brain", "Cybernetic"}},
            {274, {"X-legs - climbing", "35,600", "12", "arm", "p.89", "-", "All legs and feet", "Cybernetic"}},
            {275, {"X-legs - climbing (N)", "32,040", "12", "arm", "p.89", "-", "All legs and feet", "Cybernetic"}},
            {22, {"Gill sheath", "95", "1", "crb", "p.211", "-", "Lungs", "Biotech"}},
        },
    .pinned = {{1, C::type, "Cybernetic"}, {45, C::type, "Magitech"}, {53, C::type, "Necrograft"}},
    // The examples of the system, cost and name forms; the rows quoted whole stand in the samples.
    .quoted = {{C::system, "Skin"},
               {C::system, "Brain"},
               {C::cost, "1,075,000"},
               {C::cost, "95"},
               {C::name, " - mk 1", {}, {}, {}, Within::Part},
               {C::name, " - mk 7", {}, {}, {}, Within::Part},
               {C::name, " - standard", {}, {}, {}, Within::Part},
               {C::name, " - long-range", {}, {}, {}, Within::Part}},
    .exactlyWhere = {{C::special, "Relic", C::sourcebook, "DS5"},
                     {C::cost, "Varies", C::system, "Varies"},
                     {C::type, "-", C::system, "-"}},
    .rowsWhere = {{C::type, "-", {26, 27, 28}},
                  {C::special, "Relic", {215}},
                  {C::cost, "Varies", {0}},
                  {C::system, "Eye", {152, 153, 154, 155, 156, 157, 158, 159, 160, 161}},
                  {C::system, "Arm and Hand", {258, 259}},
                  {C::system, "Arm and hand", {173, 174, 175, 260, 261}}},
    .rules =
        {
            {"twin placement", twinPlacementBreaches},
            {"twin cost", twinCostBreaches},
            {"twin kind", twinKindBreaches},
            {"Necrograft series", necrograftSeriesBreaches},
            {"name forms", nameFormBreaches},
            {"capitals", capitalBreaches},
            {"pages", pageBreaches},
            {"untyped levels", untypedLevelBreaches},
            {"the quoted twin pair", quotedTwinPairBreaches},
        },
};

TEST(AugmentationTable, MeetsItsFigures) {
    EXPECT_THAT(check(augmentationsTable(), kAugmentations), testing::IsEmpty());
}

// The rules themselves must catch what they are there for: a table with one twin priced
// or placed wrongly, or one series step off its ladder, fails them.
TEST(AugmentationTable, RulesCatchABrokenTwinAndABrokenSeries) {
    const ItemTable table = augmentationsTable();
    ItemTable mispriced = table;
    // The partner in row 274 costs 35,600, which makes 32,040 the right price. Being off by one
    // must give exactly one message, so the rule may neither miss it nor blame other rows.
    mispriced[275][C::cost] = "32,041";
    EXPECT_THAT(twinCostBreaches(mispriced), testing::ElementsAre(testing::HasSubstr("row 275")));

    ItemTable swapped = table;
    std::swap(swapped[274], swapped[275]);
    EXPECT_THAT(twinPlacementBreaches(swapped), testing::Not(testing::IsEmpty()));

    ItemTable offLadder = table;
    // Row 98 is the mk 3 step of the series in rows 96 to 100, where the ladder asks for level 12.
    // Name and type stay intact, so the walk keeps its five-row rhythm and only this row is
    // reported.
    offLadder[98][C::level] = "13";
    EXPECT_THAT(necrograftSeriesBreaches(offLadder), testing::ElementsAre(testing::HasSubstr("row 98")));
}

}  // namespace
}  // namespace quellarion::catalogue
