/*
 * Tests the generator against a real folder: after a run the output must be either a complete new
 * table or the earlier file unchanged, with no temporary file left over. The fixture supplies the
 * folder, the earlier output and a bystander file. The parameterised cases prepare an input, run
 * the tool under a memory measure, in this process or as several forked ones, and then compare
 * status, message, output and log with what the case states. Their expected table comes from
 * calling the conversion directly on the same bytes, so they check file handling and leave the row
 * rules aside.
 */
#include "generator_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quellarion::tools {
namespace {

using testing::HasSubstr;

// Sanitizers hold freed memory back, so resident memory tells nothing under them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

// What a run may hold whatever its input: its read and write blocks, the rows, the allocator's slack.
constexpr long kFixedMemory = 4L * 1024 * 1024;

// An export of `count` records at the top level, each with a name of `nameLength` letters.
std::string exportOf(int count, std::size_t nameLength = 8) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "\"" + std::string(nameLength, 'n') + std::to_string(i) + "\": {\n";
        text += "    \"level\": \"" + std::to_string(i % 20 + 1) + "\",\n},\n";
    }
    return text;
}

// How many bytes of resident memory `run` adds at its peak; none where it cannot be told.
std::optional<long> peakGrowth(const std::function<void()>& run) {
    // A line such as "VmRSS:   1234 kB" gives 1234 * 1024: stol skips the blanks and stops at the
    // unit. A missing file or field gives -1.
    const auto statusField = [](std::string_view name) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(name)) {
                return std::stol(line.substr(name.size())) * 1024;
            }
        }
        return -1L;
    };
    ::malloc_trim(0);  // memory freed earlier but still resident would hide what the run takes
    std::ofstream reset("/proc/self/clear_refs");  // "5" starts the peak afresh
    reset << "5";
    // Closing flushes the buffered digit, so the peak is reset before `run` starts and a refused
    // write shows in the stream's state.
    reset.close();
    const long before = statusField("VmRSS:");
    run();
    if (!kMemoryIsMeasurable || !reset || before < 0) {
        return std::nullopt;
    }
    // Both figures are this process's own; memory taken by forked children is not in them.
    return statusField("VmHWM:") - before;
}

TEST_F(GeneratorFiles, ReadsTheExportAndWritesTheTableSourceBesideIt) {
    fs::remove(folder / kOutputName);
    write(kInputName, "{\r\n  \"Medpatch\": {\r\n        \"cost\": \"50\",\r\n  }\r\n}");
    generadorArrays(platform).start();
    const std::string out = read(kOutputName);
    // The export's lone brace opens a record of its own, which is why the first row starts with
    // "{{," and the log below counts both 0 and 1.
    EXPECT_EQ(out.rfind("constexpr LiteralRows<CoreRow, 200> rows{{\n{{,", 0), 0U);
    EXPECT_THAT(out, HasSubstr("\n{  \"Medpatch\",\"-\",\"50\",\"-\",\"-\",\"-\",},\n"));
    EXPECT_EQ(out.substr(out.size() - 7), "},\n}};\n");
    EXPECT_EQ(platform.log, (Lines{"0", "1"}));
    EXPECT_TRUE(strays().empty());

    // The mask can only be read by setting it, so it is set to 0 and put back at once. A mask of
    // 022 makes the expected permissions 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(fs::status(folder / kOutputName).permissions(), static_cast<fs::perms>(0666 & ~mask))
        << "a new output is made as any new file is";
}

TEST_F(GeneratorFiles, AMissingExportIsNamedAndNothingIsLoggedOrWritten) {
    try {
        generadorArrays(platform).start();
        FAIL() << "expected an error";
    } catch (const GeneratorError& error) {
        EXPECT_THAT(error.what(), HasSubstr((folder / kInputName).string()));
    }
    EXPECT_TRUE(platform.log.empty());
    EXPECT_EQ(read(kOutputName), kEarlier);
}

TEST_F(GeneratorFiles, BadInputLeavesAnEarlierOutputAsItWas) {
    // The first input breaks a rule of the export, a field with no record open; the second breaks
    // the encoding, since FF cannot occur in UTF-8. Either must stop the run before the output is
    // replaced.
    for (const std::string& input : {std::string("\"cost\": \"5\",\n"), std::string("{\n\xFF\xFF\n")}) {
        write(kInputName, input);
        EXPECT_THROW(generadorArrays(platform).start(), GeneratorError);
        EXPECT_EQ(read(kOutputName), kEarlier);
    }
}

TEST_F(GeneratorFiles, AFailedWriteIsReported) {
    write(kInputName, "{\n");
    fs::remove(folder / kOutputName);
    fs::create_directories(folder / kOutputName / "in-the-way");
    EXPECT_THROW(generadorArrays(platform).start(), GeneratorError);
    EXPECT_TRUE(strays().empty()) << "the temporary file is removed";
}

// Kept means the fixture's text is still there; Complete means the conversion of the input, under
// the permissions of the output it replaced.
enum class Output { Kept, Complete };

struct FileCase {
    const char* what;
    std::function<void(const fs::path& folder)> prepare;
    int exitStatus;
    std::string message;  // a part of the run's one line
    Output output;
    // Stays empty for runs at once: their entries are made in the children and do not reach this
    // process's platform.
    std::string lastLogged = {};  // a part of the last log entry, when given
    int runsAtOnce = 1;
};

// Runs the tool `count` times at once, each in a process of its own, all let go together.
std::vector<RunOutcome> runTogether(scene::PlatformServices& platform, int count) {
    // Nobody writes to the gate. A read on it returns only when every write end is closed, so each
    // child closes its inherited copy first, and the parent closes the last one after all the
    // forks.
    int gate[2];
    int results[2];
    EXPECT_EQ(::pipe(gate), 0);
    EXPECT_EQ(::pipe(results), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            char ignored = 0;
            (void)!::read(gate[0], &ignored, 1);  // returns once the gate closes
            const RunOutcome outcome = runGenerator(platform);
            const std::string report = std::to_string(outcome.exitStatus) + " " + outcome.message + "\n";
            (void)!::write(results[1], report.data(), report.size());  // short enough to arrive whole
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    ::close(results[1]);
    std::string reports;
    char block[4096];
    // Ends when the last child has exited, as the parent has closed its own write end by now.
    // Draining the pipe before waitpid keeps a child from blocking on a full pipe while the parent
    // waits for it.
    for (ssize_t got = 0; (got = ::read(results[0], block, sizeof block)) > 0;) {
        reports.append(block, static_cast<std::size_t>(got));
    }
    ::close(results[0]);
    for (const pid_t child : children) {
        ::waitpid(child, nullptr, 0);
    }
    std::vector<RunOutcome> outcomes;
    std::istringstream lines(reports);
    for (std::string line; std::getline(lines, line);) {
        // stoi stops at the blank after the status, and the rest of the line is the message. A
        // message with a line feed inside would break this split.
        outcomes.push_back({std::stoi(line), line.substr(line.find(' ') + 1)});
    }
    return outcomes;
}

void PrintTo(const FileCase& given, std::ostream* out) { *out << given.what; }

class GeneratorFileCases : public GeneratorFiles, public testing::WithParamInterface<FileCase> {};

TEST_P(GeneratorFileCases, EndWithOneLineAndAnEarlierOutputKeptOrACompleteTable) {
    const FileCase& given = GetParam();
    given.prepare(folder);
    const fs::path input = folder / kInputName;
    // A missing file, a folder, a FIFO or a device counts as 0, which leaves the fixed allowance
    // as the whole memory bound.
    const std::uintmax_t inputSize = fs::is_regular_file(input) ? fs::file_size(input) : 0;

    std::vector<RunOutcome> outcomes;
    const std::optional<long> growth = peakGrowth([&] {
        outcomes = given.runsAtOnce == 1 ? std::vector{runGenerator(platform)}
                                         : runTogether(platform, given.runsAtOnce);
    });

    ASSERT_EQ(outcomes.size(), static_cast<std::size_t>(given.runsAtOnce));
    for (const RunOutcome& outcome : outcomes) {
        EXPECT_EQ(outcome.exitStatus, given.exitStatus) << outcome.message;
        EXPECT_THAT(outcome.message, HasSubstr(given.message));
        EXPECT_EQ(outcome.message.find('\n'), std::string::npos);
    }
    if (given.output == Output::Kept) {
        EXPECT_EQ(read(kOutputName), kEarlier);
    } else {
        EXPECT_TRUE(read(kOutputName) == tableOf(readFile(input))) << "the output is not the complete table";
        EXPECT_EQ(fs::status(folder / kOutputName).permissions(), kEarlierPermissions);
    }
    if (!given.lastLogged.empty()) {
        ASSERT_FALSE(platform.log.empty());
        EXPECT_THAT(platform.log.back(), HasSubstr(given.lastLogged));
    }
    EXPECT_TRUE(read("victim") == kVictim) << "a file beside the output was written";
    // The streamed front() is evaluated only when the expectation fails, so only when there is a
    // stray to name.
    EXPECT_TRUE(strays().empty()) << strays().front();
    if (growth) {
        // For the single line of 4,000,000 letters the bound is about 12.2 million bytes, while
        // its table, with the line in all six cells, is about 24 million: a run that held the
        // whole table would exceed it.
        EXPECT_LE(*growth, static_cast<long>(2 * inputSize) + kFixedMemory) << "peak memory past the bound";
    }
}

void writeInput(const fs::path& folder, const std::string& text) { writeFile(folder / kInputName, text); }

// Two million lines are only 4 MB of input, but a std::string object for each, at 32 bytes in
// libstdc++, would take 64 MB and break the memory bound. The cost comes last, so the row is right
// only if reading goes on to the end.
std::string manyShortLines() {
    std::string text = "\"A\": {\n";
    for (int i = 0; i < 2'000'000; ++i) {
        text += "1\n";
    }
    return text + "\"cost\": \"5\",\n";
}

// /proc/self/mem counts as a regular file, yet reading it from address 0 fails, which gives a read
// error after a good open. Opening a FIFO without a writer would block and /dev/zero has no end,
// so both must be refused by their type. With 250 records the run succeeds and the last 50 get no
// row; record 301 ends it, after its number counted from zero, 300, has been logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorFileCases,
    testing::Values(
        FileCase{"missingExport", [](const fs::path&) {}, 1, "texto.txt: No such file or directory", Output::Kept},
        FileCase{"folderAsExport", [](const fs::path& f) { fs::create_directory(f / kInputName); }, 1,
                 "texto.txt: a folder, not a regular file", Output::Kept},
        FileCase{"readError", [](const fs::path& f) { fs::create_symlink("/proc/self/mem", f / kInputName); }, 1,
                 "texto.txt: Input/output error", Output::Kept},
        FileCase{"fifo", [](const fs::path& f) { ::mkfifo((f / kInputName).c_str(), 0600); }, 1,
                 "texto.txt: a FIFO, not a regular file", Output::Kept},
        FileCase{"linkToAnEndlessDevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f / kInputName); },
                 1, "texto.txt: a character device, not a regular file", Output::Kept},
        FileCase{"linkAtTheTemporaryName",
                 [](const fs::path& f) {
                     writeInput(f, exportOf(3));
                     // Writing through this link would change the bystander file. The link itself
                     // is not counted as a stray.
                     fs::create_symlink(f / "victim", f / "resultado.txt.partial");
                 },
                 0, "wrote", Output::Complete},
        FileCase{"utf16WithoutAMark", [](const fs::path& f) { writeInput(f, std::string("{\0\n\0", 4)); }, 1,
                 "texto.txt: line 1, byte 1: a NUL character", Output::Kept},
        FileCase{"fieldBeforeTheFirstRecord", [](const fs::path& f) { writeInput(f, "\"cost\": \"5\",\n"); }, 1,
                 "texto.txt: line 1 gives a field before the first record opens", Output::Kept},
        FileCase{"overTwoHundredRecords", [](const fs::path& f) { writeInput(f, exportOf(250)); }, 0, "wrote",
                 Output::Complete, "50 records left out (201 to 250): the table holds 200 rows"},
        FileCase{"record301", [](const fs::path& f) { writeInput(f, exportOf(301)); }, 1,
                 "texto.txt: line 901 opens record 301; the table holds 300 at most", Output::Kept, "300"},
        FileCase{"manyShortLines", [](const fs::path& f) { writeInput(f, manyShortLines()); }, 0, "wrote",
                 Output::Complete},
        FileCase{"oneLongLineThatSetsEveryCell",
                 [](const fs::path& f) {
                     // The line opens a record and holds all five field keys, so each cell gets
                     // nearly the whole line. A closing brace would make the conversion drop it.
                     writeInput(f, "\"A\": {\"bulk\": \"cost\": \"level\": \"sourcebook\": \"sourcepage\": " +
                                       std::string(4'000'000, 'x'));
                 },
                 0, "wrote", Output::Complete},
        FileCase{"twoRunsAtOnce", [](const fs::path& f) { writeInput(f, exportOf(200, 2000)); }, 0, "wrote",
                 Output::Complete, "", 2},
        FileCase{"eightRunsAtOnce", [](const fs::path& f) { writeInput(f, exportOf(200, 2000)); }, 0, "wrote",
                 Output::Complete, "", 8}),
    [](const testing::TestParamInfo<FileCase>& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace quellarion::tools
