#pragma once

// Rules that several tables of one family share, built on the conformance engine: the
// weapons' special properties and pages, the cell text rules, and the core rows' forms.

#include "catalogue/layouts.h"
#include "conformance.h"

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::conformance {

// ---- Quoted values of the weapon tables, in the book's rows they are given for ----

inline Quoted inCrbRow(std::size_t column, std::string text) {
    return {column, std::move(text), {}, catalogue::WeaponRow::sourcebook, kCrbBook};
}
inline Quoted outsideCrb(std::size_t column, std::string text) {
    return {column, std::move(text), {}, catalogue::WeaponRow::sourcebook, kOtherBook};
}

// ---- The weapons' special properties and pages ----

// The properties of a weapon's special cell, split at ", " (no argument holds ", ").
inline std::vector<std::string> propertiesOf(std::string_view cell) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at = cell.find(", "); at != std::string_view::npos; at = cell.find(", ", start)) {
        out.emplace_back(cell.substr(start, at - start));
        start = at + 2;
    }
    out.emplace_back(cell.substr(start));
    return out;
}

// Any argument after a blank, or none: "boost 1d6", "thrown (20 ft.)", "analog".
inline const std::string kAnyArgument = "(?: [^,]*)?";
// Whether a cell may open with a blank before its first property.
enum class LeadingBlank { Refused, Allowed };

// A special cell whose ", " list holds the property `word` with an argument of the form given
// (a regular expression). Only the first property may carry a capital, as the tables write
// them, and a word is never taken for another that begins or ends the same way.
inline Match property(const std::string& word, const std::string& argument = kAnyArgument,
                      LeadingBlank lead = LeadingBlank::Refused) {
    const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    const std::string first = "[" + std::string(1, upper) + word.substr(0, 1) + "]" + word.substr(1);
    return "re:(?:" + std::string(lead == LeadingBlank::Allowed ? " ?" : "") + first + "|.*, " + word + ")" +
           argument + "(?:, .*)?";
}

// A property without its argument (dice, a number or a text in parentheses) and with a small
// first letter: "Sniper (1,000 ft.)" is "sniper".
std::string propertyName(std::string_view property);
// How many times each property stands in the column, by its name; cells in `skipped` hold
// something other than a property list.
Rule propertyCounts(std::size_t column, std::map<std::string, std::size_t> expected, std::set<std::string> skipped);

// Each property list holds at most `most` properties; the `smallRows` write them all in small
// letters and every other row capitalises the first one only. "-" holds no list.
inline Rule propertyCase(std::size_t column, Rows smallRows, std::size_t most = static_cast<std::size_t>(-1)) {
    return {"letter case of the properties", [=](const ItemTable& table) {
                std::vector<std::string> out;
                for (std::size_t r = 0; r < table.size(); ++r) {
                    const std::vector<std::string> properties =
                        table[r][column] == "-" ? std::vector<std::string>{} : propertiesOf(table[r][column]);
                    bool ok = properties.size() <= most;
                    for (std::size_t k = 0; k < properties.size(); ++k) {
                        const bool capital = std::isupper(static_cast<unsigned char>(properties[k].front())) != 0;
                        ok = ok && capital == (k == 0 && !inRows(r, smallRows));
                    }
                    if (!ok) {
                        out.push_back(rowText(r, table[r][column]));
                    }
                }
                return out;
            }};
}

// Each book's weapon rows stand on its one page, save the arm rows, whose page follows their
// category.
inline Rule weaponPages(std::map<std::string, std::string> bookPage,
                        std::map<std::string, std::string> armCategoryPage) {
    using W = catalogue::WeaponRow;
    return {"page of the book and category", [=](const ItemTable& table) {
                std::vector<std::string> out;
                for (std::size_t r = 0; r < table.size(); ++r) {
                    const ItemRow& row = table[r];
                    const bool arm = row[W::sourcebook] == "arm";
                    const auto& pages = arm ? armCategoryPage : bookPage;
                    const auto page = pages.find(std::string(arm ? row[W::category] : row[W::sourcebook]));
                    if (page == pages.end() || page->second != row[W::sourcepage]) {
                        out.push_back(rowText(r, row[W::sourcepage]));
                    }
                }
                return out;
            }};
}

// ---- Cell text and the core rows ----

// No cell is empty, begins or ends with a blank, or holds two blanks in a row.
Rule blanksOnlyBetweenWords();
// No cell is empty or begins or ends with a blank; two in a row are let be.
Rule noOuterBlanks();
// Printable ASCII with blanks only between words, and "-" in no column but `placeholderColumns`.
Rule cellText(std::vector<std::size_t> placeholderColumns);

// The forms every core row keeps, whatever its table, with any narrower ones a test adds.
inline TableFigures coreRowForms(std::vector<Vocabulary> narrower = {}) {
    using C = catalogue::CoreRow;
    const std::vector<Vocabulary> forms = {{C::name, {"re:(?!-$)[A-Za-z0-9' ()-]+"}},
                                           {C::bulk, {"L", "-", "re:[1-9]\\d*", "varies"}},
                                           {C::cost, {kDigits, kGroupedNumber, "varies"}},
                                           {C::level, {kLevelText}},
                                           {C::sourcebook, {"crb", "arm", "pw", "aa", "DS4", "DS5", "DS6"}}};
    return {.table = "core rows",
            .cells = C::cells,
            .vocabularies = join(forms, narrower),
            .rules = {cellText({C::bulk})}};
}

// The forms of a core row of the tables taken from the crb alone, with the bulk texts allowed.
inline std::vector<Vocabulary> crbCoreRowForms(std::vector<Match> bulk) {
    using C = catalogue::CoreRow;
    return {{C::name, {"re:[A-Za-z0-9'() -]*[A-Za-z0-9)]"}}, {C::bulk, std::move(bulk)}, {C::cost, {kPlainNumber}},
            {C::level, {kLevelText}}, {C::sourcebook, {"crb"}}, {C::sourcepage, {kPageText}}};
}

}  // namespace quellarion::conformance
