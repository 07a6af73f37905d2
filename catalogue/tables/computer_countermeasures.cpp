#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Countermeasures that guard a computer, by name; the five shock grids
// stand in grid order, the fifth under its stored name with a stray leading C.
constexpr LiteralRows<AddOnRow, 11> rows{{
    {"Alarm", "10", "crb", "p.216"},
    {"Decoy Partition", "20% of computers base price", "crb", "p.216"},
    {"Feedback Spike", "1000", "crb", "p.216"},
    {"Firewall", "25% of computers base price + 10% of price of control and data modules", "crb", "p.216"},
    {"Lockdown Timer", "200", "crb", "p.216"},
    {"Shock Grid 1", "2000", "crb", "p.216"},
    {"Shock Grid 2", "5000", "crb", "p.216"},
    {"Shock Grid 3", "12000", "crb", "p.216"},
    {"Shock Grid 4", "25000", "crb", "p.216"},
    {"CShock Grid 5", "50000", "crb", "p.216"},
    {"Wipe", "150", "crb", "p.216"},
}};
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable computerCountermeasuresTable() { return buildTable<AddOnRow>(rows); }

}  // namespace quellarion::catalogue
