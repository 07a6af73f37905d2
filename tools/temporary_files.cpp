#include "tools/temporary_files.h"

#include <cerrno>
#include <charconv>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quellarion::tools {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLength = 8;
constexpr std::string_view kEnding = ".partial";

// The process id that `name` carries when it is one of `targetName`'s temporary names; 0 when
// it is any other name.
pid_t ownerOf(std::string_view name, std::string_view targetName) {
    if (!name.starts_with(targetName) || !name.ends_with(kEnding)) {
        return 0;
    }
    name.remove_prefix(targetName.size());
    name.remove_suffix(kEnding.size());
    // What is left: ".<id>.<random letters>".
    if (name.size() < kRandomLength + 3 || name.front() != '.' || name[name.size() - kRandomLength - 1] != '.') {
        return 0;
    }
    const std::string_view letters = name.substr(name.size() - kRandomLength);
    const std::string_view digits = name.substr(1, name.size() - kRandomLength - 2);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    const bool canonical = error == std::errc() && end == digits.data() + digits.size() && pid > 0 &&
                           std::to_string(pid) == digits;
    return canonical && letters.find_first_not_of(kLetters) == std::string_view::npos ? pid : 0;
}

// Only "no such process" says an id is free; a process of another user answers EPERM.
bool processExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes the regular file at `path` unless a process holds it locked. The lock is tried on the
// file that was opened, and the name is removed only while it still leads to that file.
void removeUnlessLocked(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    struct stat named {};
    // A shared lock is enough to see an exclusive one, and needs no right to write.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && sameFile(opened, named)) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

}  // namespace

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : "."; }

fs::path temporaryNameFor(const fs::path& target) {
    static std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string suffix = "." + std::to_string(::getpid()) + ".";
    for (std::size_t i = 0; i < kRandomLength; ++i) {
        suffix += kLetters[pick(device)];
    }
    fs::path name = target;
    name += suffix;
    name += kEnding;
    return name;
}

void removeAbandonedTemporaries(const fs::path& target) {
    const std::string targetName = target.filename().string();
    const pid_t self = ::getpid();
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t owner = ownerOf(entry->path().filename().string(), targetName);
        if (owner != 0 && owner != self && !processExists(owner)) {
            removeUnlessLocked(entry->path());
        }
    }
}

// Where the folder offers no locks the pid alone guards the file, so a failure is passed over.
void lockAsLive(int fd) { (void)::flock(fd, LOCK_EX | LOCK_NB); }

}  // namespace quellarion::tools
