/*
 * Supplies the table of computers, ten compile-time rows that buildTable turns into an ItemTable.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Computers, one per tier, in the text order of their names, so tier 10 comes second.
constexpr LiteralRows<CoreRow, 10> rows{{
    {"Computer Tier 1", "-", "50", "1", "crb", "p.213"},
    {"Computer Tier 10", "-", "320000", "19", "crb", "p.213"},
    {"Computer Tier 2", "-", "250", "3", "crb", "p.213"},
    {"Computer Tier 3", "-", "1250", "5", "crb", "p.213"},
    {"Computer Tier 4", "-", "4000", "7", "crb", "p.213"},
    {"Computer Tier 5", "-", "10000", "9", "crb", "p.213"},
    {"Computer Tier 6", "-", "25000", "11", "crb", "p.213"},
    {"Computer Tier 7", "-", "50000", "13", "crb", "p.213"},
    {"Computer Tier 8", "-", "100000", "15", "crb", "p.213"},
    {"Computer Tier 9", "-", "200000", "17", "crb", "p.213"},
}};
// A row's index is not its tier: index 0 is tier 1, index 1 is tier 10, and only indexes 2 to 9
// match. The level is twice the tier less one, so tier 7 has level 13.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable computersTable() { return buildTable<CoreRow>(rows); }

}  // namespace quellarion::catalogue
