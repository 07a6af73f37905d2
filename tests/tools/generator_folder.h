#pragma once

#include "recording_platform.h"
#include "tools/export_table.h"
#include "tools/generador_arrays.h"
#include "tools/text_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace quellarion::tools {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

inline constexpr std::string_view kEarlier = "earlier table\n";
inline constexpr fs::perms kEarlierPermissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
inline constexpr std::string_view kVictim = "not the generator's\n";

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// The table that the conversion makes of `bytes`, as the file should hold it.
inline std::string tableOf(const std::string& bytes) {
    std::string text;
    for (const std::string& line : convertExport(splitLines(bytes), [](std::string_view) {})) {
        text += line + '\n';
    }
    return text;
}

// The component on a data folder of its own, holding an earlier output and a file that no
// run may touch.
class GeneratorFiles : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("quellarion-tablegen-" + std::to_string(::getpid()));
    fixtures::RecordingPlatform platform{folder};

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(folder / kOutputName, kEarlier);
        fs::permissions(folder / kOutputName, kEarlierPermissions);
        writeFile(folder / "victim", kVictim);
        ::alarm(120);  // a run that blocks ends the test program rather than hanging it
    }
    void TearDown() override {
        ::alarm(0);
        fs::remove_all(folder);
    }

    void write(std::string_view name, const std::string& text) const { writeFile(folder / name, text); }
    std::string read(std::string_view name) const { return readFile(folder / name); }

    // The temporary files that runs left behind.
    Lines strays() const {
        Lines found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(std::string(kOutputName) + ".") && !entry.is_symlink()) {
                found.push_back(name);
            }
        }
        return found;
    }
    // Every name in the folder.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

}  // namespace quellarion::tools
