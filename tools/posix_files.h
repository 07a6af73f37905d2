#pragma once

#include "tools/text_lines.h"

#include <filesystem>
#include <functional>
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

// The next version of a file, written beside it and moved over it only once complete. Until
// then the earlier file stays whole; after, readers see the new one whole. Where the system
// offers it, the file is written unnamed, so a run killed part way leaves nothing in the folder;
// it gets a name only to be renamed into place. Elsewhere it is written under a name that this
// run alone created; either name carries the run's process id, and every new ReplacementFile
// first removes what runs that no longer exist left behind (tools/temporary_files.h). No
// existing name is ever opened for writing, so a link placed beside the target, or at the
// target, leads nothing astray: the target's place is replaced, never written through. The new
// file keeps the earlier file's permission bits. Dropped without `commit`, or when `commit`
// fails, the temporary file is removed. Every failure throws GeneratorError naming the target.
class ReplacementFile {
public:
    enum class Temporary { UnnamedWhereOffered, Named };

    explicit ReplacementFile(std::filesystem::path target, Temporary kind = Temporary::UnnamedWhereOffered);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(std::string_view text);
    // Writes out what waits, makes it durable and moves it into the target's place.
    void commit();

private:
    bool openUnnamed();
    void openNamed();
    void nameUnnamed();
    // Draws temporary names until `claim` takes one; it returns 0 or the errno of its failure,
    // and a failure other than EEXIST (the name is taken) ends the run.
    void claimTemporaryName(const std::function<int(const std::filesystem::path&)>& claim);
    std::string procPath() const;
    void flush();
    void writeOut(std::string_view text);
    [[noreturn]] void fail(int error) const;

    std::filesystem::path target_;
    std::filesystem::path temporary_;  // the file's name beside the target, once it has one
    int fd_ = -1;
    std::string pending_;
};

}  // namespace quellarion::tools
