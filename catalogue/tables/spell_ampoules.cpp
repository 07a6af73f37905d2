/*
 * Keeps the spell ampoules as compile-time CoreRow literals and builds their ItemTable on request.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Spell ampoules, by the spell level they hold.
constexpr LiteralRows<CoreRow, 4> rows{{
    {"Spell Ampoule (Level 0)", "L", "200", "2", "crb", "p.224"},
    {"Spell Ampoule (Level 1)", "L", "500", "4", "crb", "p.224"},
    {"Spell Ampoule (Level 2)", "L", "1400", "7", "crb", "p.224"},
    {"Spell Ampoule (Level 3)", "L", "3000", "10", "crb", "p.224"},
}};
// The level in the name is the spell's; the fourth cell is the item's own, so "Level 3" has 10
// there.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable spellAmpoulesTable() { return buildTable<CoreRow>(rows); }

}  // namespace quellarion::catalogue
