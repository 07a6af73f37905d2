#pragma once

#include "catalogue/item_table.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace quellarion::catalogue {

// One catalogue table as tests, benchmarks and tools see it.
struct TableEntry {
    std::string_view field;    // the GameManager field that holds it
    std::string_view layout;   // its row layout
    std::size_t cells;         // cells per row
    std::size_t rows;          // rows the table holds
    std::string_view builder;  // the screen's table builder that stores it
    ItemTable (*build)();
};

// All 32 tables, in the order GameManager declares their fields.
std::span<const TableEntry> tableRegistry();
// The entry of one field, or nullptr.
const TableEntry* findTable(std::string_view field);

}  // namespace quellarion::catalogue
