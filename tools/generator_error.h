#pragma once

#include <stdexcept>

namespace quellarion::tools {

// Ends a generator run: bad input, an input that cannot be read, or an output that could not
// be written. The message names the line or the path, and the error.
class GeneratorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quellarion::tools
