#pragma once

#include "catalogue/item_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quellarion::catalogue {

// The rows of a literal table as they stand in its source file.
template <typename Layout, std::size_t Rows>
using LiteralRows = std::array<std::array<std::string_view, Layout::cells>, Rows>;

// True when every cell was written: a row given fewer cells than its layout leaves empty ones.
template <std::size_t Cells, std::size_t Rows>
constexpr bool everyCellWritten(const std::array<std::array<std::string_view, Cells>, Rows>& rows) {
    for (const auto& row : rows) {
        for (const std::string_view cell : row) {
            if (cell.empty()) {
                return false;
            }
        }
    }
    return true;
}

// A fresh table of the literal rows: one vector per row, no text copied.
template <typename Layout, std::size_t Rows>
ItemTable buildTable(const std::array<std::array<std::string_view, Layout::cells>, Rows>& rows) {
    ItemTable table;
    table.reserve(Rows);
    for (const auto& row : rows) {
        table.emplace_back(row.begin(), row.end());
    }
    return table;
}

}  // namespace quellarion::catalogue
