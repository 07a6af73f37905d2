/*
 * Compares a table with its stated figures and returns the departures as text, an empty list
 * meaning that it conforms. check() hands one output list through the groups of checks, which
 * append to it and don't stop at a finding, then puts the table's name before each message. Column
 * checks walk the cells through forCells, and matches decides whether a cell fits: a "re:" prefix
 * selects a pattern, other text must be equal. The rule makers near the end return functions that
 * a table's figures carry and checkRelations runs. Compiled patterns are kept between calls.
 */
#include "conformance.h"
#include "table_rules.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <unordered_map>

namespace quellarion::conformance {

namespace {

// Compiles a pattern once and reuses it for later cells. The reference stays valid because entries
// are not erased and a growing std::unordered_map doesn't move its elements. The cache has no
// lock, so calls must not overlap between threads. A malformed pattern throws std::regex_error
// before anything is stored.
const std::regex& compiled(const std::string& pattern) {
    static std::unordered_map<std::string, std::regex> cache;
    auto found = cache.find(pattern);
    if (found == cache.end()) {
        found = cache.emplace(pattern, std::regex(pattern, std::regex::ECMAScript)).first;
    }
    return found->second;
}

// The parts of a message end to end, numbers written in digits.
template <typename... Parts>
std::string says(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// The cell, or an empty text where the row lacks the column (the cell-count check reports it).
std::string_view cellAt(const ItemTable& table, std::size_t row, std::size_t column) {
    // Only the column is tested; the row must exist.
    return column < table[row].size() ? table[row][column] : std::string_view{};
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The end of a range is inclusive and is cut back to the table: ten rows with an open end give 9.
// An empty table gives 0, which is no row of it, so callers need a size test of their own.
std::size_t lastRow(const ItemTable& table, Rows rows) {
    return std::min(rows.last, table.empty() ? 0 : table.size() - 1);
}

// Calls visit(row index, cell) for each row in range that has the column.
template <typename Visit>
void forCells(const ItemTable& table, std::size_t column, Rows rows, Visit visit) {
    if (table.empty()) {
        return;
    }
    for (std::size_t r = rows.first; r <= lastRow(table, rows) && r < table.size(); ++r) {
        // Short rows are passed over, so they add nothing to a count; checkShape reports them if a
        // cell count is stated.
        if (column < table[r].size()) {
            visit(r, std::string(table[r][column]));
        }
    }
}

std::string where(std::size_t column, Rows rows) {
    // The largest std::size_t as last row stands for an open end.
    const bool whole = rows.first == 0 && rows.last == static_cast<std::size_t>(-1);
    return whole ? says("column ", column) : says("column ", column, " rows ", rows.first, "-", rows.last);
}

// How a message names a cell: its row and column, then its text.
std::string cellPlace(std::size_t row, std::size_t column, std::string_view cell) {
    return says("row ", row, " column ", column, ": ", quoted(cell));
}

// The sign of the result gives the order. Names that lowered() makes equal give zero, which
// checkAscending reports.
int compareNames(std::string_view a, std::string_view b, Collation collation) {
    if (collation == Collation::CaseBlind) {
        return lowered(a).compare(lowered(b));
    }
    return a.compare(b);
}

// Whether the values seen so far reached both ends of a stated span, and which end is missing.
struct Ends {
    // A stated span must be tight: values have to stay inside it and also meet both ends, so a
    // span stated too wide is reported as well.
    long long min;
    long long max;
    bool sawMin = false;
    bool sawMax = false;

    // Notes the value and says whether it lies within the span.
    bool admits(long long value) {
        // With min equal to max, one value sets both flags.
        sawMin = sawMin || value == min;
        sawMax = sawMax || value == max;
        return value >= min && value <= max;
    }
    bool reached() const { return sawMin && sawMax; }
    // Of use only while reached() is false. For a span of 1-19 it gives 19 if 1 was seen, and
    // otherwise 1, even when both are missing.
    long long missing() const { return sawMin ? max : min; }
};

// Both counts are optional, and one left unset is not checked. The test of f.cells comes first in
// the loop condition, so it is dereferenced only when it has a value.
void checkShape(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    if (f.rows && table.size() != *f.rows) {
        out.push_back(says("rows: expected ", *f.rows, ", found ", table.size()));
    }
    for (std::size_t r = 0; f.cells && r < table.size(); ++r) {
        if (table[r].size() != *f.cells) {
            out.push_back(says("row ", r, " has ", table[r].size(), " cells"));
        }
    }
}

// Folds the column into runs of equal neighbouring cells and compares them with the stated runs,
// which must therefore cover the column from top to bottom. Cells a, a, b fold into a 0-1 and b
// 2-2.
void checkBlocks(const ItemTable& table, const Blocks& b, std::vector<std::string>& out) {
    std::vector<Run> found;
    forCells(table, b.column, {}, [&](std::size_t r, const std::string& cell) {
        // The rows must be adjacent as well: one that lacks the column was skipped and breaks the
        // run.
        if (!found.empty() && found.back().value == cell && found.back().last + 1 == r) {
            found.back().last = r;
        } else {
            found.push_back({cell, r, r});
        }
    });
    const auto same = [](const Run& x, const Run& y) { return x.value == y.value && x.first == y.first && x.last == y.last; };
    // Given both ends, std::equal also fails when the numbers of runs differ.
    if (!std::equal(found.begin(), found.end(), b.runs.begin(), b.runs.end(), same)) {
        std::string text = says("blocks of column ", b.column, ": found");
        for (const Run& run : found) {
            text += says(" ", quoted(run.value), " ", run.first, "-", run.last, ";");
        }
        out.push_back(text);
    }
}

// Departures are row numbers of the whole table, not offsets into the range.
void checkAscending(const ItemTable& table, const Ascending& a, std::vector<std::string>& out) {
    const std::set<std::size_t> departures(a.departures.begin(), a.departures.end());
    // r is the first row of a pair, so it stops one short of the last row: 0 to 9 for 11 rows.
    for (std::size_t r = a.rows.first; r < lastRow(table, a.rows) && r + 1 < table.size(); ++r) {
        const std::string_view first = cellAt(table, r, a.column);
        const std::string_view second = cellAt(table, r + 1, a.column);
        const int order = compareNames(first, second, a.collation);
        const bool reversed = departures.contains(r);
        // Equal neighbours fail either way. A departure must really be reversed: "Shock Grid 4"
        // then "CShock Grid 5" compares above zero and passes, while a departure that no longer
        // applies is reported.
        if (reversed ? order <= 0 : order >= 0) {
            out.push_back(says("order of column ", a.column, " at rows ", r, "-", r + 1,
                               reversed ? " (a stated departure, expected reversed): " : ": ", quoted(first),
                               " then ", quoted(second)));
        }
    }
}

void checkCounts(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    for (const Count& c : f.counts) {
        const std::size_t n = countMatching(table, c.column, c.match, c.rows);
        if (n != c.count) {
            out.push_back(says("count of ", quoted(c.match), " in ", where(c.column, c.rows), ": expected ", c.count,
                               ", found ", n));
        }
    }
    for (const Vocabulary& v : f.vocabularies) {
        forCells(table, v.column, v.rows, [&](std::size_t r, const std::string& cell) {
            // With no allowed forms listed, std::any_of is false and the cell is refused.
            const bool allowed =
                std::any_of(v.allowed.begin(), v.allowed.end(), [&](const Match& m) { return matches(cell, m); });
            if (!allowed) {
                out.push_back(cellPlace(r, v.column, cell) + " is outside the vocabulary");
            }
        });
    }
    // A count equal to the number of rows states that no value repeats, as with 27 names in 27
    // rows.
    for (const Distinct& d : f.distinct) {
        std::set<std::string> values;
        forCells(table, d.column, d.rows, [&](std::size_t, const std::string& cell) { values.insert(cell); });
        if (values.size() != d.count) {
            out.push_back(says("distinct values in ", where(d.column, d.rows), ": expected ", d.count, ", found ",
                               values.size()));
        }
    }
}

void checkRanges(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    for (const Lengths& l : f.lengths) {
        // Lengths are counted in bytes. A span of 4-22 needs a cell of 4 and one of 22, with none
        // outside.
        Ends ends{static_cast<long long>(l.min), static_cast<long long>(l.max)};
        forCells(table, l.column, l.rows, [&](std::size_t r, const std::string& cell) {
            if (!ends.admits(static_cast<long long>(cell.size()))) {
                out.push_back(says("row ", r, " column ", l.column, ": length ", cell.size(), " of ", quoted(cell),
                                   " outside ", l.min, "-", l.max));
            }
        });
        if (!ends.reached()) {
            out.push_back(says("lengths of ", where(l.column, l.rows), ": no cell of length ", ends.missing()));
        }
    }
    for (const Numbers& n : f.numbers) {
        Ends ends{n.min, n.max};
        forCells(table, n.column, n.rows, [&](std::size_t r, const std::string& cell) {
            // A cell for which numberOf gives no value is passed over, so words and numbers can
            // share a column. If no cell gives one, the ends stay unmet and that is reported.
            const auto value = numberOf(cell);
            if (value && !ends.admits(*value)) {
                out.push_back(cellPlace(r, n.column, cell) + says(" outside ", n.min, "-", n.max));
            }
        });
        if (!ends.reached()) {
            out.push_back(says("numbers of ", where(n.column, n.rows), ": no cell of value ", ends.missing()));
        }
    }
}

// The optional kind ties the text to another cell of the same row: cost "50" of kind "Computer
// Tier 1" isn't met by a 50 in another tier's row. The text is compared literally, while the kind
// may be a "re:" pattern.
bool standsIn(const ItemTable& table, std::size_t row, const Quoted& q) {
    const std::string_view cell = cellAt(table, row, q.column);
    const bool found = q.within == Within::Cell ? cell == q.text : cell.find(q.text) != std::string_view::npos;
    return found && (!q.kindColumn || matches(std::string(cellAt(table, row, *q.kindColumn)), q.kind));
}

// One fitting row is enough, so the message is reached only when the whole table holds none.
void checkQuoted(const ItemTable& table, const Quoted& q, std::vector<std::string>& out) {
    for (std::size_t r = 0; r < table.size(); ++r) {
        if (inRows(r, q.rows) && standsIn(table, r, q)) {
            return;
        }
    }
    // This local name hides the function where() for the rest of the body.
    std::string where = q.kindColumn ? says(" where column ", *q.kindColumn, " matches ", quoted(q.kind)) : "";
    out.push_back(says("quoted value ", quoted(q.text), q.within == Within::Part ? " is inside no cell" : " is in no cell",
                       " of column ", q.column, where));
}

void checkCells(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    // A sample states a whole row, so a row with more or fewer cells differs even if the shared
    // ones agree.
    for (const Sample& s : f.samples) {
        if (s.row >= table.size()) {
            out.push_back(says("sample row ", s.row, " is missing"));
        } else if (!std::equal(table[s.row].begin(), table[s.row].end(), s.cells.begin(), s.cells.end())) {
            std::string text = says("sample row ", s.row, " differs:");
            for (const auto cell : table[s.row]) {
                text += " " + quoted(cell);
            }
            out.push_back(text);
        }
    }
    for (const Pinned& p : f.pinned) {
        // The order of the tests matters: table[p.row] may be read only once p.row is known to
        // exist.
        if (p.row >= table.size() || p.column >= table[p.row].size()) {
            out.push_back(says("pinned cell ", p.row, "/", p.column, " is missing"));
        } else if (table[p.row][p.column] != p.text) {
            out.push_back(says("row ", p.row, " column ", p.column, ": expected ", quoted(p.text), ", found ",
                               quoted(table[p.row][p.column])));
        }
    }
    // Complements the vocabularies, which refuse foreign forms but don't notice an allowed one
    // that is never used.
    for (const Occurs& o : f.occurs) {
        if (countMatching(table, o.column, o.match) == 0) {
            out.push_back(says("no cell of column ", o.column, " matches ", quoted(o.match)));
        }
    }
    for (const Quoted& q : f.quoted) {
        checkQuoted(table, q, out);
    }
}

// Holds in both directions: among the upgrades, a range priced as a share and another upgrade
// priced in plain digits would both be reported. A missing cell is matched as empty text.
void checkExactlyWhere(const ItemTable& table, const ExactlyWhere& e, std::vector<std::string>& out) {
    const auto matching = [](bool yes) { return yes ? " matches " : " does not match "; };
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::string cellA(cellAt(table, r, e.a));
        const std::string cellB(cellAt(table, r, e.b));
        const bool a = matches(cellA, e.matchA);
        const bool b = matches(cellB, e.matchB);
        if (a != b) {
            out.push_back(says("row ", r, ": column ", e.a, " ", quoted(cellA), matching(a), quoted(e.matchA),
                               " while column ", e.b, " ", quoted(cellB), matching(b), quoted(e.matchB)));
        }
    }
}

void checkRowsWhere(const ItemTable& table, const RowsWhere& w, std::vector<std::string>& out) {
    std::vector<std::size_t> found;
    forCells(table, w.column, {}, [&](std::size_t r, const std::string& cell) {
        if (matches(cell, w.match)) {
            found.push_back(r);
        }
    });
    // Rows were gathered top down and the lists are compared in order, so the expected rows must
    // be listed rising. An empty list states that no row matches.
    if (found != w.rows) {
        std::string text = says("rows with column ", w.column, " matching ", quoted(w.match), ":");
        for (const std::size_t r : found) {
            text += says(" ", r);
        }
        out.push_back(text);
    }
}

// Holds the number of rows of each listed value to a span. A value may be a "re:" pattern, whose
// matches are then counted together.
void checkRowsPerValue(const ItemTable& table, const RowsPerValue& spread, std::vector<std::string>& out) {
    Ends ends{static_cast<long long>(spread.min), static_cast<long long>(spread.max)};
    for (const std::string& value : spread.values) {
        const std::size_t n = countMatching(table, spread.column, value);
        if (!ends.admits(static_cast<long long>(n))) {
            out.push_back(says(quoted(value), " stands in ", n, " rows of column ", spread.column, ", outside ",
                               spread.min, "-", spread.max));
        }
    }
    // An empty list could never meet an end, so it is left out. With bothEnds and a span of 2-5,
    // counts of 2 and 4 are each admitted but leave 5 unmet.
    if (spread.bothEnds && !spread.values.empty() && !ends.reached()) {
        out.push_back(
            says("rows per value of column ", spread.column, ": no value stands in ", ends.missing(), " rows"));
    }
}

// The values must be listed by falling frequency, ties allowed, and a value left off must be rarer
// than the last one listed. With counts a 5, b 3 and c 3, the list a, b fails because c ties with
// b, while a, b, c passes.
void checkMostFrequent(const ItemTable& table, const MostFrequent& m, std::vector<std::string>& out) {
    std::map<std::string, std::size_t> perValue;
    forCells(table, m.column, {}, [&](std::size_t, const std::string& cell) { ++perValue[cell]; });
    // Written as k + 1 < size() because size() - 1 would wrap around for an empty list.
    for (std::size_t k = 0; k + 1 < m.values.size(); ++k) {
        // operator[] adds a listed value that the column lacks, with count 0; the last loop skips
        // it because it is listed.
        if (perValue[m.values[k]] < perValue[m.values[k + 1]]) {
            out.push_back(quoted(m.values[k + 1]) + " is more frequent than " + quoted(m.values[k]));
        }
    }
    const std::size_t last = m.values.empty() ? 0 : perValue[m.values.back()];
    for (const auto& [value, n] : perValue) {
        if (n >= last && std::find(m.values.begin(), m.values.end(), value) == m.values.end()) {
            out.push_back(says(quoted(value), " stands in ", n, " rows of column ", m.column,
                               ", as often as the most frequent"));
        }
    }
}

void checkRelations(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    for (const ExactlyWhere& e : f.exactlyWhere) {
        checkExactlyWhere(table, e, out);
    }
    for (const RowsWhere& w : f.rowsWhere) {
        checkRowsWhere(table, w, out);
    }
    for (const RowsPerValue& spread : f.rowsPerValue) {
        checkRowsPerValue(table, spread, out);
    }
    for (const MostFrequent& m : f.mostFrequent) {
        checkMostFrequent(table, m, out);
    }
    for (const Rule& rule : f.rules) {
        for (const std::string& breach : rule.breaches(table)) {
            out.push_back(rule.description + ": " + breach);
        }
    }
}

// A rule that reports every cell for which `breaks(column, cell)` holds.
Rule everyCell(std::string description, std::function<bool(std::size_t, std::string_view)> breaks) {
    // The returned function holds its own copy of breaks, so the rule can outlive this call.
    return {std::move(description), [breaks](const ItemTable& table) {
                std::vector<std::string> out;
                for (std::size_t r = 0; r < table.size(); ++r) {
                    for (std::size_t c = 0; c < table[r].size(); ++c) {
                        if (breaks(c, table[r][c])) {
                            out.push_back(cellPlace(r, c, table[r][c]));
                        }
                    }
                }
                return out;
            }};
}

// An empty cell counts as a breach and must be tested first, since front() and back() need a
// character.
bool hasOuterBlank(std::string_view cell) { return cell.empty() || cell.front() == ' ' || cell.back() == ' '; }

// "110% of  component spell gem" has no outer blank but is caught here by its double one.
bool hasStrayBlank(std::string_view cell) { return hasOuterBlank(cell) || cell.find("  ") != std::string_view::npos; }

}  // namespace

// Searching back from position 0 tests the prefix alone. std::regex_match needs the whole cell:
// "re:1?[13579]" takes "19" but not "190".
bool matches(const std::string& cell, const Match& match) {
    if (match.rfind("re:", 0) == 0) {
        return std::regex_match(cell, compiled(match.substr(3)));
    }
    return cell == match;
}

std::size_t countMatching(const ItemTable& table, std::size_t column, const Match& match, Rows rows) {
    std::size_t n = 0;
    forCells(table, column, rows, [&](std::size_t, const std::string& cell) { n += matches(cell, match) ? 1 : 0; });
    return n;
}

std::vector<std::string> levelTexts() {
    std::vector<std::string> levels;
    for (int level = 1; level <= 20; ++level) {
        levels.push_back(std::to_string(level));
    }
    return levels;
}

// A row's number in the result is its old one plus the sizes of the tables before it.
ItemTable concatenate(const std::vector<ItemTable>& tables) {
    ItemTable all;
    for (const ItemTable& table : tables) {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

std::vector<std::string> check(const ItemTable& table, const TableFigures& figures) {
    std::vector<std::string> out;
    checkShape(table, figures, out);
    for (const Blocks& b : figures.blocks) {
        checkBlocks(table, b, out);
    }
    for (const Ascending& a : figures.ascending) {
        checkAscending(table, a, out);
    }
    checkCounts(table, figures, out);
    checkRanges(table, figures, out);
    checkCells(table, figures, out);
    checkRelations(table, figures, out);
    for (std::string& line : out) {
        line = figures.table + ": " + line;
    }
    return out;
}

std::string propertyName(std::string_view property) {
    static const std::regex argument(R"( (\d+d\d+|\d+|\([^)]*\))$)");
    std::string name = std::regex_replace(std::string(property), argument, "");
    if (!name.empty()) {
        // The cast is needed because std::tolower is undefined for a negative char other than EOF.
        name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    }
    return name;
}

// The column is read without a length test, so the table's rows must have it. Cells whose full
// text is in skipped add nothing.
Rule propertyCounts(std::size_t column, std::map<std::string, std::size_t> expected, std::set<std::string> skipped) {
    return {"rows per special property", [=](const ItemTable& table) {
                std::map<std::string, std::size_t> found;
                for (const ItemRow& row : table) {
                    if (!skipped.contains(std::string(row[column]))) {
                        for (const std::string& p : propertiesOf(row[column])) {
                            ++found[propertyName(p)];
                        }
                    }
                }
                std::vector<std::string> out;
                // Two passes are needed: this one finds names that are unexpected or wrongly
                // counted, the next one expected names that never came up and so are absent from
                // found.
                for (const auto& [name, n] : found) {
                    if (const auto want = expected.find(name); want == expected.end() || want->second != n) {
                        out.push_back(says(quoted(name), " in ", n, " rows"));
                    }
                }
                for (const auto& [name, n] : expected) {
                    if (!found.contains(name)) {
                        out.push_back(says(quoted(name), " in no row, expected ", n));
                    }
                }
                return out;
            }};
}

// Stricter than noOuterBlanks, which lets a double blank inside a cell pass; an empty cell fails
// both.
Rule blanksOnlyBetweenWords() {
    return everyCell("blanks only between words",
                     [](std::size_t, std::string_view cell) { return hasStrayBlank(cell); });
}

Rule noOuterBlanks() {
    return everyCell("no leading or trailing blank",
                     [](std::size_t, std::string_view cell) { return hasOuterBlank(cell); });
}

Rule cellText(std::vector<std::size_t> placeholderColumns) {
    return everyCell("cell text", [placeholderColumns](std::size_t column, std::string_view cell) {
        // Bytes from 0x80 up fail whether char is signed or not: as negatives they miss the lower
        // bound, otherwise the upper one. Cells are thus held to printable ASCII.
        const bool printable = std::all_of(cell.begin(), cell.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
        // True for the breach, not the allowed case: a "-" in a column that isn't listed. With no
        // columns listed, "-" is refused throughout.
        const bool placeholder = cell == "-" && std::find(placeholderColumns.begin(), placeholderColumns.end(),
                                                          column) == placeholderColumns.end();
        return !printable || hasStrayBlank(cell) || placeholder;
    });
}

}  // namespace quellarion::conformance
