#pragma once

#include "browser/table_fields.h"

#include <cstddef>
#include <limits>

namespace quellarion::hosttest {

// Made-up rows for every catalogue table, as many as the
// catalogue states for it (at most `cap`), in its row layout: names, levels "1" to "20"
// in turn, augmentation types, source lines. For lists to look at and to click through
// while the literal tables are being filled.
browser::TableOverrides sampleTables(std::size_t cap = std::numeric_limits<std::size_t>::max());

}  // namespace quellarion::hosttest
