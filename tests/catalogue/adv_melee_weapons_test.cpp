/*
 * Holds the table of advanced melee weapons to a detailed set of figures and to two rules written
 * as functions. Lists of value and row count are the common source: allCounts turns them into
 * exact counts, and matchesOf turns two of them into the texts a column may hold. Everything is
 * gathered in kAdvancedMelee, which the first test passes to check together with the table. The
 * rules split the property lists and compare two neighbouring models, and a second test looks at
 * the arguments of the powered weapons. Many spelling rules depend on the block of rows, because
 * the books write names, costs and properties differently.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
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

// The four ranges from here to kArmBlock cover the table without gap or overlap: 8 + 71 + 4 + 203
// = 286 rows. Both ends are included, so an inserted row moves every later limit as well as the
// row numbers used in the counts and pins.
constexpr Rows kAa{0, 7};
constexpr Rows kCrb{8, 78};
constexpr Rows kPw{79, 82};
// Not every row in here is from the arm book: 191 are, and the other 12 are the DS1, DS2, DS3 and
// DS4 runs listed under blocks. Sorting by name holds across the whole range, whatever the book.
constexpr Rows kArmBlock{83, 285};
// The aa and crb rows together, 79 of them. This is the same number as the rows whose type is "-",
// while the 207 rows of kCapitalisedBlocks equal the "Advanced Melee" count.
constexpr Rows kLowerCaseBlocks{0, 78};
constexpr Rows kCapitalisedBlocks{79, 285};

// Every special cell is one to six known properties joined by ", ", each with the argument
// its kind takes, and no property twice.
std::vector<std::string> propertyListBreaches(const ItemTable& table) {
    // The pattern is compiled once and kept, since building a regex is costly compared with using
    // it. It is applied with regex_match, so an alternative must cover the whole part: "thrown"
    // and "thrown (20 ft.)" both pass, but "thrown (40 ft.)" and "powered" without its capacity do
    // not.
    static const std::regex one(
        "analog|reach|operative|unwieldy|block|stun|trip|disarm|conceal|fueled|injection|living|grapple|modal|"
        "thought|throttle|antibiological|archaic|drain charge|entangle|necrotic|penetrating|sunder|deflect|"
        "extinguish|feint|nonlethal|thrown|thrown \\((20|30|50|80) ft\\.\\)|"
        "powered \\(capacity (10|20|40|80|100)-usage (1|2|4|5|8|10|20)\\)|"
        "professional \\((dancer|contractor|miner)\\)|integrated \\((1 slot|2 slots)\\)|"
        "(boost|polarize) \\d+d\\d+|double \\(flame\\)|free hands \\(2\\)");
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        std::string cell(table[r][C::special]);
        // An empty cell is reported once and skipped, because it has no first letter to lower and
        // no property to look up.
        if (cell.empty()) {
            out.push_back(rowText(r) + " has no properties");
            continue;
        }
        // Only the first letter is lowered, since the later books capitalise just the start of the
        // list. "Analog, trip" becomes "analog, trip" and passes, while "Analog, Trip" keeps its
        // second capital and fails the pattern. The cast to unsigned char is needed because
        // tolower is undefined for negative char values other than EOF.
        cell[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cell[0])));
        const std::vector<std::string> parts = propertiesOf(cell);
        std::set<std::string> seen;
        for (const std::string& part : parts) {
            // The set is keyed by propertyName, and insert reports false in second when that name
            // was already present, which catches a repeated property. The pattern is tried first,
            // so an unknown part is reported without entering the set and can't make a later part
            // look like a repeat.
            if (!std::regex_match(part, one) || !seen.insert(propertyName(part)).second) {
                out.push_back(rowText(r, part));
            }
        }
        // The upper limit is tested once per cell, after its parts, so seven valid and different
        // properties give one message. The lower limit of one is covered by the empty-cell test
        // above.
        if (parts.size() > 6) {
            out.push_back(rowText(r) + " lists " + std::to_string(parts.size()) + " properties");
        }
    }
    return out;
}

// These are numbers of rows per property, and they add up to far more than 286 because one cell
// can list up to six properties. The names are the same as those in the pattern of
// propertyListBreaches: a new property has to be added there to be accepted and here to be
// counted.
const std::vector<std::pair<std::string, std::size_t>> kPropertyRows = {
    {"powered", 198},    {"analog", 81},  {"reach", 49},     {"operative", 37},     {"unwieldy", 26},
    {"block", 21},       {"stun", 20},    {"trip", 20},      {"disarm", 19},        {"professional", 18},
    {"conceal", 15},     {"fueled", 15},  {"thrown", 15},    {"injection", 9},      {"living", 9},
    {"grapple", 8},      {"boost", 7},    {"integrated", 7}, {"polarize", 6},       {"double", 5},
    {"modal", 5},        {"thought", 5},  {"throttle", 5},   {"antibiological", 4}, {"archaic", 4},
    {"drain charge", 4}, {"entangle", 4}, {"free hands", 4}, {"necrotic", 4},       {"penetrating", 4},
    {"sunder", 4},       {"deflect", 3},  {"extinguish", 3}, {"feint", 3},          {"nonlethal", 1}};

// The counts add up to 286, so each row falls under exactly one entry. Case and order are
// significant: "E" and "e" are separate, and so are "E & S" and "S & E". The entries in small
// letters make up the 71 crb rows, and the four dashes are the pw rows, which is what exactlyWhere
// states further down.
const std::vector<std::pair<std::string, std::size_t>> kDamageTypeRows = {
    {"E & F", 31}, {"C", 29},    {"So", 29},   {"E", 23},     {"F", 20},    {"S", 11},     {"F & S", 8},
    {"A or S", 5}, {"B & E", 5}, {"C & P", 5}, {"C or F", 5}, {"A", 4},     {"B & C", 4},  {"E & P", 4},
    {"E & S", 4},  {"P & C", 4}, {"P & E", 4}, {"P & So", 4}, {"S & E", 4}, {"S & So", 4}, {"S & P", 3},
    {"B & F", 1},  {"s", 20},    {"p", 13},    {"b", 10},     {"e & f", 9}, {"f", 6},      {"b & so", 4},
    {"e", 4},      {"c", 2},     {"f & p", 2}, {"b & f", 1},  {"-", 4}};

// Here too the counts add up to 286. Criticals with dice are gathered by pattern, so "burn 2d6"
// and every other burn value share one entry. That is why the column can have 56 distinct values
// with only 20 entries: 15 are fixed texts, and the five patterns take in the remaining 41.
// "injection dc +2" has no "re:" prefix, because its plus sign must be read literally.
const std::vector<std::pair<std::string, std::size_t>> kCriticalRows = {{"-", 75},
                                                                        {"staggered", 26},
                                                                        {"knockdown", 22},
                                                                        {"wound", 21},
                                                                        {"severe wound", 19},
                                                                        {"deafen", 13},
                                                                        {"confuse", 9},
                                                                        {"bind", 6},
                                                                        {"suffocate", 5},
                                                                        {"leech", 4},
                                                                        {"nauseate", 4},
                                                                        {"fatigue", 3},
                                                                        {"re:burn \\d+d\\d+", 21},
                                                                        {"re:arc \\d+d\\d+", 16},
                                                                        {"re:corrode \\d+d\\d+", 13},
                                                                        {"re:bleed \\d+d\\d+", 12},
                                                                        {"re:jet \\d+d\\d+", 7},
                                                                        {"injection dc +2", 6},
                                                                        {"Recharge 2", 2},
                                                                        {"Recharge 4", 2}};

// Drops the row counts and keeps the texts in order, so that the damage type and critical lists
// serve both as counts and as the vocabulary of their columns. A value added to either list is
// then allowed and counted at the same time.
std::vector<Match> matchesOf(const std::vector<std::pair<std::string, std::size_t>>& values) {
    std::vector<Match> out;
    for (const auto& value : values) {
        out.push_back(value.first);
    }
    return out;
}

// Runs while kAdvancedMelee is being initialised, so the lists it reads must stay defined above
// that object; objects of one source file are initialised in the order they are written.
std::vector<Count> allCounts() {
    // Groups that divide a column add up to 286 and serve as a cross-check when a figure changes:
    // bulk is 125 + 117 + 44, cost is 197 + 62 + 27, and the damage types are 171 + 101 + 10 plus
    // four dashes. Entries with a row range count inside it only. Where the same pattern is also
    // counted over the whole table, as with "piezoresitor", the two together show that the odd
    // spelling occurs nowhere else.
    std::vector<Count> counts = {
        {C::bulk, "1", 125},
        {C::bulk, "L", 117},
        {C::bulk, "2", 44},
        {C::capacity, "-", 286},
        {C::category, "-", 286},
        {C::range, "-", 286},
        {C::usage, "-", 286},
        {C::hands, "onehanded", 148},
        {C::hands, "twohanded", 138},
        {C::type, "Advanced Melee", 207},
        {C::type, "-", 79},
        {C::sourcebook, "arm", 191},
        {C::sourcebook, "crb", 71},
        {C::sourcebook, "aa", 8},
        {C::sourcebook, "pw", 4},
        {C::sourcebook, "DS3", 4},
        {C::sourcebook, "DS4", 4},
        {C::sourcebook, "DS2", 3},
        {C::sourcebook, "DS1", 1},
        // Costs: grouped by thousands, plain crb values from 1,000 up, and values below 1,000.
        {C::cost, "re:[1-9]\\d{0,2}(,\\d{3})+", 197},
        {C::cost, "re:[1-9]\\d{3,}", 62},
        {C::cost, "re:[1-9]\\d{0,2}", 27},
        {C::damage, "1d6", 25},
        {C::damage, "1d4", 23},
        {C::damage, "1d8", 20},
        // One damage code alone, two joined by " & " or by " or ", or none.
        {C::damageType, "re:[A-Za-z]+", 171},
        {C::damageType, "re:[A-Za-z]+ & [A-Za-z]+", 101},
        {C::damageType, "re:[A-Za-z]+ or [A-Za-z]+", 10},
        {C::level, "16", 18},
        // Pages per block; the DS runs are counted by their rows below.
        {C::sourcepage, "p.41", 4, kAa},
        {C::sourcepage, "p.45", 4, kAa},
        {C::sourcepage, "p.168", 71, kCrb},
        {C::sourcepage, "p.192", 4, kPw},
        {C::sourcepage, "p.9", 20, kArmBlock},
        {C::sourcepage, "p.10", 53, kArmBlock},
        {C::sourcepage, "p.11", 48 + 1, kArmBlock},  // 48 arm rows and the DS1 row
        {C::sourcepage, "p.12", 70, kArmBlock},
        {C::sourcepage, "p.11", 1, {89, 89}},
        {C::sourcepage, "p.44", 4, {147, 150}},
        {C::sourcepage, "p.52", 3, {171, 173}},
        {C::sourcepage, "p.49", 4, {258, 261}},
        // Names: ten without a model part, none with two.
        {C::name, "re:.* - .*", 276},
        {C::name, "re:.* - .* - .*", 0},
        // The irregular names and the siblings they stand beside.
        {C::name, "re:Frost maul - .*", 3, {120, 122}},
        {C::name, "re:Frostmaul - .*", 1, {123, 123}},
        {C::name, "re:.* - piezoresitor", 1, {192, 192}},
        {C::name, "re:.*piezoresitor.*", 1},
        {C::name, "re:.* - untrasonic", 1, {221, 221}},
        {C::name, "re:.* - ultrasonic", 1, {266, 266}},
        {C::name, "re:.* - antiferromagnetic", 1, {243, 243}},
        {C::name, "re:.* - feromagnetic", 1, {245, 245}},
        {C::name, "re:Void staff - .*", 3, {267, 269}},
        {C::name, "re:Voidstaff - .*", 2, {270, 271}},
        // Throwing distances stand in five of the fifteen thrown properties.
        {C::special, property("thrown", " \\(\\d+ ft\\.\\)"), 5},
    };
    // A property can stand anywhere in its cell and may carry an argument, so each word is wrapped
    // by property before it is counted. Damage types and criticals fill their cell completely and
    // go through countsOf as they are.
    for (const auto& [word, n] : kPropertyRows) {
        counts.push_back({C::special, property(word), n});
    }
    for (auto list : {countsOf(C::damageType, kDamageTypeRows), countsOf(C::critical, kCriticalRows)}) {
        counts.insert(counts.end(), list.begin(), list.end());
    }
    return counts;
}

// The misspelt model stands beside a correctly spelt sibling of the same weapon.
std::vector<std::string> siblingBreaches(const ItemTable& table) {
    // Cuts a name at its first " - " to get the weapon without the model, so "Pyrod - torch" gives
    // "Pyrod". For a name without that separator find returns npos, and substr then keeps the
    // whole name, as with "Pyrod beacon".
    const auto base = [&](std::size_t row) {
        const std::string_view name = table.at(row)[C::name];
        return name.substr(0, name.find(" - "));
    };
    // Row 245 needs a table of at least 246 rows, so the size is tested before either name is
    // read. Only the weapon part is compared here; the spelling of the two models is fixed by the
    // counts for rows 243 and 245 in allCounts.
    if (table.size() <= 245 || base(243) != base(245)) {
        return {"rows 243 and 245 are not models of one weapon"};
    }
    return {};
}

// Accepts every book except those written exactly "crb" or "aa", so "arm", "pw" and "DS4" match.
// The dollar sign inside the lookahead limits the exclusion to the full text; without it any book
// whose name merely starts with one of the two would be shut out.
const Match kCapitalisedRow = "re:(?!(crb|aa)$).*";

// The values given as examples of the columns, each in the kind of row it is given for.
const std::vector<Quoted> kQuoted = {
    {C::name, "Cryopike - Tactical", {}, C::sourcebook, kCrbBook},
    {C::name, "Swoop Hammer - Mach Ii", {}, C::sourcebook, kCrbBook},
    {C::name, "Pulse Gauntlet - Hfd", {}, C::sourcebook, kCrbBook},
    {C::name, "Welder - utility", {}, C::sourcebook, kOtherBook},
    {C::cost, "3360", {}, C::sourcebook, kCrbBook},
    {C::cost, "920250", {}, C::sourcebook, kCrbBook},
    {C::cost, "273000"},
    {C::cost, "270", {}, C::sourcebook, kOtherBook},
    {C::cost, "2,000"},
    {C::cost, "17,100", {}, C::sourcebook, kOtherBook},
    {C::cost, "927,000", {}, C::sourcebook, kOtherBook},
    {C::critical, "burn 2d6"},
    {C::critical, "arc 1d4"},
    {C::critical, "corrode 4d4"},
    {C::critical, "bleed 6d6"},
    {C::critical, "jet 8d6"},
    {C::special, "analog, unwieldy", {}, C::sourcebook, "re:crb|aa"},
    {C::special, "powered (capacity 20-usage 1), reach", {}, C::sourcebook, "re:crb|aa"},
    {C::special, "Analog, trip", {}, C::sourcebook, kCapitalisedRow},
    {C::special, "Powered (capacity 20-usage 2), unwieldy", {}, C::sourcebook, kCapitalisedRow},
    {C::special, "Drain charge", {}, C::sourcebook, kCapitalisedRow, Within::Part},
    {C::special, "reach", {}, {}, {}, Within::Part},
    {C::special, "boost 1d4", {}, {}, {}, Within::Part},
    {C::special, "polarize 1d3", {}, {}, {}, Within::Part},
    {C::special, "powered (capacity 20-usage 1)", {}, {}, {}, Within::Part},
    {C::special, "thrown (20 ft.)", {}, {}, {}, Within::Part},
    {C::special, "integrated (1 slot)", {}, {}, {}, Within::Part},
    {C::special, "integrated (2 slots)", {}, {}, {}, Within::Part},
    {C::special, "professional (dancer)", {}, {}, {}, Within::Part},
    {C::special, "professional (contractor)", {}, {}, {}, Within::Part},
    {C::special, "professional (miner)", {}, {}, {}, Within::Part},
    {C::special, "double (flame)", {}, {}, {}, Within::Part},
    {C::special, "free hands (2)", {}, {}, {}, Within::Part},
};

// Some vocabularies are given twice with the same pattern because the crb rows lie between the aa
// rows and the later books, and one entry takes a single range. The cost pattern accepts "1,420"
// and "270" but rejects "3360", which is valid in crb rows only. Each block must be sorted by name
// both with plain and with case-blind comparison. The limits in rowsPerValue agree with the total,
// since 20 levels of 11 to 18 rows allow 220 to 360, and level 16 with its 18 rows sits at the
// upper limit.
const TableFigures kAdvancedMelee{
    .table = "advMeleeWeapons",
    .rows = 286,
    .cells = C::cells,
    .blocks = {{C::sourcebook,
                {{"aa", 0, 7},
                 {"crb", 8, 78},
                 {"pw", 79, 82},
                 {"arm", 83, 88},
                 {"DS1", 89, 89},
                 {"arm", 90, 146},
                 {"DS4", 147, 150},
                 {"arm", 151, 170},
                 {"DS2", 171, 173},
                 {"arm", 174, 257},
                 {"DS3", 258, 261},
                 {"arm", 262, 285}}}},
    .counts = allCounts(),
    .vocabularies =
        {
            {C::bulk, {"1", "L", "2"}},
            {C::hands, {"onehanded", "twohanded"}},
            {C::type, {"Advanced Melee", "-"}},
            {C::level, {kLevelText}},
            {C::damage, {"re:(?:[1-9]|1\\d|20)d(?:3|4|6|8|10|12|20)"}},
            {C::damageType, matchesOf(kDamageTypeRows)},
            {C::critical, matchesOf(kCriticalRows)},
            {C::sourcepage, {"p.41", "p.45"}, kAa},
            {C::sourcepage, {"p.168"}, kCrb},
            {C::sourcepage, {"p.192"}, kPw},
            {C::sourcepage, {"p.9", "p.10", "p.11", "p.12", "p.44", "p.52", "p.49"}, kArmBlock},
            // crb costs are plain digits; the other books group thousands from 1,000 up.
            {C::cost, {kPlainNumber}, kCrb},
            {C::cost, {"re:[1-9]\\d{0,2}(,\\d{3})+|[1-9]\\d{0,2}"}, kAa},
            {C::cost, {"re:[1-9]\\d{0,2}(,\\d{3})+|[1-9]\\d{0,2}"}, kCapitalisedBlocks},
            // aa and crb write every property in small letters; the others capitalise the first.
            {C::special, {"re:[^A-Z]+"}, kLowerCaseBlocks},
            {C::special, {"re:[A-Z].*"}, kCapitalisedBlocks},
            // crb names capitalise every word; the others only the first.
            {C::name, {"re:[A-Z][a-z]*(?: [A-Z][a-z]*)*(?: - [A-Z][a-z]*(?: [A-Z][a-z]*)*)?"}, kCrb},
            {C::name, {"re:[A-Z][a-z]*(?: [a-z]+)*(?: - [a-z]+(?: [a-z]+)*)?"}, kAa},
            {C::name, {"re:[A-Z][a-z]*(?: [a-z]+)*(?: - [a-z]+(?: [a-z]+)*)?"}, kCapitalisedBlocks},
        },
    .distinct = {{C::name, 286}, {C::critical, 56}, {C::damage, 67}, {C::special, 99}},
    .lengths = {{C::name, 6, 34}, {C::special, 6, 69}},
    .numbers = {{C::cost, 95, 927000}},
    .ascending = {{C::name, kAa},
                  {C::name, kCrb},
                  {C::name, kPw},
                  {C::name, kArmBlock},
                  {C::name, kAa, Collation::CaseBlind},
                  {C::name, kCrb, Collation::CaseBlind},
                  {C::name, kPw, Collation::CaseBlind},
                  {C::name, kArmBlock, Collation::CaseBlind}},
    .samples = {{9,
                 {"Cryopike - Tactical", "2", "-", "-", "3360", "-", "1d8", "c", "5", "-", "crb", "p.168",
                  "powered (capacity 40-usage 2), reach", "-", "-", "twohanded"}},
                {131,
                 {"Hook sword", "L", "-", "-", "1,420", "-", "1d8", "S", "3", "-", "arm", "p.11", "Analog, trip",
                  "Advanced Melee", "-", "onehanded"}}},
    .pinned = {{4, C::critical, "Recharge 2"},
               {5, C::critical, "Recharge 2"},
               {6, C::critical, "Recharge 4"},
               {7, C::critical, "Recharge 4"},
               {34, C::name, "Longsword"},
               {35, C::name, "Longsword - Dimensional Slice"},
               {122, C::name, "Frost maul - iceberg"},
               {188, C::name, "Pyrod - luminous"},
               {189, C::name, "Pyrod - torch"},
               {190, C::name, "Pyrod beacon"}},
    .occurs = {{C::damage, "re:1d\\d+"},
               {C::damage, "re:20d\\d+"},
               {C::damage, "re:\\d+d3"},
               {C::damage, "re:\\d+d4"},
               {C::damage, "re:\\d+d6"},
               {C::damage, "re:\\d+d8"},
               {C::damage, "re:\\d+d10"},
               {C::damage, "re:\\d+d12"},
               {C::damage, "re:\\d+d20"},
               // A property list runs from one property to six.
               {C::special, "re:[^,]+"},
               {C::special, "re:[^,]+(, [^,]+){5}"},
               {C::special, property("thrown", " \\(20 ft\\.\\)")},
               {C::special, property("thrown", " \\(30 ft\\.\\)")},
               {C::special, property("thrown", " \\(50 ft\\.\\)")},
               {C::special, property("thrown", " \\(80 ft\\.\\)")}},
    .quoted = kQuoted,
    .exactlyWhere = {{C::type, "-", C::sourcebook, "re:aa|crb"},
                     {C::damageType, "-", C::sourcebook, "pw"},
                     {C::damageType, "re:[a-z]+(?: & [a-z]+)?", C::sourcebook, "crb"}},
    // Every level from 1 to 20 has 11 to 18 rows.
    .rowsPerValue = {{C::level, levelTexts(), 11, 18}},
    // "1d6", "1d4" and "1d8" are the three most frequent damage values.
    .mostFrequent = {{C::damage, {"1d6", "1d4", "1d8"}}},
    .rules = {{"special properties", propertyListBreaches}, {"the misspelt magnetic model", siblingBreaches}},
};

TEST(AdvancedMeleeTable, MeetsItsFigures) {
    EXPECT_THAT(check(advMeleeWeaponsTable(), kAdvancedMelee), testing::IsEmpty());
}

// Between them the powered weapons use every capacity and every usage their property allows.
TEST(AdvancedMeleeTable, PoweredWeaponsUseEveryCapacityAndUsage) {
    const ItemTable table = advMeleeWeaponsTable();
    for (const char* capacity : {"10", "20", "40", "80", "100"}) {
        // Capacity and usage are tested separately, so not every pair has to occur: "powered
        // (capacity 20-usage 1), reach" satisfies capacity 20 here and usage 1 in the next loop.
        // This complements propertyListBreaches, which rejects values outside the two lists but
        // wouldn't notice one that had fallen out of use. The value streamed after the assertion
        // tells which one is missing.
        EXPECT_GT(countMatching(table, C::special,
                                property("powered", std::string(" \\(capacity ") + capacity + "-usage \\d+\\)")),
                  0U)
            << capacity;
    }
    for (const char* usage : {"1", "2", "4", "5", "8", "10", "20"}) {
        // The text on both sides keeps short numbers from matching longer ones: with "-usage "
        // before it and the closing bracket after it, "1" doesn't match a usage of 10. The first
        // piece is made a std::string because two character pointers can't be joined with a plus
        // sign.
        EXPECT_GT(countMatching(table, C::special,
                                property("powered", std::string(" \\(capacity \\d+-usage ") + usage + "\\)")),
                  0U)
            << usage;
    }
}

}  // namespace
}  // namespace quellarion::catalogue
