#include "conformance.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace quellarion::conformance {

namespace {

const std::regex& compiled(const std::string& pattern) {
    static std::unordered_map<std::string, std::regex> cache;
    auto found = cache.find(pattern);
    if (found == cache.end()) {
        found = cache.emplace(pattern, std::regex(pattern, std::regex::ECMAScript)).first;
    }
    return found->second;
}

// The cell, or an empty text where the row lacks the column (the cell-count check reports it).
std::string_view cellAt(const ItemTable& table, std::size_t row, std::size_t column) {
    return column < table[row].size() ? table[row][column] : std::string_view{};
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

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
        if (column < table[r].size()) {
            visit(r, std::string(table[r][column]));
        }
    }
}

std::string where(std::size_t column, Rows rows) {
    std::ostringstream out;
    out << "column " << column;
    if (rows.first != 0 || rows.last != static_cast<std::size_t>(-1)) {
        out << " rows " << rows.first << "-" << rows.last;
    }
    return out.str();
}

std::optional<long long> numberOf(const std::string& cell) {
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

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int compareNames(std::string_view a, std::string_view b, Collation collation) {
    if (collation == Collation::CaseBlind) {
        return lowered(a).compare(lowered(b));
    }
    return a.compare(b);
}

void checkShape(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    if (f.rows && table.size() != *f.rows) {
        out.push_back("rows: expected " + std::to_string(*f.rows) + ", found " + std::to_string(table.size()));
    }
    if (f.cells) {
        for (std::size_t r = 0; r < table.size(); ++r) {
            if (table[r].size() != *f.cells) {
                out.push_back("row " + std::to_string(r) + " has " + std::to_string(table[r].size()) + " cells");
            }
        }
    }
}

void checkBlocks(const ItemTable& table, const Blocks& b, std::vector<std::string>& out) {
    std::vector<Run> found;
    forCells(table, b.column, {}, [&](std::size_t r, const std::string& cell) {
        if (!found.empty() && found.back().value == cell && found.back().last + 1 == r) {
            found.back().last = r;
        } else {
            found.push_back({cell, r, r});
        }
    });
    const auto same = [](const Run& x, const Run& y) { return x.value == y.value && x.first == y.first && x.last == y.last; };
    if (!std::equal(found.begin(), found.end(), b.runs.begin(), b.runs.end(), same)) {
        std::ostringstream text;
        text << "blocks of column " << b.column << ": found";
        for (const Run& run : found) {
            text << " " << quoted(run.value) << " " << run.first << "-" << run.last << ";";
        }
        out.push_back(text.str());
    }
}

void checkAscending(const ItemTable& table, const Ascending& a, std::vector<std::string>& out) {
    const std::set<std::size_t> departures(a.departures.begin(), a.departures.end());
    for (std::size_t r = a.rows.first; r < lastRow(table, a.rows) && r + 1 < table.size(); ++r) {
        const std::string_view first = cellAt(table, r, a.column);
        const std::string_view second = cellAt(table, r + 1, a.column);
        const int order = compareNames(first, second, a.collation);
        const bool reversed = departures.contains(r);
        if (reversed ? order <= 0 : order >= 0) {
            out.push_back("order of column " + std::to_string(a.column) + " at rows " + std::to_string(r) + "-" +
                          std::to_string(r + 1) + (reversed ? " (a stated departure, expected reversed): " : ": ") +
                          quoted(first) + " then " + quoted(second));
        }
    }
}

void checkCounts(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    for (const Count& c : f.counts) {
        const std::size_t n = countMatching(table, c.column, c.match, c.rows);
        if (n != c.count) {
            out.push_back("count of " + quoted(c.match) + " in " + where(c.column, c.rows) + ": expected " +
                          std::to_string(c.count) + ", found " + std::to_string(n));
        }
    }
    for (const Vocabulary& v : f.vocabularies) {
        forCells(table, v.column, v.rows, [&](std::size_t r, const std::string& cell) {
            const bool allowed =
                std::any_of(v.allowed.begin(), v.allowed.end(), [&](const Match& m) { return matches(cell, m); });
            if (!allowed) {
                out.push_back("row " + std::to_string(r) + " column " + std::to_string(v.column) + ": " +
                              quoted(cell) + " is outside the vocabulary");
            }
        });
    }
    for (const Distinct& d : f.distinct) {
        std::set<std::string> values;
        forCells(table, d.column, d.rows, [&](std::size_t, const std::string& cell) { values.insert(cell); });
        if (values.size() != d.count) {
            out.push_back("distinct values in " + where(d.column, d.rows) + ": expected " + std::to_string(d.count) +
                          ", found " + std::to_string(values.size()));
        }
    }
}

void checkRanges(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    for (const Lengths& l : f.lengths) {
        bool sawMin = false;
        bool sawMax = false;
        forCells(table, l.column, l.rows, [&](std::size_t r, const std::string& cell) {
            sawMin = sawMin || cell.size() == l.min;
            sawMax = sawMax || cell.size() == l.max;
            if (cell.size() < l.min || cell.size() > l.max) {
                out.push_back("row " + std::to_string(r) + " column " + std::to_string(l.column) + ": length " +
                              std::to_string(cell.size()) + " of " + quoted(cell) + " outside " +
                              std::to_string(l.min) + "-" + std::to_string(l.max));
            }
        });
        if (!sawMin || !sawMax) {
            out.push_back("lengths of " + where(l.column, l.rows) + ": no cell of length " +
                          std::to_string(sawMin ? l.max : l.min));
        }
    }
    for (const Numbers& n : f.numbers) {
        bool sawMin = false;
        bool sawMax = false;
        forCells(table, n.column, n.rows, [&](std::size_t r, const std::string& cell) {
            const auto value = numberOf(cell);
            if (!value) {
                return;
            }
            sawMin = sawMin || *value == n.min;
            sawMax = sawMax || *value == n.max;
            if (*value < n.min || *value > n.max) {
                out.push_back("row " + std::to_string(r) + " column " + std::to_string(n.column) + ": " +
                              quoted(cell) + " outside " + std::to_string(n.min) + "-" + std::to_string(n.max));
            }
        });
        if (!sawMin || !sawMax) {
            out.push_back("numbers of " + where(n.column, n.rows) + ": no cell of value " +
                          std::to_string(sawMin ? n.max : n.min));
        }
    }
}

void checkCells(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    for (const Sample& s : f.samples) {
        if (s.row >= table.size()) {
            out.push_back("sample row " + std::to_string(s.row) + " is missing");
            continue;
        }
        const ItemRow& row = table[s.row];
        const bool same = std::equal(row.begin(), row.end(), s.cells.begin(), s.cells.end());
        if (!same) {
            std::string text = "sample row " + std::to_string(s.row) + " differs:";
            for (const auto cell : row) {
                text += " " + quoted(cell);
            }
            out.push_back(text);
        }
    }
    for (const Pinned& p : f.pinned) {
        if (p.row >= table.size() || p.column >= table[p.row].size()) {
            out.push_back("pinned cell " + std::to_string(p.row) + "/" + std::to_string(p.column) + " is missing");
        } else if (table[p.row][p.column] != p.text) {
            out.push_back("row " + std::to_string(p.row) + " column " + std::to_string(p.column) + ": expected " +
                          quoted(p.text) + ", found " + quoted(table[p.row][p.column]));
        }
    }
    for (const Occurs& o : f.occurs) {
        if (countMatching(table, o.column, o.match) == 0) {
            out.push_back("no cell of column " + std::to_string(o.column) + " matches " + quoted(o.match));
        }
    }
}

void checkRelations(const ItemTable& table, const TableFigures& f, std::vector<std::string>& out) {
    for (const ExactlyWhere& e : f.exactlyWhere) {
        for (std::size_t r = 0; r < table.size(); ++r) {
            const std::string cellA(cellAt(table, r, e.a));
            const std::string cellB(cellAt(table, r, e.b));
            const bool a = matches(cellA, e.matchA);
            const bool b = matches(cellB, e.matchB);
            if (a != b) {
                out.push_back("row " + std::to_string(r) + ": column " + std::to_string(e.a) + " " +
                              quoted(cellA) + (a ? " matches " : " does not match ") + quoted(e.matchA) +
                              " while column " + std::to_string(e.b) + " " + quoted(cellB) +
                              (b ? " matches " : " does not match ") + quoted(e.matchB));
            }
        }
    }
    for (const RowsWhere& w : f.rowsWhere) {
        std::vector<std::size_t> found;
        forCells(table, w.column, {}, [&](std::size_t r, const std::string& cell) {
            if (cell == w.text) {
                found.push_back(r);
            }
        });
        if (found != w.rows) {
            std::string text = "rows with column " + std::to_string(w.column) + " = " + quoted(w.text) + ":";
            for (const std::size_t r : found) {
                text += " " + std::to_string(r);
            }
            out.push_back(text);
        }
    }
    for (const RowsPerValue& spread : f.rowsPerValue) {
        bool sawMin = false;
        bool sawMax = false;
        for (const std::string& value : spread.values) {
            const std::size_t n = countMatching(table, spread.column, value);
            sawMin = sawMin || n == spread.min;
            sawMax = sawMax || n == spread.max;
            if (n < spread.min || n > spread.max) {
                out.push_back(quoted(value) + " stands in " + std::to_string(n) + " rows of column " +
                              std::to_string(spread.column) + ", outside " + std::to_string(spread.min) + "-" +
                              std::to_string(spread.max));
            }
        }
        if (!spread.values.empty() && (!sawMin || !sawMax)) {
            out.push_back("rows per value of column " + std::to_string(spread.column) + ": no value stands in " +
                          std::to_string(sawMin ? spread.max : spread.min) + " rows");
        }
    }
    for (const Rule& rule : f.rules) {
        for (const std::string& breach : rule.breaches(table)) {
            out.push_back(rule.description + ": " + breach);
        }
    }
}

}  // namespace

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

}  // namespace quellarion::conformance
