#include "tools/posix_files.h"

#include "tools/temporary_files.h"

#include <array>
#include <cerrno>
#include <cstring>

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
    const int fd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

ReplacementFile::ReplacementFile(std::filesystem::path target, Temporary kind) : target_(std::move(target)) {
    removeAbandonedTemporaries(target_);
    if (kind == Temporary::Named || !openUnnamed()) {
        openNamed();
    }
    lockAsLive(fd_);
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

// The system refuses an unnamed file where its kernel or the folder's filesystem has none
// (EISDIR, EOPNOTSUPP); any other refusal comes again for the named file, which reports it.
// The unnamed file is given its name through /proc, so without /proc it is not used at all.
bool ReplacementFile::openUnnamed() {
    fd_ = ::open(folderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        return false;
    }
    struct stat direct {};
    struct stat viaProc {};
    if (::fstat(fd_, &direct) == 0 && ::stat(procPath().c_str(), &viaProc) == 0 && direct.st_ino == viaProc.st_ino &&
        direct.st_dev == viaProc.st_dev) {
        return true;
    }
    ::close(fd_);
    fd_ = -1;
    return false;
}

void ReplacementFile::openNamed() {
    claimTemporaryName([this](const std::filesystem::path& name) {
        // O_EXCL: only a name that this call creates is opened; an existing file or link fails.
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd_ < 0 ? errno : 0;
    });
}

// The unnamed file, complete, is linked under a temporary name and renamed from there, since a
// link never replaces an existing name. A run killed between the two leaves that name, which
// carries its process id, for a later run to remove.
void ReplacementFile::nameUnnamed() {
    claimTemporaryName([this](const std::filesystem::path& name) {
        return ::linkat(AT_FDCWD, procPath().c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    });
}

void ReplacementFile::claimTemporaryName(const std::function<int(const std::filesystem::path&)>& claim) {
    for (int tries = 0; tries < kNameTries; ++tries) {
        std::filesystem::path name = temporaryNameFor(target_);
        const int error = claim(name);
        if (error == 0) {
            temporary_ = std::move(name);
            return;
        }
        if (error != EEXIST) {
            fail(error);
        }
    }
    fail(EEXIST);
}

std::string ReplacementFile::procPath() const { return "/proc/self/fd/" + std::to_string(fd_); }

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
    if (temporary_.empty()) {
        nameUnnamed();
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
