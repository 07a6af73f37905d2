// Feeds arbitrary bytes through the table source generator's conversion. Every input
// either converts into the header, 200 rows and the closing line, or ends with one of
// the generator's own errors; nothing else may happen.

#include "tools/generador_arrays.h"
#include "tools/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quellarion::tools;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t logged = 0;
    try {
        const auto table = convertExport(splitLines(bytes), [&](std::string_view) { ++logged; });
        if (table.size() != kWrittenRows + 2 || logged > kGridRows) {
            std::abort();
        }
    } catch (const BadEncoding&) {
    } catch (const GeneratorError&) {
        if (logged > kGridRows + 1) {
            std::abort();
        }
    }
    return 0;
}
