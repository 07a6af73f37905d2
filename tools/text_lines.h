#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::tools {

// Raised when the input is not valid text in the encoding it is read as.
class BadEncoding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits raw file bytes into lines of UTF-8 text. A byte-order mark at the start selects
// UTF-8, UTF-16 or UTF-32 (either byte order) and is not part of the first line; without
// one the bytes are read as UTF-8. A line ends at a line feed, a carriage return, or both
// together; a last line without an end is still a line.
std::vector<std::string> splitLines(std::string_view bytes);

}  // namespace quellarion::tools
