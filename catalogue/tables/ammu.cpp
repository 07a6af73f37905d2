/*
 * Holds the ammunition rows as a compile-time array of text and copies them into a new table on
 * request. They use the sixteen-cell weapon layout, so the weapons screen can show them on its
 * ordinary card, and a column without a value holds "-" instead of staying empty. In the Arrows
 * row, cell 1 is the bulk "L", cell 4 the cost "10", cell 8 the level "1", and cells 10 and 11 the
 * source, "crb" and "p.190". Costs are text with their thousands commas, as in "14,500", so they
 * need parsing before any arithmetic.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Ammunition. The two aa tanks follow the crb tanks they mirror; arm and DS5 rows share one name order.
constexpr LiteralRows<WeaponRow, 35> rows{{
    {"Psionic Focus Cartridge - Overcharged", "-", "-", "-", "450", "-", "-", "-", "5", "-", "pw", "p.193", "-", "-", "-", "-"},
    {"Arrows", "L", "-", "-", "10", "-", "-", "-", "1", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Battery - Compact", "-", "-", "-", "20", "-", "-", "-", "1", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Battery - High-Capacity", "-", "-", "-", "330", "-", "-", "-", "4", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Battery - Standard", "-", "-", "-", "45", "-", "-", "-", "1", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Battery - Super-Capacity", "-", "-", "-", "680", "-", "-", "-", "7", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Battery - Ultra-Capacity", "-", "-", "-", "950", "-", "-", "-", "12", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Darts", "L", "-", "-", "5", "-", "-", "-", "1", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Flares", "L", "-", "-", "25", "-", "-", "-", "1", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Fuel Tank - Heavy", "2", "-", "-", "280", "-", "-", "-", "3", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Fuel Tank - Standard", "1", "-", "-", "60", "-", "-", "-", "1", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Caustrol Tank - Heavy", "2", "-", "-", "280", "-", "-", "-", "3", "-", "aa", "p.109", "-", "-", "-", "-"},
    {"Caustrol Tank - Standard", "1", "-", "-", "60", "-", "-", "-", "1", "-", "aa", "p.109", "-", "-", "-", "-"},
    {"Mini-Rockets", "L", "-", "-", "150", "-", "-", "-", "2", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Rounds - Heavy", "L", "-", "-", "40", "-", "-", "-", "2", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Rounds - Small Arm", "L", "-", "-", "15", "-", "-", "-", "1", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Scattergun Shells", "L", "-", "-", "30", "-", "-", "-", "2", "-", "crb", "p.190", "-", "-", "-", "-"},
    {"Burning flechettes", "L", "-", "-", "90", "-", "-", "-", "2", "-", "arm", "p.25", "Fiery", "-", "-", "-"},
    {"Dragonfire shells", "L", "-", "-", "420", "-", "-", "-", "4", "-", "arm", "p.25", "Fiery", "-", "-", "-"},
    {"Explosive arrows", "L", "-", "-", "75", "-", "-", "-", "2", "-", "arm", "p.25", "Fiery", "-", "-", "-"},
    {"Firebrand rounds", "L", "-", "-", "35", "-", "-", "-", "1", "-", "arm", "p.25", "Fiery", "-", "-", "-"},
    {"Flame-tipped darts", "L", "-", "-", "25", "-", "-", "-", "1", "-", "arm", "p.25", "Fiery", "-", "-", "-"},
    {"Incendiary slugs", "L", "-", "-", "160", "-", "-", "-", "3", "-", "arm", "p.25", "Fiery", "-", "-", "-"},
    {"Kinetic spike - heavy", "L", "-", "-", "14,500", "-", "-", "-", "14", "-", "arm", "p.25", "10d6 P", "-", "-", "-"},
    {"Kinetic spike - light", "L", "-", "-", "1,250", "-", "-", "-", "6", "-", "arm", "p.25", "4d6 P", "-", "-", "-"},
    {"Magma cell", "L", "-", "-", "1,380", "-", "-", "-", "7", "-", "arm", "p.25", "Fiery", "-", "-", "-"},
    {"Necrite shells", "L", "-", "-", "610", "-", "-", "-", "5", "-", "DS5", "p.40", "Relic", "-", "-", "-"},
    {"Oathbound arrows", "L", "-", "-", "125", "-", "-", "-", "2", "-", "DS5", "p.40", "Relic", "-", "-", "-"},
    {"Old empire battery", "-", "-", "-", "390", "-", "-", "-", "4", "-", "DS5", "p.40", "Relic", "-", "-", "-"},
    {"Orichalc rounds", "L", "-", "-", "2,400", "-", "-", "-", "8", "-", "DS5", "p.40", "Relic", "-", "-", "-"},
    {"Phasic slugs", "L", "-", "-", "95", "-", "-", "-", "2", "-", "arm", "p.40", "-", "-", "-", "-"},
    {"Pinpoint rounds", "-", "-", "-", "31,000", "-", "-", "-", "16", "-", "arm", "p.40", "-", "-", "-", "-"},
    {"Plasma missile - fusion", "1", "-", "-", "61,000", "-", "-", "-", "18", "-", "arm", "p.25", "12d10 E & F", "-", "-", "-"},
    {"Plasma missile - ionized", "1", "-", "-", "6,700", "-", "-", "-", "11", "-", "arm", "p.25", "8d8 E & F", "-", "-", "-"},
    {"Plasma missile - stellar", "1", "-", "-", "175,000", "-", "-", "-", "19", "-", "arm", "p.25", "17d12 E & F", "-", "-", "-"},
}};
// A row one cell short still compiles as an array, with its last view left empty, and this check
// then stops the build. A cell dropped from the middle is caught the same way, because the later
// ones move left and the hands cell ends up empty. So is a size above the number of rows written,
// since the remaining rows are empty. Two cells swapped within a row pass, as the check looks at
// emptiness alone.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

// The row count is deduced from the array, but the layout must be named, because WeaponRow::cells
// does not reveal the struct it came from. Each call gives an independent table of 35 rows, whose
// views point at string literals and so stay valid after the table is gone.
ItemTable ammuTable() { return buildTable<WeaponRow>(rows); }

}  // namespace quellarion::catalogue
