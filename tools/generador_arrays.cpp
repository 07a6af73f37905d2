/*
 * Carries a whole run: the export is read line by line into an ExportTable, whose source text then
 * goes piece by piece into a ReplacementFile. Reading ends before the output is opened, so bad
 * input stops the run with no output begun. Errors travel as exceptions up to runGenerator, which
 * turns them into exit status 1 and a single line.
 */
#include "tools/generador_arrays.h"

#include "tools/posix_files.h"

#include <algorithm>
#include <filesystem>

namespace quellarion::tools {

namespace {

// A message never spans lines, whatever the path it names.
std::string oneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

void noteRecordsLeftOut(const ExportTable& table, scene::PlatformServices& platform) {
    const std::size_t leftOut = table.recordsLeftOut();
    if (leftOut == 0) {
        return;
    }
    // With 203 records opened this reads "3 records left out (201 to 203)"; these numbers count
    // from 1, while logRecords counts rows from 0.
    platform.debugLog(std::to_string(leftOut) + (leftOut == 1 ? " record" : " records") + " left out (" +
                      std::to_string(kWrittenRows + 1) + " to " + std::to_string(table.records()) +
                      "): the table holds " + std::to_string(kWrittenRows) + " rows");
}

}  // namespace

ExportTable readExport(ByteSource& input, const std::string& inputName,
                       const std::function<void(std::string_view)>& log) {
    ExportTable table;
    TextLines lines(input);
    try {
        while (lines.next()) {
            table.addLine(lines.line(), lines.lineNumber());
        }
    } catch (const RecordError& error) {
        // A record that did not fit is still counted, so its row is logged too: the 301st appears
        // as 300.
        logRecords(table, log);
        throw RecordError(inputName + ": " + error.what());
    } catch (const BadEncoding& error) {
        throw BadEncoding(inputName + ": " + error.what());
    }
    logRecords(table, log);
    return table;
}

void generadorArrays::start() {
    const std::filesystem::path folder = platform_.dataFolder();
    const std::filesystem::path inputPath = folder / kInputName;
    const auto log = [this](std::string_view entry) { platform_.debugLog(entry); };
    const ExportTable table = [&] {
        InputFile input(inputPath);  // closed before the output is made
        return readExport(input, inputPath.string(), log);
    }();
    noteRecordsLeftOut(table, platform_);

    ReplacementFile output(folder / kOutputName);
    table.writeSource([&](std::string_view piece) { output.write(piece); });
    // Until this call the target is untouched; an exception before it discards the new file.
    output.commit();
}

RunOutcome runGenerator(scene::PlatformServices& platform) {
    try {
        generadorArrays(platform).start();
        return {0, oneLine("wrote " + (platform.dataFolder() / kOutputName).string())};
    } catch (const std::exception& error) {
        return {1, oneLine(error.what())};
    }
}

}  // namespace quellarion::tools
