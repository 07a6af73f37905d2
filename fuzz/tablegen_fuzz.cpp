// Runs the table source generator's whole file step on arbitrary bytes, in a scratch data
// folder that holds an earlier output. Every input either replaces that output with a
// complete table (the header, 200 rows and the closing line) and says "wrote", or ends with
// one line and leaves the earlier output as it was; no temporary file is ever left behind.

#include "scene/platform.h"
#include "scene/standard_text_order.h"
#include "tools/generador_arrays.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace quellarion::tools;

constexpr std::string_view kEarlier = "earlier table\n";

// Memory-backed when the system offers it: every run syncs its output to disk.
fs::path scratchRoot() {
    const fs::path shared = "/dev/shm";
    return fs::is_directory(shared) ? shared : fs::temp_directory_path();
}

class ScratchFolder : public quellarion::scene::PlatformServices {
public:
    ScratchFolder() : folder_(scratchRoot() / ("quellarion-tablegen-fuzz-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~ScratchFolder() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::filesystem::path dataFolder() override { return folder_; }
    void openLink(std::string_view) override {}
    void quit() override {}
    void debugLog(std::string_view) override { ++logged; }
    int compareText(std::string_view x, std::string_view y) override { return quellarion::scene::compareWithStandardLocale(x, y); }

    std::size_t logged = 0;

private:
    fs::path folder_;
};

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool isCompleteTable(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::size_t count = 0;
    std::string last;
    while (std::getline(lines, line)) {
        check(count > 0 || line == "constexpr LiteralRows<CoreRow, 200> rows{{");
        check(count == 0 || line == "}};" || (line.starts_with("{") && line.ends_with("},")));
        last = line;
        ++count;
    }
    return count == kWrittenRows + 2 && last == "}};" && text.back() == '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchFolder platform;
    const fs::path folder = platform.dataFolder();
    std::ofstream(folder / kInputName, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
    std::ofstream(folder / kOutputName, std::ios::binary) << kEarlier;
    platform.logged = 0;

    const RunOutcome outcome = runGenerator(platform);

    check(outcome.message.find('\n') == std::string::npos);
    if (outcome.exitStatus == 0) {
        check(outcome.message.starts_with("wrote "));
        check(isCompleteTable(read(folder / kOutputName)));
        check(platform.logged <= kGridRows + 1);  // the rows, and a note of records left out
    } else {
        check(outcome.exitStatus == 1 && !outcome.message.empty());
        check(read(folder / kOutputName) == kEarlier);
        check(platform.logged <= kGridRows + 1);  // a record that does not fit is logged too
    }
    check(std::distance(fs::directory_iterator(folder), fs::directory_iterator()) == 2);
    return 0;
}
