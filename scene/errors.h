#pragma once

#include <stdexcept>
#include <string>

namespace quellarion::scene {

// Raised where an operation meets a piece that is not there: an unset or removed
// reference, a missing component, or a lookup that found fewer results than it needs.
class MissingPiece : public std::runtime_error {
public:
    explicit MissingPiece(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace quellarion::scene
