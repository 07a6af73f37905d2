#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<DrugRow, 0> rows{};

}  // namespace

ItemTable drugsAndPoisonsTable() { return buildTable<DrugRow>(rows); }

}  // namespace quellarion::catalogue
