#pragma once

// The expected figures of a catalogue table, written as data, and the one engine that
// checks a table against them. Every table's conformance test is a list of figures.

#include "catalogue/item_table.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quellarion::conformance {

using catalogue::ItemRow;
using catalogue::ItemTable;

// Rows first..last, both included. The default covers the whole table.
struct Rows {
    std::size_t first = 0;
    std::size_t last = static_cast<std::size_t>(-1);
};

// A cell matcher: an exact text, or (with a leading "re:") an ECMAScript regular
// expression that must match the whole cell. "re:\\d+d\\d+" matches "1d8".
using Match = std::string;

// The column's consecutive runs of equal cells, exactly these from row 0 to the last row.
struct Run {
    std::string value;
    std::size_t first;
    std::size_t last;
};
struct Blocks {
    std::size_t column;
    std::vector<Run> runs;
};

// How many cells of a column match, within an optional row range.
struct Count {
    std::size_t column;
    Match match;
    std::size_t count;
    Rows rows{};
};

// Every cell of the column (within the rows) matches one of these.
struct Vocabulary {
    std::size_t column;
    std::vector<Match> allowed;
    Rows rows{};
};

// The number of different texts in a column.
struct Distinct {
    std::size_t column;
    std::size_t count;
    Rows rows{};
};

// Cell lengths lie in [min, max] and both ends occur.
struct Lengths {
    std::size_t column;
    std::size_t min;
    std::size_t max;
    Rows rows{};
};

// The numbers of the cells that are numbers (digits, thousands commas allowed) lie in
// [min, max] and both ends occur. Cells that are not numbers are passed over.
struct Numbers {
    std::size_t column;
    long long min;
    long long max;
    Rows rows{};
};

// Names ascend inside the rows; `departures` lists each row i whose pair (i, i + 1) stands
// in reverse order instead, and exactly those pairs may.
enum class Collation { CharacterCode, CaseBlind };
struct Ascending {
    std::size_t column;
    Rows rows;
    Collation collation = Collation::CharacterCode;
    std::vector<std::size_t> departures{};
};

// A whole row, cell for cell.
struct Sample {
    std::size_t row;
    std::vector<std::string> cells;
};

// One cell.
struct Pinned {
    std::size_t row;
    std::size_t column;
    std::string text;
};

// Some cell of the column matches.
struct Occurs {
    std::size_t column;
    Match match;
};

// A value quoted for the column stands in it as written, in some row of the kind named: within
// the rows and, when `kindColumn` is set, where that column matches `kind` ("re:(?!crb$).*" for
// rows outside crb). A whole cell by default; `Within::Part` finds it inside a cell, as one
// property of a list or one part of an effect.
enum class Within { Cell, Part };
struct Quoted {
    std::size_t column;
    std::string text;
    Rows rows{};
    std::optional<std::size_t> kindColumn{};
    Match kind{};
    Within within = Within::Cell;
};

// The books a quoted value is given for: the core rulebook's rows, or those of every other book.
inline const Match kCrbBook = "crb";
inline const Match kOtherBook = "re:(?!crb$).*";
// A quoted value that stands inside a cell (one property of a list, one part of a name).
inline Quoted quotedPart(std::size_t column, std::string text, Rows rows = {}) {
    return {column, std::move(text), rows, {}, {}, Within::Part};
}

// Column `a` matches `matchA` in exactly the rows where column `b` matches `matchB`.
struct ExactlyWhere {
    std::size_t a;
    Match matchA;
    std::size_t b;
    Match matchB;
};

// The rows whose column matches, exactly these and in this order: the cards a level (or a
// type) gives.
struct RowsWhere {
    std::size_t column;
    Match match;
    std::vector<std::size_t> rows;
};

// Each of the values occurs in the column between min and max times: how many cards each
// level gives, when a table states a spread rather than each count. With `bothEnds`, some
// value stands in exactly min rows and some in exactly max.
struct RowsPerValue {
    std::size_t column;
    std::vector<std::string> values;
    std::size_t min;
    std::size_t max;
    bool bothEnds = true;
};

// The column's most frequent values, most frequent first: each occurs at least as often as
// the next, and every other value of the column fewer times than the last of them.
struct MostFrequent {
    std::size_t column;
    std::vector<std::string> values;
};

// Cell forms many tables share: a level, digits alone, digits without a leading zero, digits
// grouped by thousands with commas (with or without a leading zero), and a page.
inline const Match kLevelText = "re:[1-9]|1\\d|20";
inline const Match kDigits = "re:\\d+";
inline const Match kPlainNumber = "re:[1-9]\\d*";
inline const Match kGroupedNumber = "re:\\d{1,3}(,\\d{3})*";
inline const Match kGroupedCost = "re:[1-9]\\d{0,2}(,\\d{3})*";
inline const Match kPageText = "re:p\\.[1-9]\\d*";

// The level texts "1" to "20".
std::vector<std::string> levelTexts();

// Anything the forms above cannot say: a description and a check that returns the rows
// (or other details) that break it, empty when it holds.
struct Rule {
    std::string description;
    std::function<std::vector<std::string>(const ItemTable&)> breaches;
};

struct TableFigures {
    std::string table;
    std::optional<std::size_t> rows{};
    std::optional<std::size_t> cells{};
    std::vector<Blocks> blocks{};
    std::vector<Count> counts{};
    std::vector<Vocabulary> vocabularies{};
    std::vector<Distinct> distinct{};
    std::vector<Lengths> lengths{};
    std::vector<Numbers> numbers{};
    std::vector<Ascending> ascending{};
    std::vector<Sample> samples{};
    std::vector<Pinned> pinned{};
    std::vector<Occurs> occurs{};
    std::vector<Quoted> quoted{};
    std::vector<ExactlyWhere> exactlyWhere{};
    std::vector<RowsWhere> rowsWhere{};
    std::vector<RowsPerValue> rowsPerValue{};
    std::vector<MostFrequent> mostFrequent{};
    std::vector<Rule> rules{};
};

// Every figure that the table breaks, one readable line each; empty when all hold.
std::vector<std::string> check(const ItemTable& table, const TableFigures& figures);

// ---- Helpers for rules and tests: reading cells, building figures, naming breaches ----

bool matches(const std::string& cell, const Match& match);
std::size_t countMatching(const ItemTable& table, std::size_t column, const Match& match, Rows rows = {});
// The rows of several tables end to end, for figures stated over a family of tables.
ItemTable concatenate(const std::vector<ItemTable>& tables);
// Two lists of figures end to end, for a table's own figures and ones built for it.
template <typename T>
std::vector<T> join(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A count for each value of the column: how many rows hold it.
inline std::vector<Count> countsOf(std::size_t column, const std::vector<std::pair<Match, std::size_t>>& values) {
    std::vector<Count> counts;
    for (const auto& [match, n] : values) {
        counts.push_back({column, match, n});
    }
    return counts;
}

// A count of "-" in all `rows` rows of each column: the columns a table leaves empty.
inline std::vector<Count> placeholders(const std::vector<std::size_t>& columns, std::size_t rows) {
    std::vector<Count> counts;
    for (const std::size_t column : columns) {
        counts.push_back({column, "-", rows});
    }
    return counts;
}

// Whether the row lies within the rows.
inline bool inRows(std::size_t row, Rows rows) { return row >= rows.first && row <= rows.last; }

// How a rule names a row that breaks it, alone ("row 7") or with its cell ("row 7: \"1d8\"").
inline std::string rowText(std::size_t row) { return "row " + std::to_string(row); }
inline std::string rowText(std::size_t row, std::string_view cell) {
    return rowText(row) + ": \"" + std::string(cell) + "\"";
}

// The text in small letters.
inline std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The number a cell writes in digits (thousands commas allowed); none for any other text.
inline std::optional<long long> numberOf(std::string_view cell) {
    if (cell.empty() || cell.front() == ',' || cell.back() == ',') {
        return std::nullopt;
    }
    long long value = 0;
    bool digit = false;
    for (const char c : cell) {
        if (c == ',') {
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        digit = true;
    }
    return digit ? std::optional<long long>(value) : std::nullopt;
}

// The number's digits grouped by thousands with commas: 1500 is "1,500".
inline std::string groupedByThousands(long long number) {
    std::string digits = std::to_string(number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

}  // namespace quellarion::conformance
