#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Modules that give a computer a task of its own, by name; the spell chip's
// cost keeps the double blank it was entered with.
constexpr LiteralRows<AddOnRow, 5> rows{{
    {"Control Link", "10% of controlled device", "crb", "p.215"},
    {"Holo Projector", "150", "crb", "p.215"},
    {"Secure Data (Large)", "varies", "crb", "p.215"},
    {"Sensor Uplink", "250", "crb", "p.215"},
    {"Spell Chip", "110% of  component spell gem", "crb", "p.215"},
}};
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable computerModulesTable() { return buildTable<AddOnRow>(rows); }

}  // namespace quellarion::catalogue
