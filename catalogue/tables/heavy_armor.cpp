/*
 * Hands buildTable an empty set of ArmorRow rows, so this table has no literal entries.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<ArmorRow, 0> rows{};

}  // namespace

ItemTable heavyArmorTable() { return buildTable<ArmorRow>(rows); }

}  // namespace quellarion::catalogue
