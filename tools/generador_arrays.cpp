#include "tools/generador_arrays.h"

#include "tools/text_lines.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quellarion::tools {

namespace {

using Row = std::array<std::string, 6>;

// A cell without a value, as it stands in the table source: "-" and its separating comma.
constexpr std::string_view kDefaultCell = "\"-\",";

// The key texts of columns 1 to 5: the key in quotes, a colon and one blank.
constexpr std::array<std::string_view, 6> kKeyTexts = {
    "", "\"bulk\": ", "\"cost\": ", "\"level\": ", "\"sourcebook\": ", "\"sourcepage\": ",
};

// Every occurrence of `pattern`, taken from left to right without overlapping, removed.
std::string removeAll(std::string_view text, std::string_view pattern) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, pattern.size(), pattern) == 0) {
            i += pattern.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

struct KeptLine {
    std::string text;
    std::size_t number;  // in the input, from 1
};

// Lines with a "}" are dropped; the others lose their runs of twelve, then eight, blanks.
std::vector<KeptLine> keptLines(const std::vector<std::string>& lines) {
    const std::string twelve(12, ' ');
    const std::string eight(8, ' ');
    std::vector<KeptLine> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find('}') == std::string::npos) {
            kept.push_back({removeAll(removeAll(lines[i], twelve), eight), i + 1});
        }
    }
    return kept;
}

std::string rowLine(const Row& row) {
    std::string line = "{";
    for (const std::string& cell : row) {
        line += cell;
    }
    return line + "},";
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw GeneratorError("cannot read the export " + path.string());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        throw GeneratorError("cannot read the export " + path.string());
    }
    return bytes.str();
}

// Writes beside the output first and then moves it into place, so a failed write never
// leaves a half-written table where an earlier one stood.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) {
            out << line << '\n';
        }
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw GeneratorError("cannot write the table source " + path.string());
        }
    }
    std::error_code failed;
    std::filesystem::rename(partial, path, failed);
    if (failed) {
        std::filesystem::remove(partial, failed);
        throw GeneratorError("cannot write the table source " + path.string());
    }
}

}  // namespace

std::vector<std::string> convertExport(const std::vector<std::string>& lines,
                                       const std::function<void(std::string_view)>& log) {
    Row defaults;
    defaults.fill(std::string(kDefaultCell));
    std::vector<Row> grid(kGridRows, defaults);

    long current = -1;
    for (const KeptLine& line : keptLines(lines)) {
        const std::string where = "line " + std::to_string(line.number);
        if (line.text.find('{') != std::string::npos) {
            ++current;
            log(std::to_string(current));
            if (current >= static_cast<long>(kGridRows)) {
                throw GeneratorError(where + " opens record " + std::to_string(current + 1) + "; the table holds " +
                                     std::to_string(kGridRows) + " at most");
            }
            grid[static_cast<std::size_t>(current)][0] = removeAll(line.text, ": {") + ",";
        }
        for (std::size_t column = 1; column < kKeyTexts.size(); ++column) {
            if (line.text.find(kKeyTexts[column]) == std::string::npos) {
                continue;
            }
            if (current < 0) {
                throw GeneratorError(where + " gives a field before the first record opens");
            }
            grid[static_cast<std::size_t>(current)][column] = removeAll(line.text, kKeyTexts[column]);
        }
    }

    std::vector<std::string> out;
    out.reserve(kWrittenRows + 2);
    out.push_back("constexpr LiteralRows<CoreRow, " + std::to_string(kWrittenRows) + "> rows{{");
    for (std::size_t r = 0; r < kWrittenRows; ++r) {
        out.push_back(rowLine(grid[r]));
    }
    out.emplace_back("}};");
    return out;
}

void generadorArrays::start() {
    const std::filesystem::path folder = platform_.dataFolder();
    const std::string bytes = readAll(folder / kInputName);
    std::vector<std::string> lines;
    try {
        lines = splitLines(bytes);
    } catch (const BadEncoding& error) {
        throw GeneratorError((folder / kInputName).string() + ": " + error.what());
    }
    const std::vector<std::string> table =
        convertExport(lines, [this](std::string_view entry) { platform_.debugLog(entry); });
    writeLines(folder / kOutputName, table);
}

}  // namespace quellarion::tools
