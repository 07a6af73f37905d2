/*
 * Holds the long arms table to figures written down beside it, so that a row lost, moved or
 * respelled makes a test fail. Most figures are plain data that check() reads together with the
 * table; what data cannot express sits in breach functions, which take the table and return a line
 * of text for each finding, an empty list meaning that the rule holds. Row numbers are fixed
 * throughout, so an inserted or removed row shifts the blocks, samples and pinned cells behind it.
 * The strings and row ranges stand first because the figures are initialised from them in file
 * order.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;

// Both ends of a range belong to it, counted from row 0: 0 to 4 are the five pw rows, and the
// counts limited to kPw say 5. The ranges repeat the bounds in the blocks entry of kLongArms and
// have to move with them.
constexpr Rows kPw{0, 4};
constexpr Rows kAa{5, 7};
// Row 5 is left out because its name is all capitals and its unit word is small, which the
// patterns for the other aa rows refuse. It has a name pattern of its own and a pinned capacity
// instead.
constexpr Rows kLaterAa{6, 7};
constexpr Rows kCrb{8, 67};
// Runs to the last row, 180, straight across the DS5 and DS3 rows, because names, costs,
// capacities and properties follow one style there. kDs5 and kDs3 lie inside this range, so a
// check over it covers them too.
constexpr Rows kArmStretch{68, 180};
constexpr Rows kDs5{91, 92};
constexpr Rows kDs3{108, 111};

// Every property is a known word, alone or with dice, a bare number or a parenthesised
// argument, and no row names a property twice.
std::vector<std::string> propertyBreaches(const ItemTable& table) {
    // The same 26 words are counted one by one in kLongArmsProperties, so a new property needs an
    // entry in both places: missing here it is reported as a breach, missing there its number of
    // rows goes unchecked. The words are in small letters, so propertyName has to give "boost" for
    // a part such as "Boost 1".
    static const std::set<std::string> known = {
        "analog",      "unwieldy",     "automatic",  "boost",     "line",       "blast",       "penetrating",
        "stun",        "nonlethal",    "antibiological", "breach", "bright",    "harrying",    "modal",
        "underwater",  "deconstruct",  "echo",       "ignite",    "integrated", "necrotic",    "professional",
        "radioactive", "relic",        "injection",  "living",    "polarize"};
    // One word, then at most one argument after a single blank: dice as in "Boost 2d6", a number
    // as in "Boost 1", or brackets as in "Modal (sonic)". Since regex_match needs the whole part
    // to fit, "Ignite 3d6 x" fails. Capitals are accepted for the first letter only; whether one
    // belongs there is left to the special vocabularies of kLongArms.
    static const std::regex form(R"([A-Za-z][a-z]*( \d+d\d+| \d+| \([^()]+\))?)");
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        std::string_view cell = table[r][C::special];
        // A dash marks a row without properties and is no word of the known set, so it is passed
        // over before the cell is split.
        if (cell == "-") {
            continue;
        }
        // Row 40 holds " analog, injection", and the form above has no room for a blank in front.
        // Only the view is shortened, by one character at most; the table keeps its blank, which
        // kLongArms pins.
        if (cell.front() == ' ') {
            cell.remove_prefix(1);
        }
        // Starts empty for each row, since a property may recur in other rows but not within one.
        std::set<std::string> seen;
        for (const std::string& part : propertiesOf(cell)) {
            const std::string name = propertyName(part);
            // The insertion comes last, so only a well-formed, known name is remembered; its
            // second is false when the row already had that name. "Boost 2d6, relic" passes with
            // two names, while in "analog, analog" the second part is reported. The loop goes on
            // after a finding, so one run lists every bad part.
            if (!std::regex_match(part, form) || !known.contains(name) || !seen.insert(name).second) {
                out.push_back(rowText(r, part));
            }
        }
    }
    return out;
}

// The aa row in capitals is listed first although its name sorts after both other aa rows.
std::vector<std::string> capitalsRowBreaches(const ItemTable& table) {
    // The size test must come first, as it keeps the indexes inside the table. Comparing with row
    // 7 is enough: the ascending check on kAa sets row 5 apart but still holds row 6 before row 7,
    // so a name beyond row 7 is beyond row 6 too.
    if (table.size() > 7 && table[5][C::name] > table[7][C::name]) {
        return {};
    }
    // Reached by a table of seven rows or fewer as well as by a wrong order.
    return {"row 5 does not sort after row 7"};
}

// The void rifles other than row 177 write their class with a hyphen.
std::vector<std::string> voidRifleBreaches(const ItemTable& table) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string_view name = table[r][C::name];
        // Row 177 is excused by number, and its text is pinned in kLongArms as "Void rifle - crypt
        // class", so the exemption cannot hide another spelling. If that row moves, both numbers
        // have to change. A table with no void rifles would pass here; the pinned and quoted names
        // are what call for them.
        if (r != 177 && name.starts_with("Void rifle - ") && !name.ends_with("-class")) {
            out.push_back(rowText(r, name));
        }
    }
    return out;
}

// Whole numbers from 1 to 200 without leading zeros, one alternative each for 1-9, 10-99, 100-199
// and 200; "0", "08" and "201" fail. The group keeps the alternatives together when a unit word is
// appended, as otherwise the unit would belong to 200 alone.
const std::string kCount = "(?:[1-9]|[1-9]\\d|1\\d\\d|200)";
// Begins at 2 so that in the crb rows a count of 1 can only be written "1 arrow"; "12 shells"
// passes and "1 shells" does not.
const std::string kPluralCount = "(?:[2-9]|[1-9]\\d|1\\d\\d|200)";
// Counts start at 1 here with the same unit words, so "1 Nanites" fits. "12 shells" fails for its
// small letter, and so would the "12 mini-rockets" of row 5. The "re:" in front marks a pattern as
// opposed to a literal cell.
const std::string kOtherBlocksCapacity =
    "re:" + kCount + " (charges|Petrol|Shells|Flares|Flechettes|Mini-rockets|Nanites|Rounds)";
// After the capitalised first word come lone dashes, small words, runs of capitals or a band
// letter. "Scorchgun - C-band" is read as word, dash, band, and "Wave modulator IV" as word, small
// word, capitals. "Scattergun - Utility" is refused, because a later word may not mix a capital
// with small letters; that is the crb style.
const std::string kOtherBlocksName = "re:[A-Z][a-z]*( (-|[a-z][a-z-]*|[A-Z]+|[A-Z]-band))*";
// Either a lone dash or a list whose first property opens with a capital and whose later ones open
// with a small letter: "Boost 2d6, relic" fits, "Boost 2d6, Relic" does not. Only the opening
// letters are tested; the wording itself is left to propertyBreaches.
const std::string kOtherBlocksSpecial = "re:-|[A-Z][^,]*(, [a-z][^,]*)*";
// The optional ends let the property stand first, last or between others. kLongArms uses it to
// require that damage is "-" in exactly the rows with such dice: 4 rows with ignite and 4 with
// deconstruct give the 8 dashes counted for damage.
const Match kIgniteOrDeconstruct = "re:(.*, )?([Ii]gnite|[Dd]econstruct) \\d+d\\d+(, .*)?";


// The values that describe the longarms and small arms, as written, each listed with the table
// that carries it, in the kind of row it is given for. The irregular cells and the sample rows
// are pinned at their rows instead, and the values a column is counted by stand in the counts.
const std::vector<Quoted> kQuoted = {
    outsideCrb(C::name, "Breaching gun - utility"),
    outsideCrb(C::name, "Blindmark rifle - HFD"),
    outsideCrb(C::name, "Wave modulator IV"),
    outsideCrb(C::name, "Scorchgun - C-band"),
    {C::name, "Scorchgun - X-band"},
    {C::name, "Scorchgun - microwave"},
    {C::name, "Disruption rifle - minor"},
    {C::name, "Disruption rifle - major"},
    // The sibling of the one void rifle whose class has no hyphen.
    {C::name, "Void rifle - grave-class"},
    inCrbRow(C::capacity, "20 petrol"),
    inCrbRow(C::capacity, "12 shells"),
    inCrbRow(C::capacity, "1 arrow"),
    outsideCrb(C::capacity, "8 Shells"),
    outsideCrb(C::capacity, "18 Flechettes"),
    outsideCrb(C::capacity, "1 Nanites"),
    // The first aa row alone keeps its unit word small.
    {C::capacity, "12 mini-rockets", {5, 5}},
    inCrbRow(C::cost, "235"),
    inCrbRow(C::cost, "935000"),
    {C::critical, "severe wound"},
    {C::critical, "Knockdown"},
    quotedPart(C::special, "Ignite 3d6"),
    quotedPart(C::special, "Deconstruct 3d6"),
    quotedPart(C::special, "Polarize 1d4"),
    quotedPart(C::special, "Modal (sonic)"),
    quotedPart(C::special, "professional (miner)"),
    {C::special, "Boost 1"},
    inCrbRow(C::special, "analog, blast"),
    outsideCrb(C::special, "Boost 2d6, relic"),
    outsideCrb(C::special, "Analog, breach, penetrating"),
};

// Several groups of counts add up to the 181 rows, so a changed cell shows twice, once in the
// value it left and once in the one it joined: bulk is 108 + 73, usage 68 + 47 + 35 + 13 + 8 + 5 +
// 3 + 2. The 63 dashes of category are the 3 aa and 60 crb rows, and with the 118 Longarms they
// fill type. Entries with a row range count part of a value again, as 5 + 8 for Projectile. The
// ascending entries name rows 5 and 91, where order steps down: "minor" stands before "major".
const TableFigures kLongArms{
    .table = "longArms",
    .rows = 181,
    .cells = C::cells,
    .blocks = {{C::sourcebook,
                {{"pw", 0, 4},
                 {"aa", 5, 7},
                 {"crb", 8, 67},
                 {"arm", 68, 90},
                 {"DS5", 91, 92},
                 {"arm", 93, 107},
                 {"DS3", 108, 111},
                 {"arm", 112, 180}}}},
    .counts =
        {
            {C::bulk, "1", 108},
            {C::bulk, "2", 73},

            {C::capacity, "re:\\d+ charges", 110},
            {C::capacity, "re:\\d+ Petrol", 14},
            {C::capacity, "re:\\d+ rounds", 11},
            {C::capacity, "re:\\d+ Shells", 10},
            {C::capacity, "re:\\d+ Flares", 5},
            {C::capacity, "re:\\d+ Flechettes", 5},
            {C::capacity, "re:\\d+ mini-rockets", 5},
            {C::capacity, "re:\\d+ shells", 5},
            {C::capacity, "re:\\d+ darts", 4},
            {C::capacity, "re:\\d+ Nanites", 4},
            {C::capacity, "re:\\d+ Rounds", 4},
            {C::capacity, "re:\\d+ Mini-rockets", 1},
            {C::capacity, "re:\\d+ petrol", 1},
            {C::capacity, "re:\\d+ arrow", 1},
            {C::capacity, "re:\\d+ arrows", 1},

            {C::category, "-", 63},
            {C::category, "Cryo", 25},
            {C::category, "Flame", 24},
            {C::category, "Plasma", 14},
            {C::category, "Projectile", 13},
            {C::category, "Projectile", 5, kPw},
            {C::category, "Projectile", 8, kArmStretch},
            {C::category, "Sonic", 13},
            {C::category, "Laser", 11},
            {C::category, "Disintegrator", 7},
            {C::category, "Shock", 5},
            {C::category, "Uncategorized", 4},
            {C::category, "Dimensional Disruption", 2},
            {C::category, "Cryo", 4, kDs3},

            {C::critical, "-", 53},
            {C::critical, "re:burn( .+)?", 39},
            {C::critical, "re:staggered( .+)?", 19},
            {C::critical, "re:[Kk]nockdown( .+)?", 19},
            {C::critical, "Knockdown", 1},
            {C::critical, "re:deafen( .+)?", 10},
            {C::critical, "re:corrode( .+)?", 7},
            {C::critical, "re:wound( .+)?", 6},
            {C::critical, "re:arc( .+)?", 5},
            {C::critical, "re:bleed( .+)?", 5},
            {C::critical, "re:suffocate( .+)?", 5},
            {C::critical, "re:blind( .+)?", 3},
            {C::critical, "re:irradiate( .+)?", 3},
            {C::critical, "re:severe wound( .+)?", 3},
            {C::critical, "re:sicken( .+)?", 2},
            {C::critical, "re:demoralize( .+)?", 1},
            {C::critical, "re:injection( .+)?", 1},

            {C::damage, "-", 8},
            {C::damageType, "S", 5, kPw},
            {C::damageType, "-", 176},

            {C::range, "60", 47},
            {C::range, "80", 33},

            {C::sourcepage, "p.193", 5, kPw},
            {C::sourcepage, "p.7", 3, kAa},
            {C::sourcepage, "p.168", 60, kCrb},
            {C::sourcepage, "p.39", 2, kDs5},
            {C::sourcepage, "p.49", 4, kDs3},
            {C::sourcepage, "p.16", 21},
            {C::sourcepage, "p.17", 42},
            {C::sourcepage, "p.20", 27},
            {C::sourcepage, "p.21", 17},

            {C::special, "-", 23},
            {C::special, "re: .*", 1},
            {C::special, property("ignite", " \\d+d\\d+"), 4},
            {C::special, property("deconstruct", " \\d+d\\d+"), 4},

            {C::type, "Longarms", 118},

            {C::usage, "1", 68},
            {C::usage, "2", 47},
            {C::usage, "4", 35},
            {C::usage, "5", 13},
            {C::usage, "10", 8},
            {C::usage, "8", 5},
            {C::usage, "20", 3},
            {C::usage, "3", 2},

            {C::hands, "twohanded", 181},

            {C::name, "re:(?!.* - ).*", 9},
            {C::name, "re:[^a-z]*", 1},
        },
    .vocabularies =
        {
            // Every word of a crb name starts with a capital; elsewhere only the first does,
            // besides abbreviations, roman numerals and band letters.
            {C::name, {"re:[A-Z]\\S*( (-|[A-Z]\\S*))*"}, kCrb},
            {C::name, {kOtherBlocksName}, kPw},
            {C::name, {"re:[A-Z][A-Z0-9 -]*"}, {5, 5}},
            {C::name, {kOtherBlocksName}, kLaterAa},
            {C::name, {kOtherBlocksName}, kArmStretch},

            // crb unit words are small and singular after a count of 1; elsewhere they are
            // capitalised, charges aside, and stay plural.
            {C::capacity,
             {"re:1 arrow", "re:" + kPluralCount + " (charges|rounds|shells|darts|mini-rockets|petrol|arrows)"},
             kCrb},
            {C::capacity, {kOtherBlocksCapacity}, kPw},
            {C::capacity, {kOtherBlocksCapacity}, kLaterAa},
            {C::capacity, {kOtherBlocksCapacity}, kArmStretch},

            {C::cost, {kPlainNumber}, kCrb},
            {C::cost, {kGroupedCost}, kPw},
            {C::cost, {kGroupedCost}, kAa},
            {C::cost, {kGroupedCost}, kArmStretch},

            {C::critical,
             {"-", "Knockdown",
              "re:(burn|staggered|knockdown|deafen|corrode|wound|arc|bleed|suffocate|blind|irradiate|severe "
              "wound|sicken|demoralize|injection)( \\d+d\\d+| \\d+| \\(\\d+ ft\\.\\)| dc \\+\\d+)?"}},
            {C::damage, {"-", "re:([1-9]|1[0-2])d(4|6|8|10|12|20)"}},
            {C::level, {kLevelText}},
            {C::range, {"15", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100", "120", "130", "150"}},
            {C::sourcepage, {"p.193", "p.7", "p.168", "p.16", "p.17", "p.20", "p.21", "p.39", "p.49"}},

            // crb properties are all small; elsewhere only the first property is capitalised.
            {C::special, {"re:[^A-Z]*"}, kCrb},
            {C::special, {kOtherBlocksSpecial}, kPw},
            {C::special, {kOtherBlocksSpecial}, kAa},
            {C::special, {kOtherBlocksSpecial}, kArmStretch},
            {C::special, {"re:[^,]+, relic(, .*)?"}, kDs5},
        },
    .distinct = {{C::name, 181}, {C::level, 20}, {C::range, 14}},
    .lengths = {{C::name, 8, 33}},
    .numbers = {{C::cost, 90, 935000}},
    .ascending = {{C::name, kPw},
                  {C::name, kAa, Collation::CharacterCode, {5}},
                  {C::name, kCrb},
                  {C::name, kArmStretch, Collation::CharacterCode, {91}}},
    .samples = {{51,
                 {"Scattergun - Utility", "1", "4 shells", "-", "235", "-", "1d4", "-", "1", "15", "crb", "p.168",
                  "analog, blast", "-", "1", "twohanded"}},
                {84,
                 {"Breaching gun - utility", "1", "4 Shells", "Projectile", "2,350", "knockdown", "1d10", "-", "4",
                  "20", "arm", "p.20", "Analog, breach, penetrating", "Longarms", "1", "twohanded"}}},
    .pinned = {{5, C::capacity, "12 mini-rockets"},
               {5, C::critical, "Knockdown"},
               {40, C::special, " analog, injection"},
               {91, C::name, "Disruption rifle - minor"},
               {92, C::name, "Disruption rifle - major"},
               {95, C::name, "Dragon rifle - wrymling"},
               {177, C::name, "Void rifle - crypt class"}},
    // Both ends of the capacity counts and of the dice counts.
    .occurs = {{C::capacity, "re:1 .*"},
               {C::capacity, "re:200 .*"},
               {C::damage, "re:1d\\d+"},
               {C::damage, "re:12d\\d+"}},
    .quoted = kQuoted,
    .exactlyWhere = {{C::category, "-", C::sourcebook, "re:aa|crb"},
                     {C::type, "-", C::sourcebook, "re:aa|crb"},
                     {C::category, "Dimensional Disruption", C::sourcebook, "DS5"},
                     {C::damageType, "S", C::sourcebook, "pw"},
                     {C::sourcepage, "re:p\\.(16|17|20|21)", C::sourcebook, "arm"},
                     {C::damage, "-", C::special, kIgniteOrDeconstruct}},
    .rowsPerValue = {{C::level, levelTexts(), 7, 13}},
    .rules = {{"capitals row", capitalsRowBreaches}, {"void rifle classes", voidRifleBreaches}},
};

// The properties of the special column, counted by the rows that carry them; row 40's cell
// opens with a blank before its analog.
const TableFigures kLongArmsProperties{
    .table = "longArms special",
    .counts = {{C::special, property("analog", kAnyArgument, LeadingBlank::Allowed), 55},
               {C::special, property("unwieldy"), 33},       {C::special, property("automatic"), 29},
               {C::special, property("boost"), 18},          {C::special, property("line"), 15},
               {C::special, property("blast"), 11},          {C::special, property("penetrating"), 11},
               {C::special, property("stun"), 11},           {C::special, property("nonlethal"), 6},
               {C::special, property("antibiological"), 5},  {C::special, property("breach"), 5},
               {C::special, property("bright"), 5},          {C::special, property("harrying"), 5},
               {C::special, property("modal"), 5},           {C::special, property("underwater"), 5},
               {C::special, property("deconstruct"), 4},     {C::special, property("echo"), 4},
               {C::special, property("ignite"), 4},          {C::special, property("integrated"), 4},
               {C::special, property("necrotic"), 4},        {C::special, property("professional"), 3},
               {C::special, property("radioactive"), 3},     {C::special, property("relic"), 2},
               {C::special, property("injection"), 1},       {C::special, property("living"), 1},
               {C::special, property("polarize"), 1}},
    .rules = {{"properties", propertyBreaches}},
};

// An empty list means that nothing was found; otherwise the matcher prints the findings, which
// carry the row where the rule supplies it.
TEST(LongArms, MeetsItsFigures) { EXPECT_THAT(check(longArmsTable(), kLongArms), testing::IsEmpty()); }

// Reads the same table again for the special column alone. These counts are of rows, so a property
// repeated within a cell would not alter them; propertyBreaches runs beside them to rule that out.
TEST(LongArms, SpecialPropertiesMeetTheirCounts) {
    EXPECT_THAT(check(longArmsTable(), kLongArmsProperties), testing::IsEmpty());
}

}  // namespace
}  // namespace quellarion::catalogue
