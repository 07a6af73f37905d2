#include "tools/export_table.h"

namespace quellarion::tools {

namespace {

// A cell without a value, as it stands in the table source: "-" and its separating comma.
constexpr std::string_view kDefaultCell = "\"-\",";

// The key texts of columns 1 to 5: the key in quotes, a colon and one blank.
constexpr std::array<std::string_view, 6> kKeyTexts = {
    "", "\"bulk\": ", "\"cost\": ", "\"level\": ", "\"sourcebook\": ", "\"sourcepage\": ",
};

constexpr std::string_view kTwelveBlanks = "            ";
constexpr std::string_view kEightBlanks = "        ";

// Every occurrence of `pattern`, taken from left to right without overlapping, removed in
// place: what is kept only ever moves left, so no copy is needed.
void removeAll(std::string& text, std::string_view pattern) {
    std::size_t kept = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, pattern.size(), pattern) == 0) {
            at += pattern.size();
        } else {
            text[kept++] = text[at++];
        }
    }
    text.resize(kept);
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

ExportTable::ExportTable() : rows_(kWrittenRows) {}

void ExportTable::addLine(std::string& line, std::size_t number) {
    if (contains(line, "}")) {
        return;
    }
    removeAll(line, kTwelveBlanks);
    removeAll(line, kEightBlanks);
    const bool opens = contains(line, "{");
    std::array<bool, 6> fields{};
    bool keep = opens;
    for (std::size_t column = 1; column < kKeyTexts.size(); ++column) {
        fields[column] = contains(line, kKeyTexts[column]);
        keep = keep || fields[column];
    }
    if (!keep) {
        return;
    }
    if (line.capacity() > 2 * line.size()) {
        line.shrink_to_fit();  // a long line took room for all the input; the table keeps what it holds
    }
    const auto kept = std::make_shared<const std::string>(std::move(line));
    if (opens) {
        ++current_;
        if (current_ >= static_cast<long>(kGridRows)) {
            throw RecordError("line " + std::to_string(number) + " opens record " + std::to_string(records()) +
                              "; the table holds " + std::to_string(kGridRows) + " at most");
        }
        set(0, kept, ": {", ",");
    }
    for (std::size_t column = 1; column < kKeyTexts.size(); ++column) {
        if (!fields[column]) {
            continue;
        }
        if (current_ < 0) {
            throw RecordError("line " + std::to_string(number) + " gives a field before the first record opens");
        }
        set(column, kept, kKeyTexts[column], "");
    }
}

// Rows past the written ones are counted but not kept: nothing would ever read them.
void ExportTable::set(std::size_t column, const std::shared_ptr<const std::string>& line, std::string_view removed,
                      std::string_view appended) {
    const auto row = static_cast<std::size_t>(current_);
    if (row < kWrittenRows) {
        rows_[row][column] = {line, removed, appended};
    }
}

void ExportTable::writeSource(const Sink& out) const {
    out("constexpr LiteralRows<CoreRow, " + std::to_string(kWrittenRows) + "> rows{{\n");
    for (const Row& row : rows_) {
        out("{");
        for (const Cell& cell : row) {
            writeCell(cell, out);
        }
        out("},\n");
    }
    out("}};\n");
}

void ExportTable::writeCell(const Cell& cell, const Sink& out) {
    if (!cell.line) {
        out(kDefaultCell);
        return;
    }
    const std::string_view text = *cell.line;
    std::size_t from = 0;
    for (std::size_t at = text.find(cell.removed); at != std::string_view::npos;
         at = text.find(cell.removed, from)) {
        out(text.substr(from, at - from));
        from = at + cell.removed.size();
    }
    out(text.substr(from));
    out(cell.appended);
}

void logRecords(const ExportTable& table, const std::function<void(std::string_view)>& log) {
    for (std::size_t row = 0; row < table.records(); ++row) {
        log(std::to_string(row));
    }
}

std::vector<std::string> convertExport(const std::vector<std::string>& lines,
                                       const std::function<void(std::string_view)>& log) {
    ExportTable table;
    try {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines[i];
            table.addLine(line, i + 1);
        }
    } catch (const RecordError&) {
        logRecords(table, log);
        throw;
    }
    logRecords(table, log);

    std::vector<std::string> out(1);
    table.writeSource([&](std::string_view piece) {
        for (const char c : piece) {
            if (c == '\n') {
                out.emplace_back();
            } else {
                out.back() += c;
            }
        }
    });
    out.pop_back();  // the empty text after the last line feed
    return out;
}

}  // namespace quellarion::tools
