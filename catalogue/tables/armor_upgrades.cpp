/*
 * Hands buildTable an empty set of ArmorUpgradeRow rows, so this table has no literal entries.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<ArmorUpgradeRow, 0> rows{};

}  // namespace

ItemTable armorUpgradesTable() { return buildTable<ArmorUpgradeRow>(rows); }

}  // namespace quellarion::catalogue
