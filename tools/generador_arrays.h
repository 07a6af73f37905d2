#pragma once

#include "scene/platform.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::tools {

// Ends a generator run: bad input, a missing input file, or an output that could not be
// written. The message names the line or the path.
class GeneratorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kGridRows = 300;
inline constexpr std::size_t kWrittenRows = 200;
inline constexpr std::string_view kInputName = "texto.txt";
inline constexpr std::string_view kOutputName = "resultado.txt";

// Turns the lines of an item export into the lines of a six-column literal table in the
// catalogue's own form, ready to paste into a table file. `log` receives each record's row
// number as the record opens.
std::vector<std::string> convertExport(const std::vector<std::string>& lines,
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

}  // namespace quellarion::tools
