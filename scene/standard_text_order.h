#pragma once

#include <string_view>

namespace quellarion::scene {

// The text order for programs that run without the host: the standard library's collation of
// the user's locale where the machine has that locale generated, else the classic locale's
// order of code units. The host orders texts with a collator that carries its own culture data.
int compareWithStandardLocale(std::string_view x, std::string_view y);

}  // namespace quellarion::scene
