#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<DescribedItemRow, 0> rows{};

}  // namespace

ItemTable personalItemsTable() { return buildTable<DescribedItemRow>(rows); }

}  // namespace quellarion::catalogue
