#include "tools/posix_files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quellarion::tools {

namespace {

constexpr std::size_t kWriteBlock = 64 * 1024;
// Each try draws a fresh name; running out means the folder is full of strangers' files.
constexpr int kNameTries = 100;

std::string reason(int error) { return std::strerror(error); }

// What a file that is not a regular one is, for the message that refuses it.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// A name beside the target that nobody else is likely to pick: the target's name, eight
// random letters and ".partial".
std::filesystem::path temporaryName(const std::filesystem::path& target) {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string suffix = ".";
    for (int i = 0; i < 8; ++i) {
        suffix += kLetters[pick(device)];
    }
    std::filesystem::path name = target;
    name += suffix + ".partial";
    return name;
}

// The earlier target's permission bits, or none when there is no regular file there.
bool earlierPermissions(const std::filesystem::path& target, mode_t& bits) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    bits = status.st_mode & 0777;
    return true;
}

// Makes the rename itself durable. The new file is already in place when this runs, so a
// failure here cannot be reported as a failed write: the earlier output is gone by then.
void syncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

InputFile::InputFile(std::filesystem::path path) : path_(std::move(path)) {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        throw GeneratorError("cannot open " + path_.string() + ": " + reason(errno));
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        const int error = errno;
        ::close(fd_);
        throw GeneratorError("cannot read " + path_.string() + ": " + reason(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd_);
        throw GeneratorError("cannot read " + path_.string() + ": " + kindOf(status.st_mode) +
                             ", not a regular file");
    }
    size_ = static_cast<std::size_t>(status.st_size);
}

InputFile::~InputFile() { ::close(fd_); }

std::size_t InputFile::read(std::span<char> into) {
    for (;;) {
        const ssize_t got = ::read(fd_, into.data(), into.size());
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            throw GeneratorError("cannot read " + path_.string() + ": " + reason(errno));
        }
    }
}

ReplacementFile::ReplacementFile(std::filesystem::path target) : target_(std::move(target)) {
    for (int tries = 0; fd_ < 0 && tries < kNameTries; ++tries) {
        temporary_ = temporaryName(target_);
        // O_EXCL: only a name that this call creates is opened; an existing file or link fails.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            fail(errno);
        }
    }
    if (fd_ < 0) {
        fail(EEXIST);
    }
    pending_.reserve(kWriteBlock);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void ReplacementFile::write(std::string_view text) {
    if (pending_.size() + text.size() > kWriteBlock) {
        flush();
    }
    if (text.size() >= kWriteBlock) {
        writeOut(text);  // a long piece goes out as it is, never copied
        return;
    }
    pending_ += text;
}

void ReplacementFile::flush() {
    writeOut(pending_);
    pending_.clear();
}

void ReplacementFile::writeOut(std::string_view text) {
    while (!text.empty()) {
        const ssize_t wrote = ::write(fd_, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote < 0) {
            fail(errno);
        }
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

void ReplacementFile::commit() {
    flush();
    mode_t bits = 0;
    if (earlierPermissions(target_, bits) && ::fchmod(fd_, bits) != 0) {
        fail(errno);
    }
    if (::fsync(fd_) != 0) {
        fail(errno);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        fail(errno);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail(errno);
    }
    temporary_.clear();
    syncFolder(target_);
}

void ReplacementFile::fail(int error) const {
    throw GeneratorError("cannot write " + target_.string() + ": " + reason(error));
}

}  // namespace quellarion::tools
