/*
 * Hands buildTable an empty set of MagicItemRow rows, so this table has no literal entries.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<MagicItemRow, 0> rows{};

}  // namespace

ItemTable magicItemsTable() { return buildTable<MagicItemRow>(rows); }

}  // namespace quellarion::catalogue
