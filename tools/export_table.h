#pragma once

#include "tools/generator_error.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::tools {

inline constexpr std::size_t kGridRows = 300;
inline constexpr std::size_t kWrittenRows = 200;

// Raised at the line that decides a run: a field before the first record, or a record that
// the grid has no row for. The message names the line.
class RecordError : public GeneratorError {
public:
    using GeneratorError::GeneratorError;
};

// An item export turned into a six-column table, one line at a time. Only the rows that are
// written are kept, and a cell keeps the line it comes from, shared by every cell that the
// line sets, so memory follows what the table needs rather than the length of the export.
class ExportTable {
public:
    using Sink = std::function<void(std::string_view)>;

    ExportTable();

    // Takes the next line of the export; `number` counts from 1. The line may be moved away.
    void addLine(std::string& line, std::size_t number);
    // How many records have opened, a record that did not fit included.
    std::size_t records() const { return static_cast<std::size_t>(current_ + 1); }
    // The records read but not written: the table holds 200 rows.
    std::size_t recordsLeftOut() const { return records() > kWrittenRows ? records() - kWrittenRows : 0; }
    // The table source, in pieces: the header, the 200 row lines and the closing line, each
    // ending with a line feed.
    void writeSource(const Sink& out) const;

private:
    // Shows as its line without every occurrence of `removed`, then `appended`; with no line,
    // as the cell without a value.
    struct Cell {
        std::shared_ptr<const std::string> line;
        std::string_view removed;
        std::string_view appended;
    };
    using Row = std::array<Cell, 6>;

    void set(std::size_t column, const std::shared_ptr<const std::string>& line, std::string_view removed,
             std::string_view appended);
    static void writeCell(const Cell& cell, const Sink& out);

    std::vector<Row> rows_;
    long current_ = -1;
};

// The lines of an export turned into the lines of the table source. `log` receives each
// record's row number, once all the lines have been taken or at the line that stops them.
std::vector<std::string> convertExport(const std::vector<std::string>& lines,
                                       const std::function<void(std::string_view)>& log);

// Gives `log` the row number of every record that has opened, in order.
void logRecords(const ExportTable& table, const std::function<void(std::string_view)>& log);

}  // namespace quellarion::tools
