#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<CoreRow, 0> rows{};

}  // namespace

ItemTable healingSerumTable() { return buildTable<CoreRow>(rows); }

}  // namespace quellarion::catalogue
