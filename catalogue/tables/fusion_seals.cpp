/*
 * Hands buildTable an empty set of FusionRow rows, so this table has no literal entries.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<FusionRow, 0> rows{};

}  // namespace

ItemTable fusionSealsTable() { return buildTable<FusionRow>(rows); }

}  // namespace quellarion::catalogue
