#pragma once

#include "tools/generator_error.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::tools {

// Raised when the input is not valid text in the encoding it is read as. The message names
// the line and the byte offset.
class BadEncoding : public GeneratorError {
public:
    using GeneratorError::GeneratorError;
};

// Where the bytes of a text come from: a file, or bytes in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Fills the start of `into` and returns how many bytes it filled; 0 only at the end.
    // A failed read throws, naming the source.
    virtual std::size_t read(std::span<char> into) = 0;
    // How many bytes the source held when it was opened; 0 when it cannot tell.
    virtual std::size_t sizeHint() const { return 0; }
};

enum class Encoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// Reads a source one line at a time as UTF-8 text, holding one line and one block of bytes.
// A byte-order mark at the start selects UTF-8, UTF-16 or UTF-32 (either byte order) and is
// not part of the first line; without one the bytes are read as UTF-8. A line ends at a line
// feed, a carriage return, or both together; a last line without an end is still a line.
// Text that is invalid in its encoding, or that holds a NUL character, raises BadEncoding
// when the reading reaches it.
class TextLines {
public:
    explicit TextLines(ByteSource& source);

    // Moves to the next line; false after the last one.
    bool next();
    // The line that `next` moved to, without its end. The caller may change it or move it
    // away; the next call starts a new line either way.
    std::string& line() { return line_; }
    // The number of that line, from 1.
    std::size_t lineNumber() const { return lineNumber_; }

private:
    void detectEncoding();
    bool nextCode(char32_t& code);
    bool nextUtf8(char32_t& code);
    bool nextUnit(char32_t& unit, std::size_t width);
    bool nextUtf16(char32_t& code);
    bool nextUtf32(char32_t& code);
    int nextByte();
    bool fillAtLeast(std::size_t count);
    void makeRoom();
    [[noreturn]] void bad(std::string_view problem, std::size_t offset) const;

    ByteSource& source_;
    std::vector<char> block_;
    std::size_t blockStart_ = 0;
    std::size_t blockEnd_ = 0;
    std::size_t offset_ = 0;  // of the next byte in the source
    Encoding encoding_ = Encoding::Utf8;
    bool marked_ = false;
    bool detected_ = false;
    bool afterCarriageReturn_ = false;
    std::string line_;
    std::size_t lineNumber_ = 0;
};

// All the lines of `bytes`, read as TextLines reads them.
std::vector<std::string> splitLines(std::string_view bytes);

}  // namespace quellarion::tools
