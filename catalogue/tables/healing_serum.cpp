#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// The three marks of the healing serum, lowest first.
constexpr LiteralRows<CoreRow, 3> rows{{
    {"Serum Of Healing Mk 1", "L", "50", "1", "crb", "p.225"},
    {"Serum Of Healing Mk 2", "L", "450", "5", "crb", "p.225"},
    {"Serum Of Healing Mk 3", "L", "2900", "9", "crb", "p.225"},
}};
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable healingSerumTable() { return buildTable<CoreRow>(rows); }

}  // namespace quellarion::catalogue
