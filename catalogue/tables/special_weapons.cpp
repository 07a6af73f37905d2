/*
 * Keeps the special weapons as literal WeaponRow rows and builds an ItemTable from them when
 * asked. The rows are constants checked during compilation, so the table function has nothing to
 * load and only passes them to buildTable. Numbers, dice and prices are all held as text, in the
 * spelling of the block they stand in.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// The special weapons (bows, a net, throwing stars): the crb rows, then the arm rows with the
// DS4 bows first among them. The microserrated stars stand before the dynamo ones, out of name order.
constexpr LiteralRows<WeaponRow, 13> rows{{
    {"Bow", "1", "drawn", "-", "255", "-", "1d6", "-", "1", "60", "crb", "p.168", "quick reload", "-", "1", "twohanded"},
    {"Shuriken (10)", "-", "drawn", "-", "85", "bleed 1d4", "1d4", "-", "1", "20", "crb", "p.168", "quick reload, thrown", "-", "-", "onehanded"},
    {"Throwing Net", "1", "drawn", "-", "750", "-", "-", "-", "2", "10", "crb", "p.168", "damage none", "-", "-", "onehanded"},
    {"Battlebow - advanced", "1", "Drawn", "Uncategorized", "9,640", "-", "2d8", "-", "8", "120", "DS4", "p.44", "Analog, archaic, quick reload", "Special", "1", "twohanded"},
    {"Battlebow - elite", "1", "Drawn", "Uncategorized", "39,700", "-", "4d8", "-", "12", "120", "DS4", "p.44", "Analog, archaic, quick reload", "Special", "1", "twohanded"},
    {"Battlebow - paragon", "1", "Drawn", "Uncategorized", "118,000", "-", "5d10", "-", "16", "120", "DS4", "p.44", "Analog, archaic, quick reload", "Special", "1", "twohanded"},
    {"Battlebow - tactical", "1", "Drawn", "Uncategorized", "1,900", "-", "1d8", "-", "4", "120", "DS4", "p.44", "Analog, archaic, quick reload", "Special", "1", "twohanded"},
    {"Shuriken - grooved (10)", "L", "Drawn -", "Uncategorized", "370", "injection dc +2", "1d8", "-", "4", "20", "arm", "p.25", "Injection, quick reload, thrown", "Special", "-", "onehanded"},
    {"Shuriken - microserrated (10)", "L", "Drawn -", "Uncategorized", "1,150", "bleed", "2d6", "-", "7", "20", "arm", "p.25", "Quick reload, thrown", "Special", "-", "onehanded"},
    {"Shuriken - dynamo (10)", "L", "Drawn -", "Uncategorized", "150,000", "- 12d6", "12d6", "-", "19", "40", "arm", "p.25", "Quick reload, recall, thrown", "Special", "-", "twohanded"},
    {"Shuriken - flashburst (10)", "L", "Drawn -", "Uncategorized", "4,650", "blind 1d4", "3d6", "-", "10", "20", "arm", "p.25", "Quick reload, thrown", "Special", "-", "twohanded"},
    {"Shuriken - razorleaf (10)", "L", "Drawn", "Uncategorized", "18,250", "bleed 2d6", "4d6", "-", "13", "20", "arm", "p.25", "Quick reload, thrown", "Special", "-", "twohanded"},
    {"Shuriken - whisperwind (10)", "L", "Drawn", "Uncategorized", "64,800", "confuse 1d6", "6d6", "-", "16", "10", "arm", "p.25", "Quick reload, thrown", "Special", "-", "twohanded"},
}};
// A new weapon needs its 16 cells and a higher count than 13 in the type. Spelling differs between
// the blocks, which matters to code that compares cells: the crb rows have "drawn" and a dash
// where later rows have "Drawn" and "Uncategorized", and "9,640" carries a comma.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

// The DS4 bows are in name order, not by grade: their ninth cells read 8, 12, 16, 4. Sorting them
// by grade has to compare numbers, since as text "12" comes before "4".
ItemTable specialWeaponsTable() { return buildTable<WeaponRow>(rows); }

}  // namespace quellarion::catalogue
