/*
 * Keeps the expected contents of the sniper and special weapons tables as data and has check
 * compare the built tables with them. Rules that patterns and counts cannot express are functions
 * that take a table and return one text per breach; the sniper figures carry two of them in their
 * rules. Later tests look at property lists across three tables and feed altered rows to the
 * sniper rule to show that it reports them. Ranges, pinned cells and altered rows go by row
 * number, so they must move with the table.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "conformance.h"
#include "table_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace quellarion::catalogue {
namespace {

using namespace conformance;
using C = WeaponRow;

constexpr Rows kSniperPw{0, 3};
constexpr Rows kSniperAa{4, 8};
// The pw and aa rows share their written forms: grouped costs, capitalised units and distances
// without " ft.". They keep separate ranges as well, since names start a new ascending run at row
// 4 and damage type "P" belongs to the pw rows only.
constexpr Rows kSniperPwAndAa{0, 8};
constexpr Rows kSniperCrb{9, 13};
constexpr Rows kSniperArm{14, 48};

constexpr Rows kSpecialCrb{0, 2};
constexpr Rows kSpecialDs4{3, 6};
constexpr Rows kSpecialArm{7, 12};
// Overlaps kSpecialDs4 and kSpecialArm on purpose: the ten rows share one cost form, one name form
// and one run of names. That run has a drop, "Shuriken - microserrated (10)" at row 8 followed by
// "Shuriken - dynamo (10)" at row 9, and the 8 in the ascending entry goes with it.
constexpr Rows kSpecialArmStretch{3, 12};  // the DS4 bows, then the arm throwing stars

// The crb names capitalise every word and every hyphen-joined part, "-" and "(10)" aside; the
// others capitalise only their first letter.
const std::string kCrbWord = R"(([A-Z][a-z]*(-[A-Z][a-z]*)*|-|\(10\)))";
// Treats the lone hyphen as a word, so "Shirren-Eye Rifle - Tactical" reads as four:
// "Shirren-Eye", "Rifle", "-" and "Tactical". A small letter after a space or an inner hyphen
// fails.
const Match kCrbName = "re:" + kCrbWord + "( " + kCrbWord + ")*";
// After the first letter anything but a capital may follow, which lets digits, hyphens and
// brackets through, as in "Shuriken - grooved (10)".
const Match kFirstCapitalOnly = "re:[A-Z][^A-Z]*";

// The kinds of row a quoted value is quoted for.

// ---- sniper weapons ----

// Exactly one sniper property per row, at one of the known distances, written as its block writes
// it: a bare number in the pw and aa rows, " ft." in the crb rows, and " ft." with the thousands
// grouped in the arm rows.
std::vector<std::string> sniperFormBreaches(const ItemTable& table) {
    static const std::set<long> distances = {250, 500, 600, 650, 750, 800, 1000, 1250, 1500};
    // Group 1 is the whole number, group 3 the last comma group and group 4 the " ft." ending.
    // "1,000 ft." gives "1,000", ",000" and " ft."; "1500" gives "1500" with groups 3 and 4
    // unmatched. Either case of the first letter is accepted, since propertyCase is the rule for
    // capitals.
    static const std::regex sniper(R"([Ss]niper \(((\d+)(,\d{3})*)( ft\.)?\))");
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        std::size_t found = 0;
        bool ok = true;
        for (const std::string& p : propertiesOf(table[r][C::special])) {
            if (propertyName(p) != "sniper") {
                continue;
            }
            // Counted before the form is tested, so a malformed sniper property still counts as
            // present, and a second one in the same row makes the row a breach.
            ++found;
            std::smatch m;
            if (!std::regex_match(p, m, sniper)) {
                ok = false;
                // Without a match the groups are empty, and std::stol would throw on the empty
                // text below.
                continue;
            }
            std::string digits = m[1].str();
            // std::stol stops at the first character that is not a digit, so "1,000" would read as
            // 1 if the comma stayed.
            std::erase(digits, ',');
            const long distance = std::stol(digits);
            const bool feet = m[4].matched;
            const bool commas = m[3].matched;
            // Each step keeps the earlier result in the condition, so a later correct property
            // cannot clear a fault already found in the row.
            ok = ok && distances.contains(distance);
            if (inRows(r, kSniperPwAndAa)) {
                ok = ok && !feet && !commas;
            } else if (inRows(r, kSniperCrb)) {
                ok = ok && feet && !commas;
            } else {
                // Comparing with the regrouped number, and not just asking for a comma, lets "750"
                // through in an arm row and still turns down "1500".
                ok = ok && feet && m[1].str() == groupedByThousands(distance);
            }
        }
        // A row is reported once however many of its conditions fail, with the full property list
        // as the text.
        if (found != 1 || !ok) {
            out.push_back(rowText(r, table[r][C::special]));
        }
    }
    return out;
}

// Capacity counts run from 1 to 100, and the charge counts from 10 to 100; all ends are held.
std::vector<std::string> sniperCapacityCountBreaches(const ItemTable& table) {
    std::set<int> counts;
    std::set<int> chargeCounts;
    std::vector<std::string> out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string cell(table[r][C::capacity]);
        // Reads the leading digits and stops at the space, so "100 charges" gives 100. A cell that
        // does not begin with a number makes std::stoi throw, so this rule cannot serve the
        // special weapons, whose capacities read "drawn".
        const int count = std::stoi(cell);
        const bool charges = cell.ends_with(" charges");
        (charges ? chargeCounts : counts).insert(count);
        // The lower limit depends on the unit: "9 charges" is a breach, "9 Rounds" is not. The
        // upper limit of 100 is shared.
        if (count < (charges ? 10 : 1) || count > 100) {
            out.push_back(rowText(r, cell));
        }
    }
    // Merging comes after the loop and before the test of the ends, so that counts speaks for the
    // whole column while chargeCounts still holds the charges alone.
    counts.insert(chargeCounts.begin(), chargeCounts.end());
    if (!counts.contains(1) || !counts.contains(100) || !chargeCounts.contains(10) || !chargeCounts.contains(100)) {
        // Concerns the column and no single row, so the text carries no row number.
        out.emplace_back("the counts do not reach their ends");
    }
    return out;
}

// Used twice in kSniperWeapons, as the vocabulary of allowed ranges and through sniperHeldValues
// as the values that must occur; together they fix the set exactly. It must stay above
// kSniperWeapons, whose initialisation reads it.
const std::vector<Match> kSniperRanges = {"40", "50", "60", "70", "80", "90", "100", "120", "140", "150", "160"};

// Every range of the list is held, every die size, and dice from one die to thirteen.
std::vector<Occurs> sniperHeldValues() {
    // The damage vocabulary allows 1 to 13 dice; these two entries ask that both ends are really
    // used, so the limits cannot be wider than the table.
    std::vector<Occurs> out = {{C::damage, "re:1d\\d+"}, {C::damage, "re:13d\\d+"}};
    for (const char* die : {"4", "6", "8", "10", "12"}) {
        out.push_back({C::damage, "re:\\d+d" + std::string(die)});
    }
    for (const Match& range : kSniperRanges) {
        out.push_back({C::range, range});
    }
    return out;
}

// The values quoted as examples of the columns, each in the kind of row it is quoted for; the
// sample rows and the irregular values are pinned at their rows instead.
const std::vector<Quoted> kSniperQuotedValues = {
    {C::name, "Coil rifle - precision", {}, C::sourcebook, kOtherBook},
    {C::capacity, "2 Mini-rockets", {}, C::sourcebook, kOtherBook},
    {C::special, "Analog, sniper (1000), unwieldy", {}, C::sourcebook, "pw"},
    {C::special, "Sniper (500), unwieldy", {}, C::sourcebook, "aa"},
    {C::special, "analog, sniper (1000 ft.), unwieldy", {}, C::sourcebook, kCrbBook},
    {C::special, "Breakdown, sniper (1,000 ft.), unwieldy", {}, C::sourcebook, "arm"},
    {C::special, "Sniper (750 ft.)", {}, C::sourcebook, "arm"},
    {C::special, "sniper (1,000 ft.)", {}, {}, {}, Within::Part},
};

// Patterns fit the whole cell: "\\d+ round" counts 1 row and "\\d+ rounds" another 4. A value
// counted for the table and again for a range with the same figure occurs nowhere else, as with
// the four Gamma rifles in rows 28 to 31 and the five "1 Rounds" cells in the arm rows. Where the
// figures differ the ranges share the total: "Projectile" is 19, from 4 pw and 15 arm rows.
const TableFigures kSniperWeapons{
    .table = "sniperWeapons",
    .rows = 49,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"pw", 0, 3}, {"aa", 4, 8}, {"crb", 9, 13}, {"arm", 14, 48}}}},
    .counts =
        {
            {C::name, "re:.+ - .+", 49},
            {C::name, "re:Gamma rifle - .*", 4},
            {C::name, "re:Gamma rifle - .*", 4, {28, 31}},
            {C::bulk, "2", 29},
            {C::bulk, "1", 20},
            {C::capacity, "re:\\d+ charges", 19},
            {C::capacity, "re:\\d+ Rounds", 14},
            {C::capacity, "re:\\d+ Mini-rockets", 5},
            {C::capacity, "re:\\d+ rounds", 4},
            {C::capacity, "re:\\d+ Nanites", 3},
            {C::capacity, "re:\\d+ Darts", 3},
            {C::capacity, "re:\\d+ round", 1},
            {C::capacity, "1 Rounds", 5},
            {C::capacity, "1 Rounds", 5, kSniperArm},
            {C::capacity, "1 Darts", 3},
            {C::category, "-", 10},
            {C::category, "Projectile", 19},
            {C::category, "Projectile", 4, kSniperPw},
            {C::category, "Projectile", 15, kSniperArm},
            {C::category, "Plasma", 6},
            {C::category, "Uncategorized", 6},
            {C::category, "Flame", 4},
            {C::category, "Laser", 4},
            {C::critical, "-", 26},
            {C::critical, "severe wound", 5},
            {C::critical, "re:bleed \\d+d\\d+", 4},
            {C::critical, "re:burn \\d+d\\d+", 4},
            {C::critical, "irradiate", 4},
            {C::critical, "injection dc +2", 3},
            {C::critical, "wound", 3},
            {C::damageType, "P", 4, kSniperPw},
            {C::damageType, "-", 45},
            {C::range, "80", 14},
            {C::range, "70", 11},
            {C::sourcepage, "p.193", 4},
            {C::sourcepage, "p.99", 5},
            {C::sourcepage, "p.168", 5},
            {C::sourcepage, "p.24", 29},
            {C::sourcepage, "p.25", 6},
            {C::type, "Sniper", 39},
            {C::type, "-", 10},
            {C::usage, "1", 27},
            {C::usage, "8", 5},
            {C::usage, "4", 4},
            {C::usage, "5", 4},
            {C::usage, "10", 4},
            {C::usage, "2", 3},
            {C::usage, "3", 2},
            {C::hands, "twohanded", 49},
        },
    .vocabularies =
        {
            // Unit words are small in the crb rows, which write the singular after a count of one;
            // elsewhere they are capitalised and stay plural. "charges" is small everywhere.
            {C::capacity, {"re:\\d+ charges", "1 round", "re:([2-9]|[1-9]\\d+) rounds"}, kSniperCrb},
            {C::capacity, {"re:\\d+ charges", "re:\\d+ (Rounds|Mini-rockets|Nanites|Darts)"}, kSniperPwAndAa},
            {C::capacity, {"re:\\d+ charges", "re:\\d+ (Rounds|Mini-rockets|Nanites|Darts)"}, kSniperArm},
            // Plain digits in the crb rows; elsewhere a comma groups the thousands from 1,000 up.
            {C::cost, {kPlainNumber}, kSniperCrb},
            {C::cost, {kGroupedCost}, kSniperPwAndAa},
            {C::cost, {kGroupedCost}, kSniperArm},
            {C::critical,
             {"-", "severe wound", "re:(bleed|burn) \\d+d\\d+", "irradiate", "injection dc +2", "wound"}},
            {C::damage, {"re:([1-9]|1[0-3])d(4|6|8|10|12)", "-"}},
            {C::level, {kLevelText}},
            {C::range, kSniperRanges},
            {C::name, {kCrbName}, kSniperCrb},
            {C::name, {kFirstCapitalOnly}, kSniperPwAndAa},
            {C::name, {kFirstCapitalOnly}, kSniperArm},
        },
    .distinct = {{C::name, 49}, {C::cost, 49}},
    .lengths = {{C::name, 18, 34}},
    .numbers = {{C::cost, 350, 980000}},
    .ascending = {{C::name, kSniperPw}, {C::name, kSniperAa}, {C::name, kSniperCrb}, {C::name, kSniperArm}},
    .samples =
        {
            {7,
             {"Diasporan rifle - tactical", "1", "10 charges", "-", "350", "-", "1d8", "-", "1", "70", "aa", "p.99",
              "Sniper (250), unwieldy", "-", "1", "twohanded"}},
            {12,
             {"Shirren-Eye Rifle - Tactical", "1", "1 round", "-", "755", "-", "1d10", "-", "2", "70", "crb", "p.168",
              "analog, sniper (250 ft.), unwieldy", "-", "1", "twohanded"}},
            {47,
             {"Wraith-sting rifle - wasp", "1", "1 Darts", "Uncategorized", "2,980", "injection dc +2", "-", "-", "5",
              "60", "arm", "p.25", "Injection, sniper (500 ft.), subtle, unwieldy", "Sniper", "1", "twohanded"}},
        },
    .pinned =
        {
            {30, C::name, "Gamma rifle - synchrotron"},
            {31, C::name, "Gamma rifle - terestrial"},
        },
    .occurs = sniperHeldValues(),
    .quoted = kSniperQuotedValues,
    .exactlyWhere =
        {
            {C::category, "-", C::sourcebook, "re:aa|crb"},
            {C::type, "-", C::sourcebook, "re:aa|crb"},
            {C::damageType, "P", C::sourcebook, "pw"},
            {C::damage, "-", C::capacity, "1 Darts"},
        },
    // Every level from 1 to 20 holds 2 to 4 rows.
    .rowsPerValue = {{C::level, levelTexts(), 2, 4}},
    .rules =
        {
            {"sniper property", sniperFormBreaches},
            propertyCase(C::special, kSniperCrb, 4),
            propertyCounts(C::special,
                           {{"sniper", 49}, {"unwieldy", 44}, {"analog", 9}, {"guided", 6}, {"breakdown", 5},
                            {"indirect", 5}, {"penetrating", 4}, {"radioactive", 4}, {"injection", 3}, {"subtle", 3}},
                           {}),
            weaponPages({{"pw", "p.193"}, {"aa", "p.99"}, {"crb", "p.168"}},
                        {{"Projectile", "p.24"}, {"Plasma", "p.24"}, {"Flame", "p.24"}, {"Laser", "p.24"},
                         {"Uncategorized", "p.25"}}),
            {"capacity counts", sniperCapacityCountBreaches},
            blanksOnlyBetweenWords(),
        },
};

// ---- special weapons ----

const TableFigures kSpecialWeapons{
    .table = "specialWeapons",
    .rows = 13,
    .cells = C::cells,
    .blocks = {{C::sourcebook, {{"crb", 0, 2}, {"DS4", 3, 6}, {"arm", 7, 12}}}},
    .counts =
        {
            {C::name, "re:.*\\(10\\)", 7},
            {C::critical, "-", 6},
            {C::critical, "re:bleed( \\d+d\\d+)?", 3},
            {C::critical, "re:bleed \\d+d\\d+", 2},
            {C::critical, "re:blind \\d+d\\d+", 1},
            {C::critical, "re:confuse \\d+d\\d+", 1},
            {C::critical, "injection dc +2", 1},
            {C::damageType, "-", 13},
            {C::level, "1", 2},
            {C::level, "2", 1},
            {C::level, "4", 2},
            {C::level, "7", 1},
            {C::level, "8", 1},
            {C::level, "10", 1},
            {C::level, "12", 1},
            {C::level, "13", 1},
            {C::level, "16", 2},
            {C::level, "19", 1},
            {C::range, "10", 2},
            {C::range, "20", 5},
            {C::range, "40", 1},
            {C::range, "60", 1},
            {C::range, "120", 4},
            {C::sourcepage, "p.168", 3, kSpecialCrb},
            {C::sourcepage, "p.44", 4, kSpecialDs4},
            {C::sourcepage, "p.25", 6, kSpecialArm},
            {C::type, "Special", 10},
            {C::usage, "-", 8},
            {C::hands, "twohanded", 9},
        },
    .vocabularies =
        {
            {C::cost, {kPlainNumber}, kSpecialCrb},
            {C::cost, {kGroupedCost}, kSpecialArmStretch},
            {C::critical,
             {"-", "re:bleed( \\d+d\\d+)?", "re:(blind|confuse) \\d+d\\d+", "injection dc +2", "- 12d6"}},
            {C::damage, {"re:([1-9]|1[0-2])d(4|6|8|10)", "-"}},
            {C::name, {kCrbName}, kSpecialCrb},
            {C::name, {kFirstCapitalOnly}, kSpecialArmStretch},
        },
    .distinct = {{C::name, 13}, {C::cost, 13}},
    .lengths = {{C::name, 3, 29}},
    .numbers = {{C::cost, 85, 150000}},
    .ascending = {{C::name, kSpecialCrb}, {C::name, kSpecialArmStretch, Collation::CharacterCode, {8}}},
    .samples =
        {
            {0,
             {"Bow", "1", "drawn", "-", "255", "-", "1d6", "-", "1", "60", "crb", "p.168", "quick reload", "-", "1",
              "twohanded"}},
            {6,
             {"Battlebow - tactical", "1", "Drawn", "Uncategorized", "1,900", "-", "1d8", "-", "4", "120", "DS4",
              "p.44", "Analog, archaic, quick reload", "Special", "1", "twohanded"}},
            {7,
             {"Shuriken - grooved (10)", "L", "Drawn -", "Uncategorized", "370", "injection dc +2", "1d8", "-", "4",
              "20", "arm", "p.25", "Injection, quick reload, thrown", "Special", "-", "onehanded"}},
        },
    .pinned =
        {
            {2, C::special, "damage none"},
            {8, C::name, "Shuriken - microserrated (10)"},
            {9, C::name, "Shuriken - dynamo (10)"},
            {8, C::critical, "bleed"},
            {9, C::critical, "- 12d6"},
            {9, C::damage, "12d6"},
        },
    .occurs = {{C::damage, "re:1d\\d+"}, {C::damage, "re:12d\\d+"}},
    // The quoted examples; the capacities' three forms are fixed row by row below.
    .quoted =
        {
            {C::cost, "750"},
            {C::special, "quick reload, thrown", {}, C::sourcebook, kCrbBook},
            {C::special, "Quick reload, thrown", {}, C::sourcebook, kOtherBook},
        },
    .exactlyWhere =
        {
            {C::damage, "-", C::special, "damage none"},
            {C::category, "-", C::sourcebook, "crb"},
            {C::type, "-", C::sourcebook, "crb"},
        },
    .rowsWhere =
        {
            {C::bulk, "1", {0, 2, 3, 4, 5, 6}},
            {C::bulk, "L", {7, 8, 9, 10, 11, 12}},
            {C::bulk, "-", {1}},
            {C::capacity, "drawn", {0, 1, 2}},
            {C::capacity, "Drawn", {3, 4, 5, 6, 11, 12}},
            {C::capacity, "Drawn -", {7, 8, 9, 10}},
            {C::category, "Uncategorized", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
            {C::damage, "-", {2}},
            {C::usage, "1", {0, 3, 4, 5, 6}},
            {C::hands, "onehanded", {1, 2, 7, 8}},
            // The names ending in "(10)", and those with a model part.
            {C::name, "re:.* \\(10\\)", {1, 7, 8, 9, 10, 11, 12}},
            {C::name, "re:.+ - .+", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        },
    .rules =
        {
            propertyCase(C::special, kSpecialCrb, 4),
            propertyCounts(C::special,
                           {{"quick reload", 12}, {"thrown", 7}, {"analog", 4}, {"archaic", 4}, {"injection", 1},
                            {"recall", 1}},
                           {"damage none"}),
            blanksOnlyBetweenWords(),
        },
};

TEST(SniperAndSpecialWeaponTables, MeetTheirFigures) {
    EXPECT_THAT(check(sniperWeaponsTable(), kSniperWeapons), testing::IsEmpty());
    // With only 13 rows, these figures list the very rows that hold a value where the sniper
    // figures count them. The lists for bulk cover the table, 6 + 6 + 1, as do those for capacity,
    // 3 + 6 + 4. "damage none" at row 2 is set apart from the property counts, which leaves "quick
    // reload" on the other 12 rows.
    EXPECT_THAT(check(specialWeaponsTable(), kSpecialWeapons), testing::IsEmpty());
}

// Over the heavy, sniper and special weapons a property list holds one to four properties, and
// both ends occur; each table's own rule keeps its lists within four.
TEST(SniperAndSpecialWeaponTables, PropertyListsOfTheThreeTablesReachFromOneToFour) {
    std::set<std::size_t> sizes;
    for (const ItemRow& row : concatenate({heavyWeaponsTable(), sniperWeaponsTable(), specialWeaponsTable()})) {
        // A cell of "-" stands for no properties and is left out, so it cannot pass for a list of
        // one.
        if (row[C::special] != "-") {
            sizes.insert(propertiesOf(row[C::special]).size());
        }
    }
    // Must stop the test here, because dereferencing begin or rbegin of an empty set is undefined.
    ASSERT_FALSE(sizes.empty());
    // A std::set is ordered, so its first element is the shortest list length and its last the
    // longest. Lengths of two and three are not asked for.
    EXPECT_EQ(*sizes.begin(), 1U);
    EXPECT_EQ(*sizes.rbegin(), 4U);
}

// The sniper rule tells a distance written in another block's form from the right one.
TEST(SniperAndSpecialWeaponTables, SniperRuleCatchesAForeignForm) {
    ItemTable table = sniperWeaponsTable();
    // 600 is a known distance, so the " ft." is the only thing wrong. The rows below likewise
    // break one condition each, which shows that every condition works by itself.
    table[0][C::special] = "Analog, sniper (600 ft.), unwieldy";        // pw row written like a crb row
    table[10][C::special] = "analog, sniper (1,000 ft.), unwieldy";     // crb row grouping its thousands
    table[20][C::special] = "Penetrating, sniper (1500 ft.), unwieldy";  // arm row without the comma
    // Nothing here reaches the pattern; the row is reported because found stays at 0.
    table[21][C::special] = "Penetrating, unwieldy";                    // no sniper property
    // The form is right for an arm row, since 900 needs no comma, so only the lookup among the
    // distances can fail.
    table[22][C::special] = "Sniper (900 ft.), unwieldy";               // a distance no weapon has
    // ElementsAre asks for exactly these five texts in this order, so the test also fails if one
    // of the 44 unaltered rows is reported. The colon closes the row number, which keeps "row 2"
    // from standing for "row 20".
    EXPECT_THAT(sniperFormBreaches(table),
                testing::ElementsAre(testing::StartsWith("row 0:"), testing::StartsWith("row 10:"),
                                     testing::StartsWith("row 20:"), testing::StartsWith("row 21:"),
                                     testing::StartsWith("row 22:")));
}

}  // namespace
}  // namespace quellarion::catalogue
