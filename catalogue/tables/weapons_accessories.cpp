/*
 * Keeps the weapon accessories as literal rows and builds an ItemTable from them when asked. They
 * borrow the WeaponRow layout although they are not weapons, so the cells that give a weapon its
 * dice and range hold a dash in every row. The rows are constants checked during compilation, and
 * the table function only passes them to buildTable.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// The weapon accessories, one arm block by name; the powered ones hold 20 charges and draw per hour
// or per minute.
constexpr LiteralRows<WeaponRow, 27> rows{{
    {"Bayonet bracket - heavy", "-", "-", "-", "300", "-", "-", "-", "1", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Bayonet bracket - light", "-", "-", "-", "150", "-", "-", "-", "1", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Bipod - collapsible", "L", "-", "-", "450", "-", "-", "-", "2", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Bipod - heavy", "L", "-", "-", "1,900", "-", "-", "-", "4", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Carry sling", "-", "-", "-", "200", "-", "-", "-", "1", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Clamp rail", "-", "-", "-", "250", "-", "-", "-", "1", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Flash hider", "-", "-", "-", "1,100", "-", "-", "-", "3", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Foregrip - angled", "-", "-", "-", "600", "-", "-", "-", "2", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Foregrip - vertical", "-", "-", "-", "550", "-", "-", "-", "2", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Gripwrap", "-", "-", "-", "175", "-", "-", "-", "1", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Gunner harness - basic", "1", "-", "-", "1,350", "-", "-", "-", "3", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Gunner harness - heavy", "2", "-", "-", "5,600", "-", "-", "-", "7", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Gunner harness - reinforced", "2", "-", "-", "37,500", "-", "-", "-", "12", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Laser sight", "-", "20", "-", "800", "-", "-", "-", "2", "-", "arm", "p.59", "-", "-", "1/hour", "-"},
    {"Muzzle brake", "-", "-", "-", "1,250", "-", "-", "-", "3", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Rangefinder", "-", "20", "-", "325", "-", "-", "-", "1", "-", "arm", "p.59", "-", "-", "1/hour", "-"},
    {"Recoil dampener", "-", "20", "-", "14,000", "-", "-", "-", "9", "-", "arm", "p.59", "-", "-", "1/minute", "-"},
    {"Scope - ballistic", "L", "20", "-", "4,200", "-", "-", "-", "6", "-", "arm", "p.59", "-", "-", "1/hour", "-"},
    {"Scope - telescopic", "-", "-", "-", "700", "-", "-", "-", "2", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Scope - thermal", "L", "20", "-", "6,300", "-", "-", "-", "7", "-", "arm", "p.59", "-", "-", "1/hour", "-"},
    {"Shoulder stock - folding", "L", "-", "-", "2,100", "-", "-", "-", "4", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Shoulder stock - padded", "L", "-", "-", "1,500", "-", "-", "-", "3", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Smart link relay", "-", "20", "-", "12,800", "-", "-", "-", "9", "-", "arm", "p.59", "-", "-", "1/hour", "-"},
    {"Stabilizer - gyroscopic", "-", "20", "-", "4,500", "-", "-", "-", "6", "-", "arm", "p.59", "-", "-", "1/hour", "-"},
    {"Suppressor", "-", "-", "-", "3,100", "-", "-", "-", "5", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Tripod mount", "L", "-", "-", "3,900", "-", "-", "-", "6", "-", "arm", "p.59", "-", "-", "-", "-"},
    {"Vented shroud", "-", "-", "-", "7,200", "-", "-", "-", "7", "-", "arm", "p.59", "-", "-", "-", "-"},
}};
// A powered accessory is told by two cells that go together: "20" in the third and a rate in the
// fifteenth. The laser sight at 1/hour thus runs 20 hours, the recoil dampener at 1/minute only 20
// minutes. Unpowered rows have a dash in both, so a new row should fill both or neither, and the
// 27 in the type has to grow with it.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

// Prices of a thousand or more carry a comma, so they need it removed before they are read as
// numbers: "37,500" read up to the first non-digit would give 37. Name order also splits grades,
// as the scopes show with 6, 2 and 7 in the ninth cell.
ItemTable weaponsAccessoriesTable() { return buildTable<WeaponRow>(rows); }

}  // namespace quellarion::catalogue
