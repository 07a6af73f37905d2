#include "tools/text_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quellarion::tools {

namespace {

// Big enough that reading costs few calls, small enough to be the "small constant".
constexpr std::size_t kBlockSize = 64 * 1024;

struct Mark {
    std::string_view bytes;
    Encoding encoding;
};

// The UTF-32 marks come first: the UTF-32LE mark starts with the UTF-16LE one.
constexpr Mark kMarks[] = {
    {{"\xFF\xFE\x00\x00", 4}, Encoding::Utf32LE},
    {{"\x00\x00\xFE\xFF", 4}, Encoding::Utf32BE},
    {{"\xEF\xBB\xBF", 3}, Encoding::Utf8},
    {{"\xFF\xFE", 2}, Encoding::Utf16LE},
    {{"\xFE\xFF", 2}, Encoding::Utf16BE},
};

bool isLittleEndian(Encoding encoding) { return encoding == Encoding::Utf16LE || encoding == Encoding::Utf32LE; }

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// Bytes in memory, handed out as a file would give them.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : rest_(bytes), size_(bytes.size()) {}
    std::size_t read(std::span<char> into) override {
        const std::size_t count = std::min(into.size(), rest_.size());
        std::memcpy(into.data(), rest_.data(), count);
        rest_.remove_prefix(count);
        return count;
    }
    std::size_t sizeHint() const override { return size_; }

private:
    std::string_view rest_;
    std::size_t size_;
};

}  // namespace

TextLines::TextLines(ByteSource& source) : source_(source), block_(kBlockSize) {}

bool TextLines::next() {
    if (!detected_) {
        detectEncoding();
    }
    line_.clear();
    bool anything = false;
    char32_t code = 0;
    while (nextCode(code)) {
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (code == '\n') {
                continue;
            }
        }
        if (code == '\n' || code == '\r') {
            afterCarriageReturn_ = code == '\r';
            ++lineNumber_;
            return true;
        }
        anything = true;
        makeRoom();
        appendUtf8(line_, code);
    }
    if (!anything) {
        return false;
    }
    ++lineNumber_;
    return true;
}

void TextLines::detectEncoding() {
    detected_ = true;
    fillAtLeast(4);
    const std::string_view start(block_.data() + blockStart_, blockEnd_ - blockStart_);
    for (const Mark& mark : kMarks) {
        if (start.starts_with(mark.bytes)) {
            encoding_ = mark.encoding;
            marked_ = true;
            blockStart_ += mark.bytes.size();
            offset_ += mark.bytes.size();
            return;
        }
    }
}

bool TextLines::nextCode(char32_t& code) {
    const std::size_t at = offset_;
    bool got = false;
    switch (encoding_) {
        case Encoding::Utf8: got = nextUtf8(code); break;
        case Encoding::Utf16LE:
        case Encoding::Utf16BE: got = nextUtf16(code); break;
        case Encoding::Utf32LE:
        case Encoding::Utf32BE: got = nextUtf32(code); break;
    }
    if (got && code == 0) {
        // Text never holds NUL; it is what UTF-16 looks like when read without its mark.
        bad(marked_ ? "a NUL character, which text never holds"
                    : "a NUL character, which text never holds (UTF-16 text needs a byte-order mark)",
            at);
    }
    return got;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool TextLines::nextUtf8(char32_t& code) {
    const std::size_t at = offset_;
    const int lead = nextByte();
    if (lead < 0) {
        return false;
    }
    std::size_t length = 1;
    if (lead < 0x80) {
        code = static_cast<char32_t>(lead);
        return true;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = static_cast<char32_t>(lead & 0x1F);
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = static_cast<char32_t>(lead & 0x0F);
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = static_cast<char32_t>(lead & 0x07);
    } else {
        bad("not valid UTF-8 text", at);
    }
    for (std::size_t k = 1; k < length; ++k) {
        const int next = nextByte();
        if (next < 0 || (next & 0xC0) != 0x80) {
            bad("not valid UTF-8 text", at);
        }
        code = (code << 6) | static_cast<char32_t>(next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || isSurrogate(code) || code > 0x10FFFF) {
        bad("not valid UTF-8 text", at);
    }
    return true;
}

// One code unit of `width` bytes; false at the end, an error when the end cuts a unit short.
bool TextLines::nextUnit(char32_t& unit, std::size_t width) {
    const std::size_t at = offset_;
    unit = 0;
    for (std::size_t k = 0; k < width; ++k) {
        const int byte = nextByte();
        if (byte < 0) {
            if (k == 0) {
                return false;
            }
            bad(width == 2 ? "half a UTF-16 code unit" : "part of a UTF-32 code unit", at);
        }
        const auto value = static_cast<char32_t>(byte);
        unit = isLittleEndian(encoding_) ? unit | (value << (8 * k)) : (unit << 8) | value;
    }
    return true;
}

bool TextLines::nextUtf16(char32_t& code) {
    const std::size_t at = offset_;
    if (!nextUnit(code, 2)) {
        return false;
    }
    if (code >= 0xDC00 && code <= 0xDFFF) {
        bad("not valid UTF-16 text", at);
    }
    if (code >= 0xD800 && code <= 0xDBFF) {
        char32_t low = 0;
        if (!nextUnit(low, 2) || low < 0xDC00 || low > 0xDFFF) {
            bad("not valid UTF-16 text", at);
        }
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    return true;
}

bool TextLines::nextUtf32(char32_t& code) {
    const std::size_t at = offset_;
    if (!nextUnit(code, 4)) {
        return false;
    }
    if (code > 0x10FFFF || isSurrogate(code)) {
        bad("not valid UTF-32 text", at);
    }
    return true;
}

// A line longer than a block takes at once the room that the rest of the input could fill,
// rather than doubling: every doubling leaves the smaller buffer behind, which the allocator
// may keep resident, so a line as long as the input would cost about three times its length.
// Room never written to costs nothing resident.
void TextLines::makeRoom() {
    if (line_.size() < kBlockSize || line_.capacity() - line_.size() >= 4) {
        return;
    }
    const std::size_t size = source_.sizeHint();
    if (size <= offset_) {
        return;  // the source grew since it was opened, or cannot tell: doubling it is
    }
    const std::size_t restBytes = size - offset_;
    const bool utf16 = encoding_ == Encoding::Utf16LE || encoding_ == Encoding::Utf16BE;
    line_.reserve(line_.size() + 4 + (utf16 ? restBytes / 2 * 3 : restBytes));
}

int TextLines::nextByte() {
    if (blockStart_ == blockEnd_ && !fillAtLeast(1)) {
        return -1;
    }
    ++offset_;
    return static_cast<unsigned char>(block_[blockStart_++]);
}

// Reads until `count` bytes wait in the block or the source ends; true when they wait.
bool TextLines::fillAtLeast(std::size_t count) {
    if (blockStart_ > 0) {
        std::copy(block_.begin() + static_cast<std::ptrdiff_t>(blockStart_),
                  block_.begin() + static_cast<std::ptrdiff_t>(blockEnd_), block_.begin());
        blockEnd_ -= blockStart_;
        blockStart_ = 0;
    }
    while (blockEnd_ < count) {
        const std::size_t got = source_.read(std::span<char>(block_).subspan(blockEnd_));
        if (got == 0) {
            return false;
        }
        blockEnd_ += got;
    }
    return true;
}

void TextLines::bad(std::string_view problem, std::size_t offset) const {
    throw BadEncoding("line " + std::to_string(lineNumber_ + 1) + ", byte " + std::to_string(offset) + ": " +
                      std::string(problem));
}

std::vector<std::string> splitLines(std::string_view bytes) {
    MemorySource source(bytes);
    TextLines lines(source);
    std::vector<std::string> out;
    while (lines.next()) {
        out.push_back(std::move(lines.line()));
    }
    return out;
}

}  // namespace quellarion::tools
