#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<AddOnRow, 0> rows{};

}  // namespace

ItemTable computerUpgradeTable() { return buildTable<AddOnRow>(rows); }

}  // namespace quellarion::catalogue
