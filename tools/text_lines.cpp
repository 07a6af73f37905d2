#include "tools/text_lines.h"

#include <cstdint>

namespace quellarion::tools {

namespace {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct Detected {
    Encoding encoding;
    std::size_t markLength;
};

bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

Detected detect(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (startsWith(bytes, "\xFF\xFE\x00\x00"sv)) return {Encoding::Utf32LE, 4};
    if (startsWith(bytes, "\x00\x00\xFE\xFF"sv)) return {Encoding::Utf32BE, 4};
    if (startsWith(bytes, "\xEF\xBB\xBF"sv)) return {Encoding::Utf8, 3};
    if (startsWith(bytes, "\xFF\xFE"sv)) return {Encoding::Utf16LE, 2};
    if (startsWith(bytes, "\xFE\xFF"sv)) return {Encoding::Utf16BE, 2};
    return {Encoding::Utf8, 0};
}

void appendUtf8(std::string& out, std::uint32_t code) {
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

[[noreturn]] void bad(const char* encoding, std::size_t offset) {
    throw BadEncoding("the input is not valid " + std::string(encoding) + " text (byte " + std::to_string(offset) + ")");
}

// Checks UTF-8 strictly: no overlong forms, no surrogates, nothing past U+10FFFF.
void validateUtf8(std::string_view text, std::size_t base) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        }
        if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            code = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            code = byte & 0x0F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            code = byte & 0x07;
        } else {
            bad("UTF-8", base + i);
        }
        if (i + length > text.size()) {
            bad("UTF-8", base + i);
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                bad("UTF-8", base + i);
            }
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            bad("UTF-8", base + i);
        }
        i += length;
    }
}

std::uint32_t unitAt(std::string_view bytes, std::size_t at, std::size_t width, bool little) {
    std::uint32_t unit = 0;
    for (std::size_t k = 0; k < width; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[at + (little ? width - 1 - k : k)]);
        unit = (unit << 8) | byte;
    }
    return unit;
}

std::string decodeUtf16(std::string_view bytes, bool little, std::size_t base) {
    if (bytes.size() % 2 != 0) {
        bad("UTF-16", base + bytes.size() - 1);
    }
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        std::uint32_t code = unitAt(bytes, at, 2, little);
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (at + 4 > bytes.size()) {
                bad("UTF-16", base + at);
            }
            const std::uint32_t low = unitAt(bytes, at + 2, 2, little);
            if (low < 0xDC00 || low > 0xDFFF) {
                bad("UTF-16", base + at);
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            bad("UTF-16", base + at);
        }
        appendUtf8(out, code);
    }
    return out;
}

std::string decodeUtf32(std::string_view bytes, bool little, std::size_t base) {
    if (bytes.size() % 4 != 0) {
        bad("UTF-32", base + bytes.size() - bytes.size() % 4);
    }
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        const std::uint32_t code = unitAt(bytes, at, 4, little);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            bad("UTF-32", base + at);
        }
        appendUtf8(out, code);
    }
    return out;
}

std::string decode(std::string_view bytes) {
    const Detected found = detect(bytes);
    const std::string_view body = bytes.substr(found.markLength);
    switch (found.encoding) {
        case Encoding::Utf16LE: return decodeUtf16(body, true, found.markLength);
        case Encoding::Utf16BE: return decodeUtf16(body, false, found.markLength);
        case Encoding::Utf32LE: return decodeUtf32(body, true, found.markLength);
        case Encoding::Utf32BE: return decodeUtf32(body, false, found.markLength);
        case Encoding::Utf8: break;
    }
    validateUtf8(body, found.markLength);
    return std::string(body);
}

}  // namespace

std::vector<std::string> splitLines(std::string_view bytes) {
    const std::string text = decode(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.emplace_back(text, start, i - start);
            i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) {
        lines.emplace_back(text, start);
    }
    return lines;
}

}  // namespace quellarion::tools
