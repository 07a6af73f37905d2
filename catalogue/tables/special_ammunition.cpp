/*
 * Keeps the special ammunition as literal rows in the WeaponRow layout, checks them at compile
 * time and turns them into an ItemTable on request.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Special ammunition: two missiles and the four grades of grenade arrow, in name order.
constexpr LiteralRows<WeaponRow, 6> rows{{
    {"Advanced Missile", "1", "-", "-", "14600", "-", "-", "-", "13", "-", "crb", "p.190", "13d8 b & f", "-", "-", "-"},
    {"Grenade Arrow I", "-", "-", "-", "875", "-", "-", "-", "6", "-", "crb", "p.190", "as any 1st-level grenade", "-", "-", "-"},
    {"Grenade Arrow Ii", "-", "-", "-", "4650", "-", "-", "-", "10", "-", "crb", "p.190", "as any 5th- or lower-level grenade", "-", "-", "-"},
    {"Grenade Arrow Iii", "-", "-", "-", "33500", "-", "-", "-", "15", "-", "crb", "p.190", "as any 10th- or lower-level grenade", "-", "-", "-"},
    {"Grenade Arrow Iv", "-", "-", "-", "245000", "-", "-", "-", "20", "-", "crb", "p.190", "as any 15th- or lower-level grenade", "-", "-", "-"},
    {"Tactical Missile", "1", "-", "-", "5700", "-", "-", "-", "10", "-", "crb", "p.190", "explode 6d8 b & p (30 ft.)", "-", "-", "-"},
}};
// Cells that do not apply are written as a dash, so each row spells out all 16. A new row also
// means raising the 6 in the type of rows.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable specialAmmunitionTable() { return buildTable<WeaponRow>(rows); }

}  // namespace quellarion::catalogue
