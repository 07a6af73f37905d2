/*
 * Runs the conformance engine and the shared rule builders against tables small enough to count by
 * hand. Figures go through check(), which answers with one line for each broken figure, while
 * rules are called directly through their breaches function. Cases that hold stand beside cases
 * that must fail, and the failing ones pin how many lines come back as well as their wording. The
 * shared table kLevels is constant and the other tables are built inside their tests, so no test
 * depends on another having run.
 */
#include "catalogue/layouts.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quellarion::conformance {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using W = catalogue::WeaponRow;

// A table of one column, a row per cell.
ItemTable columnOf(const std::vector<std::string_view>& cells) {
    // Cells are views, not copies, so the texts passed in must outlive the table. String literals
    // do, which is why the namespace-scope kLevels can be built this way.
    ItemTable table;
    for (const std::string_view cell : cells) {
        table.push_back({cell});
    }
    return table;
}

// Level "1" stands in two rows, "2" in three and "3" in four.
const ItemTable kLevels = columnOf({"1", "1", "2", "2", "2", "3", "3", "3", "3"});

std::vector<std::string> spreadBreaches(std::size_t min, std::size_t max, bool bothEnds) {
    // One figure is given, but it can yield several lines: one for a value outside the spread,
    // another for an end that no value reaches.
    return check(kLevels, {.table = "t", .rowsPerValue = {{0, {"1", "2", "3"}, min, max, bothEnds}}});
}

TEST(ConformanceEngine, RowsPerValueWantsBothEndsOnlyWhenAsked) {
    // The values stand in 2, 3 and 4 rows, so both ends of 2 to 4 are met. Raising the maximum to
    // 5 leaves every count inside the spread, and only the demand for both ends can fail.
    EXPECT_THAT(spreadBreaches(2, 4, true), IsEmpty());
    EXPECT_THAT(spreadBreaches(2, 5, true), ElementsAre(HasSubstr("no value stands in 5 rows")));
    EXPECT_THAT(spreadBreaches(2, 5, false), IsEmpty());
    // With the minimum at 3, the two rows of "1" fall short whatever bothEnds says. The flag is
    // off here so that the unreached maximum of 5 adds no second line.
    EXPECT_THAT(spreadBreaches(3, 5, false), ElementsAre(HasSubstr("\"1\" stands in 2 rows")));
}

TEST(ConformanceEngine, MostFrequentValuesLeadInTheirOrder) {
    const auto breaches = [](std::vector<std::string> values) {
        return check(kLevels, {.table = "t", .mostFrequent = {{0, std::move(values)}}});
    };
    EXPECT_THAT(breaches({"3", "2"}), IsEmpty());
    // Both values still outrank "1", so the wrong order is the only breach: 3 rows of "2" come
    // before 4 rows of "3".
    EXPECT_THAT(breaches({"2", "3"}), ElementsAre(HasSubstr("\"3\" is more frequent than \"2\"")));
    EXPECT_THAT(breaches({"3"}), IsEmpty());
    // A value left off the list must occur fewer times than the last one listed. "3" has 4 rows
    // against the 3 of "2", while "1" with 2 rows is no breach.
    EXPECT_THAT(breaches({"2"}), ElementsAre(HasSubstr("\"3\" stands in 4 rows")));
}

TEST(ConformanceEngine, RowsWhereTakesAnExpressionToo) {
    const TableFigures figures{.table = "t", .rowsWhere = {{0, "re:[12]", {0, 1, 2, 3, 4}}, {0, "3", {5, 6, 7, 8}}}};
    EXPECT_THAT(check(kLevels, figures), IsEmpty());
    // Neither row list fits the shorter table, and each message carries the rows really found: 0
    // and 2 for the expression, 1 for "3".
    EXPECT_THAT(check(columnOf({"1", "3", "2"}), figures), ElementsAre(HasSubstr(": 0 2"), HasSubstr(": 1")));
}

TEST(ConformanceEngine, PropertyNamesDropTheArgumentAndTheFirstCapital) {
    // Only the first letter is lowered, so "quick Reload" keeps its inner capital, and only a
    // trailing argument is dropped, so "Wide line" keeps both words.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Sniper (1,000 ft.)", "sniper"}, {"boost 1d6", "boost"},      {"free hands (2)", "free hands"},
        {"Line 5", "line"},               {"Wide line", "wide line"}, {"quick Reload", "quick Reload"}};
    for (const auto& [property, name] : cases) {
        EXPECT_EQ(propertyName(property), name) << property;
    }
    // The comma inside "1,000" must not split the property, and the capital of "Analog" stays
    // because splitting does not normalise names.
    EXPECT_THAT(propertiesOf("Analog, sniper (1,000 ft.), unwieldy"),
                ElementsAre("Analog", "sniper (1,000 ft.)", "unwieldy"));
}

// A word is not taken for another that begins or ends the same way, a cell joined by a full
// stop counts for neither of its words, and only the first property may carry a capital.
TEST(ConformanceEngine, PropertyMatcherTellsWordsApart) {
    // The argument expression carries its own leading blank, and its parentheses are escaped
    // because it becomes part of a regular expression.
    const std::string feet = " \\(\\d+ ft\\.\\)";
    const std::vector<std::tuple<std::string, Match, bool>> cases = {
        {"Line, unwieldy", property("line"), true},
        {"Analog, integrated (1 slot), nonlethal", property("integrated"), true},
        {"Powered (capacity 20-usage 1), operative", property("powered"), true},
        {"Analog, conceal, thrown (20 ft.)", property("thrown"), true},
        {"Analog, living", property("line"), false},
        {"Boost 1d4", property("blast"), false},
        {"Analog, shells", property("shell"), false},
        {"Analog, breakdown", property("break"), false},
        {"analog.operative", property("analog"), false},
        {"analog.operative", property("operative"), false},
        {"Analog, Conceal", property("conceal"), false},
        // The argument, when one is named, must stand.
        {"Analog, thrown (20 ft.)", property("thrown", feet), true},
        {"Analog, thrown", property("thrown", feet), false},
        // A leading blank only where it is allowed.
        {" analog, injection", property("analog", kAnyArgument, LeadingBlank::Allowed), true},
        {" analog, injection", property("analog"), false},
    };
    for (const auto& [cell, matcher, holds] : cases) {
        EXPECT_EQ(matches(cell, matcher), holds) << cell << " against " << matcher;
    }
}

TEST(ConformanceEngine, PropertyRulesCatchAStrayCapitalAndAMiscount) {
    const ItemTable specials = columnOf({"analog, unwieldy", "Line, unwieldy", "-", "Analog, Unwieldy", "boost 1d4"});
    // Row 0 may open in small letters because it lies in the rows given. Row 3 fails for the
    // capital of its second property, row 4 for a small first letter outside those rows.
    EXPECT_THAT(propertyCase(0, {0, 0}).breaches(specials), ElementsAre("row 3: \"Analog, Unwieldy\"",
                                                                        "row 4: \"boost 1d4\""));
    EXPECT_THAT(propertyCase(0, {0, 4}, 1).breaches(specials), testing::SizeIs(3));
    // "Analog" and "Unwieldy" count with their small-letter forms, giving 2 and 3. Only "boost" is
    // miscounted, and the "-" of row 2, named in the last argument, raises nothing.
    const Rule counts = propertyCounts(0, {{"analog", 2}, {"unwieldy", 3}, {"line", 1}, {"boost", 2}}, {"-"});
    EXPECT_THAT(counts.breaches(specials), ElementsAre("\"boost\" in 1 rows"));
}

TEST(ConformanceEngine, BlankRulesTellStrayBlanksFromInnerOnes) {
    const ItemTable cells = columnOf({"a b", " a", "a ", "a  b", ""});
    EXPECT_THAT(blanksOnlyBetweenWords().breaches(cells), testing::SizeIs(4));
    // Row 3, "a  b", passes here because its double blank is an inner one; the empty cell of row 4
    // is still a breach.
    EXPECT_THAT(noOuterBlanks().breaches(cells),
                ElementsAre(HasSubstr("row 1"), HasSubstr("row 2"), HasSubstr("row 4")));
    EXPECT_THAT(cellText({}).breaches(columnOf({"x", "-", "\t"})), ElementsAre(HasSubstr("row 1"), HasSubstr("row 2")));
}

TEST(ConformanceEngine, WeaponPagesFollowTheBookOrTheArmCategory) {
    ItemRow pw(W::cells, "-");
    pw[W::sourcebook] = "pw";
    pw[W::sourcepage] = "p.193";
    ItemRow arm = pw;
    arm[W::sourcebook] = "arm";
    arm[W::category] = "Cryo";
    arm[W::sourcepage] = "p.21";
    const Rule pages = weaponPages({{"pw", "p.193"}}, {{"Cryo", "p.21"}});
    EXPECT_THAT(pages.breaches({pw, arm}), IsEmpty());
    // p.193 is a page the rule knows, but for the pw book. An arm row is held to the page of its
    // category, so the same text fails there.
    arm[W::sourcepage] = "p.193";
    EXPECT_THAT(pages.breaches({pw, arm}), ElementsAre("row 1: \"p.193\""));
}

// Two columns: a cost and its book.
ItemTable costsAndBooks(const std::vector<std::pair<std::string_view, std::string_view>>& rows) {
    ItemTable table;
    for (const auto& [cost, book] : rows) {
        table.push_back({cost, book});
    }
    return table;
}

TEST(ConformanceEngine, QuotedValuesStandAsWrittenInTheRowsNamed) {
    const ItemTable table = costsAndBooks({{"270", "crb"}, {"17,100", "aa"}, {"boost 1d4, reach", "pw"}});
    // The lookahead includes the end of the cell, so it shuts out "crb" alone and not a longer
    // text that begins with it.
    const Match outsideCrb = "re:(?!crb$).*";
    const std::vector<std::pair<Quoted, bool>> cases = {
        {{0, "270"}, true},
        {{0, "27"}, false},                                          // a whole cell, not a prefix
        {{0, "270", {}, 1, outsideCrb}, false},                      // only a crb row holds it
        {{0, "17,100", {}, 1, outsideCrb}, true},
        {{0, "17,100", {0, 0}}, false},                              // outside the rows named
        {{0, "boost 1d4", {}, {}, {}, Within::Part}, true},
        {{0, "boost 1d4"}, false},
    };
    for (const auto& [quote, holds] : cases) {
        EXPECT_EQ(check(table, {.table = "t", .quoted = {quote}}).empty(), holds) << quote.text;
    }
    // The message must name the kind column too, since "270" does stand in column 0, only in a crb
    // row.
    EXPECT_THAT(check(table, {.table = "t", .quoted = {{0, "270", {}, 1, outsideCrb}}}),
                ElementsAre(HasSubstr("quoted value \"270\" is in no cell of column 0 where column 1")));
}

}  // namespace
}  // namespace quellarion::conformance
