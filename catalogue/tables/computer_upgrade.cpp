/*
 * Supplies the table of computer upgrades by passing eleven fixed rows to buildTable, which makes
 * a new ItemTable on each call.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Upgrades that can be built into a computer, by name.
constexpr LiteralRows<AddOnRow, 11> rows{{
    {"Artificial Personality", "10% of computers base price", "crb", "p.216"},
    {"Backup Memory Core", "20% of computers base price", "crb", "p.216"},
    {"Ion Shielding", "25% of computers base price", "crb", "p.216"},
    {"Range I (100 Feet)", "1", "crb", "p.216"},
    {"Range Ii (1 Mile)", "50", "crb", "p.216"},
    {"Range Iii (Planetwide)", "200", "crb", "p.216"},
    {"Rugged Frame", "50% of computers base price", "crb", "p.216"},
    {"Shrunken Housing", "70% of computers base price", "crb", "p.216"},
    {"Solar Recharger", "20% of computers base price", "crb", "p.216"},
    {"Voice Interface", "10% of computers base price", "crb", "p.216"},
    {"Waterproof Seals", "100% of computers base price", "crb", "p.216"},
}};
// Costs have to be text, since they mix plain amounts with shares of another item's price. Nothing
// here works a share out: "20% of computers base price" on a computer costing 1250 comes to 250.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable computerUpgradeTable() { return buildTable<AddOnRow>(rows); }

}  // namespace quellarion::catalogue
