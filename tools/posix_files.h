#pragma once

#include "tools/text_lines.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace quellarion::tools {

// A regular file opened for reading. Opening never waits (a FIFO does not block it waiting
// for a writer), and anything but a regular file (a folder, a FIFO, a device, a socket) is
// refused, so an input can neither hang the run nor stream without end. A link is followed:
// what counts is the file it leads to. Every failure throws GeneratorError naming the path.
class InputFile : public ByteSource {
public:
    explicit InputFile(std::filesystem::path path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::size_t read(std::span<char> into) override;
    std::size_t sizeHint() const override { return size_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::size_t size_ = 0;
};

// The next version of a file, written beside it under a name that this run alone created and
// moved over it only once complete. Until then the earlier file stays whole; after, readers
// see the new one whole. No existing name is ever opened for writing, so a link placed
// beside the target, or at the target, leads nothing astray: the target's place is replaced,
// never written through. The new file keeps the earlier file's permission bits. Dropped
// without `commit`, or when `commit` fails, the temporary file is removed. Every failure
// throws GeneratorError naming the target.
class ReplacementFile {
public:
    explicit ReplacementFile(std::filesystem::path target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(std::string_view text);
    // Writes out what waits, makes it durable and moves it into the target's place.
    void commit();

private:
    void flush();
    void writeOut(std::string_view text);
    [[noreturn]] void fail(int error) const;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string pending_;
};

}  // namespace quellarion::tools
