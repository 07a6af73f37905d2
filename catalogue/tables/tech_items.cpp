/*
 * Builds a table in the TechItemRow layout from an empty literal, holding no items.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<TechItemRow, 0> rows{};

}  // namespace

ItemTable techItemsTable() { return buildTable<TechItemRow>(rows); }

}  // namespace quellarion::catalogue
