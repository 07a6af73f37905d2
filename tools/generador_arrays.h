#pragma once

#include "scene/platform.h"
#include "tools/export_table.h"
#include "tools/generator_error.h"
#include "tools/text_lines.h"

#include <functional>
#include <string>
#include <string_view>

namespace quellarion::tools {

inline constexpr std::string_view kInputName = "texto.txt";
inline constexpr std::string_view kOutputName = "resultado.txt";

// Reads an export to its end, or to the line that decides the run, into its table. The
// records' row numbers reach `log` once reading has stopped, so a read that fails part way
// logs nothing. `inputName` names the input in errors.
ExportTable readExport(ByteSource& input, const std::string& inputName,
                       const std::function<void(std::string_view)>& log);

// The developer tool: its start-up reads the export from the data folder and writes the
// table source beside it. Any error leaves an earlier output file as it was.
class generadorArrays {  // NOLINT(readability-identifier-naming): the tool's own name
public:
    explicit generadorArrays(scene::PlatformServices& platform) : platform_(platform) {}

    void start();

private:
    scene::PlatformServices& platform_;
};

// How a run of the tool ended, as its executable tells it: the exit status and one line.
struct RunOutcome {
    int exitStatus = 0;
    std::string message;
};

// Runs the tool's start-up once and says how it ended.
RunOutcome runGenerator(scene::PlatformServices& platform);

}  // namespace quellarion::tools
