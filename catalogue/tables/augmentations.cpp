/*
 * Hands buildTable an empty set of AugmentationRow rows, so this table has no literal entries.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<AugmentationRow, 0> rows{};

}  // namespace

ItemTable augmentationsTable() { return buildTable<AugmentationRow>(rows); }

}  // namespace quellarion::catalogue
