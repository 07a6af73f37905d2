/*
 * Keeps the spell gems as compile-time CoreRow literals and builds their ItemTable on request.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Spell gems, by the spell level they hold.
constexpr LiteralRows<CoreRow, 7> rows{{
    {"Spell Gem (Level 0)", "L", "50", "1", "crb", "p.224"},
    {"Spell Gem (Level 1)", "L", "150", "2", "crb", "p.224"},
    {"Spell Gem (Level 2)", "L", "650", "5", "crb", "p.224"},
    {"Spell Gem (Level 3)", "L", "1850", "8", "crb", "p.224"},
    {"Spell Gem (Level 4)", "L", "5400", "11", "crb", "p.224"},
    {"Spell Gem (Level 5)", "L", "14200", "14", "crb", "p.224"},
    {"Spell Gem (Level 6)", "L", "36650", "17", "crb", "p.224"},
}};
// From spell level 1 up, the fourth cell is three times the spell level less one: level 2 gives 5,
// level 6 gives 17. Level 0 stands apart with 1.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable spellGemsTable() { return buildTable<CoreRow>(rows); }

}  // namespace quellarion::catalogue
