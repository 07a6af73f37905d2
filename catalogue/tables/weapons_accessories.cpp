#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<WeaponRow, 0> rows{};

}  // namespace

ItemTable weaponsAccessoriesTable() { return buildTable<WeaponRow>(rows); }

}  // namespace quellarion::catalogue
