#pragma once

#include <string_view>
#include <vector>

namespace quellarion::catalogue {

// One catalogue item: its cells view texts that live in the program for its whole run.
using ItemRow = std::vector<std::string_view>;
// The rows of one table, in the order their cards appear.
using ItemTable = std::vector<ItemRow>;

}  // namespace quellarion::catalogue
