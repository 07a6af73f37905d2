#include "generator_folder.h"
#include "tools/posix_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quellarion::tools {
namespace {

using Names = std::set<std::string>;
using std::chrono::nanoseconds;

constexpr int kKills = 12;

// An export whose table takes long to write: each record is one line that sets all six of its
// cells, so the table is about six times the export's 2 MB.
std::string largeExport() {
    const std::string value(10'000, 'v');
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += "\"Item " + std::to_string(i) + "\": {\"bulk\": \"cost\": \"level\": \"sourcebook\": \"sourcepage\": " +
                value + "\n";
    }
    return text;
}

// Runs `run` in a process of its own, which ends with status 0 once `run` returns.
pid_t startChild(const std::function<void()>& run) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            run();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return child;
}

// The id of a process that has ended and been reaped: no process has it now.
pid_t endedProcessId() {
    const pid_t child = startChild([] {});
    ::waitpid(child, nullptr, 0);
    return child;
}

// The generator's folder with a large export, whose runs are killed part way.
class KilledRuns : public GeneratorFiles {
protected:
    void SetUp() override {
        GeneratorFiles::SetUp();
        write(kInputName, largeExport());
        complete = tableOf(read(kInputName));
    }

    struct Tally {
        int keptEarlier = 0;
        int replaced = 0;
        int leftBehind = 0;  // kills after which a temporary file stood in the folder
    };

    // Starts `run` kKills times in a child process and kills it, each time at a moment drawn
    // from its own slice of a whole run's time and a little past it. After each kill the output
    // is the earlier one or the complete new one; after the clean run that follows it, the folder
    // holds the export, the complete table and the file beside them, and nothing else.
    Tally killPartWay(const std::function<void()>& run) {
        const nanoseconds whole = timeOfAWholeRun(run);
        const unsigned seed = std::random_device{}();
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> within(0.0, 1.0);
        Tally tally;
        for (int i = 0; i < kKills; ++i) {
            const auto moment = std::chrono::duration_cast<nanoseconds>(whole * 1.2 * (i + within(random)) / kKills);
            SCOPED_TRACE("killed after " + std::to_string(moment.count() / 1000) + " µs of " +
                         std::to_string(whole.count() / 1000) + " (seed " + std::to_string(seed) + ")");
            restoreEarlier();
            const pid_t child = startChild(run);
            std::this_thread::sleep_for(moment);
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);

            const std::string output = read(kOutputName);
            if (output == kEarlier) {
                ++tally.keptEarlier;
            } else {
                EXPECT_TRUE(output == complete) << "the output is neither the earlier nor the complete one";
                EXPECT_EQ(fs::status(folder / kOutputName).permissions(), kEarlierPermissions);
                ++tally.replaced;
            }
            tally.leftBehind += strays().empty() ? 0 : 1;

            const RunOutcome clean = runGenerator(platform);
            EXPECT_EQ(clean.exitStatus, 0) << clean.message;
            EXPECT_EQ(entries(), (Names{std::string(kInputName), std::string(kOutputName), "victim"}));
            EXPECT_TRUE(read(kOutputName) == complete) << "the clean run did not write the complete table";
            EXPECT_EQ(fs::status(folder / kOutputName).permissions(), kEarlierPermissions);
        }
        RecordProperty("kept_earlier", tally.keptEarlier);
        RecordProperty("replaced", tally.replaced);
        RecordProperty("left_behind", tally.leftBehind);
        return tally;
    }

    std::string complete;

private:
    void restoreEarlier() const {
        writeFile(folder / kOutputName, kEarlier);
        fs::permissions(folder / kOutputName, kEarlierPermissions);
    }

    nanoseconds timeOfAWholeRun(const std::function<void()>& run) const {
        restoreEarlier();
        const auto start = std::chrono::steady_clock::now();
        int status = -1;
        ::waitpid(startChild(run), &status, 0);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the whole run failed";
        EXPECT_TRUE(read(kOutputName) == complete) << "the whole run did not write the complete table";
        return took;
    }
};

TEST_F(KilledRuns, OfTheGeneratorLeaveTheEarlierOrTheNewOutputAndNothingOnceTheNextRunEnds) {
    killPartWay([this] { (void)runGenerator(platform); });
}

// Where the system has no unnamed files, the output is written under a name from the start.
TEST_F(KilledRuns, WritingANamedTemporaryLeaveNothingOnceTheNextRunEnds) {
    const Tally tally = killPartWay([this] {
        ReplacementFile output(folder / kOutputName, ReplacementFile::Temporary::Named);
        for (std::size_t at = 0; at < complete.size(); at += 4096) {
            output.write(std::string_view(complete).substr(at, 4096));
        }
        output.commit();
    });
    EXPECT_GT(tally.leftBehind, 0) << "no kill fell while the file was being written";
}

TEST_F(GeneratorFiles, AnOutputBeingWrittenHasNoNameWhereTheSystemOffersUnnamedFiles) {
    const int probe = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe < 0) {
        GTEST_SKIP() << "the filesystem of " << folder << " has no unnamed files";
    }
    ::close(probe);
    const std::string table(200'000, 'x');
    ReplacementFile output(folder / kOutputName);
    output.write(table);
    EXPECT_TRUE(strays().empty()) << strays().front();
    output.commit();
    EXPECT_TRUE(read(kOutputName) == table);
    EXPECT_EQ(fs::status(folder / kOutputName).permissions(), kEarlierPermissions);
    EXPECT_TRUE(strays().empty()) << strays().front();
}

TEST_F(GeneratorFiles, ARunRemovesOnlyTheTemporariesOfRunsThatNoLongerExist) {
    const std::string out(kOutputName);
    const std::string ended = std::to_string(endedProcessId());
    const std::string abandoned = out + "." + ended + ".k3x9q0zb.partial";
    const std::string locked = out + "." + ended + ".l0cked00.partial";
    const std::string link = out + "." + ended + ".symlink0.partial";
    const std::string subfolder = out + "." + ended + ".folder00.partial";
    const Names others = {
        out + "." + std::to_string(::getppid()) + ".k3x9q0zb.partial",  // a live process's
        out + "." + std::to_string(::getpid()) + ".k3x9q0zb.partial",   // this process's
        out + ".k3x9q0zb.partial",                                      // no process id
        out + "." + ended + ".k3x9q0z.partial",                         // seven letters
        out + "." + ended + ".K3X9Q0ZB.partial",                        // capitals
        out + ".0" + ended + ".k3x9q0zb.partial",                       // a leading zero
        out + ".-" + ended + ".k3x9q0zb.partial",                       // a sign
        out + "." + ended + ".k3x9q0zb.partial.old",                    // a longer name
        "texto.txt." + ended + ".k3x9q0zb.partial",                     // another file's
    };
    for (const std::string& name : others) {
        write(name, "kept");
    }
    write(abandoned, "abandoned");
    write(locked, "held by a live run whose id means nothing here");
    const int holder = ::open((folder / locked).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    fs::create_symlink(folder / "victim", folder / link);
    fs::create_directory(folder / subfolder);
    write(kInputName, "{\n");

    const RunOutcome outcome = runGenerator(platform);
    ::close(holder);

    EXPECT_EQ(outcome.exitStatus, 0) << outcome.message;
    Names expected = others;
    expected.insert({std::string(kInputName), out, "victim", locked, link, subfolder});
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(read("victim"), kVictim);
}

}  // namespace
}  // namespace quellarion::tools
