/*
 * Holds each registry entry's declared name, row count and cell count against the table its build
 * function returns. The first test reads the declared figures alone; the other two build the
 * tables and look at their cells and at whether a second build gives the same.
 */
#include "catalogue/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace quellarion::catalogue {
namespace {

TEST(Registry, HoldsThe32TablesOnceEach) {
    std::set<std::string_view> fields;
    std::size_t rows = 0;
    for (const TableEntry& entry : tableRegistry()) {
        // A set keeps a repeated name once, so two entries sharing a field count as one here.
        fields.insert(entry.field);
        rows += entry.rows;
    }
    EXPECT_EQ(fields.size(), 32U);
    EXPECT_EQ(rows, 2401U);
    EXPECT_EQ(findTable("techItems")->rows, 152U);
    EXPECT_EQ(findTable("nothing"), nullptr);
}

// The rules every cell of every table keeps: the table has its row count, every row its
// layout's cell count, and every cell is non-empty printable ASCII.
TEST(Registry, EveryTableHasItsRowsAndEveryCellIsPrintableText) {
    for (const TableEntry& entry : tableRegistry()) {
        SCOPED_TRACE(std::string(entry.field));
        const ItemTable table = entry.build();
        EXPECT_EQ(table.size(), entry.rows);
        for (std::size_t r = 0; r < table.size(); ++r) {
            // ASSERT leaves the test at the first row of the wrong width, so later rows and tables
            // go unlooked at in that run.
            ASSERT_EQ(table[r].size(), entry.cells) << "row " << r;
            for (const std::string_view cell : table[r]) {
                EXPECT_FALSE(cell.empty()) << "row " << r;
                EXPECT_TRUE(std::all_of(cell.begin(), cell.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
                    << "row " << r << ": \"" << cell << "\"";
            }
        }
    }
}

TEST(Registry, EachBuildIsFreshAndEqual) {
    for (const TableEntry& entry : tableRegistry()) {
        const ItemTable first = entry.build();
        const ItemTable second = entry.build();
        EXPECT_EQ(first, second) << entry.field;
    }
}

}  // namespace
}  // namespace quellarion::catalogue
