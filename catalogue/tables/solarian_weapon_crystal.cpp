/*
 * Supplies the table of solarian weapon crystals: 61 fixed rows, 6 from pw, 24 from crb and 31
 * from arm, passed to buildTable as one list. Crystals use the weapon layout although much of it
 * does not apply to them, so bulk, capacity, weapon kind, range and the last three cells are "-"
 * in every row. What sets one crystal apart is its name, cost and level, and for the arm rows also
 * damage, critical effect, damage letter and properties. The row number given in the comment on
 * the rows counts from zero.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// The solarian weapon crystals: the pw and crb rows by name, then the arm rows by name. A kind's
// grades therefore stand in the alphabetical order of the grade word, not by level. Row 37 keeps
// the spelling "Gloun", and the positron grades keep their levels out of grade order.
constexpr LiteralRows<WeaponRow, 61> rows{{
    {"Tauon Crystal (Greater)", "-", "-", "-", "54,500", "-", "-", "-", "13", "-", "pw", "p.193", "-", "-", "-", "-"},
    {"Tauon Crystal (Least)", "-", "-", "-", "235", "-", "-", "-", "1", "-", "pw", "p.193", "-", "-", "-", "-"},
    {"Tauon Crystal (Lesser)", "-", "-", "-", "6000", "-", "-", "-", "7", "-", "pw", "p.193", "-", "-", "-", "-"},
    {"Tauon Crystal (Minor)", "-", "-", "-", "1850", "-", "-", "-", "4", "-", "pw", "p.193", "-", "-", "-", "-"},
    {"Tauon Crystal (Standard)", "-", "-", "-", "17,500", "-", "-", "-", "10", "-", "pw", "p.193", "-", "-", "-", "-"},
    {"Tauon Crystal (True)", "-", "-", "-", "161,000", "-", "-", "-", "16", "-", "pw", "p.193", "-", "-", "-", "-"},
    {"Gluon Crystal (Greater)", "-", "-", "-", "197500", "-", "-", "-", "17", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Gluon Crystal (Least)", "-", "-", "-", "3400", "-", "-", "-", "5", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Gluon Crystal (Lesser)", "-", "-", "-", "24800", "-", "-", "-", "11", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Gluon Crystal (Minor)", "-", "-", "-", "9100", "-", "-", "-", "8", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Gluon Crystal (Standard)", "-", "-", "-", "66300", "-", "-", "-", "14", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Gluon Crystal (True)", "-", "-", "-", "472000", "-", "-", "-", "19", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Hadron Crystal (Greater)", "-", "-", "-", "108400", "-", "-", "-", "15", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Hadron Crystal (Least)", "-", "-", "-", "2900", "-", "-", "-", "3", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Hadron Crystal (Lesser)", "-", "-", "-", "13200", "-", "-", "-", "9", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Hadron Crystal (Minor)", "-", "-", "-", "4700", "-", "-", "-", "6", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Hadron Crystal (Standard)", "-", "-", "-", "36900", "-", "-", "-", "12", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Hadron Crystal (True)", "-", "-", "-", "318600", "-", "-", "-", "18", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Lepton Crystal (Greater)", "-", "-", "-", "152300", "-", "-", "-", "16", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Lepton Crystal (Least)", "-", "-", "-", "3150", "-", "-", "-", "3", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Lepton Crystal (Lesser)", "-", "-", "-", "18600", "-", "-", "-", "10", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Lepton Crystal (Minor)", "-", "-", "-", "6850", "-", "-", "-", "7", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Lepton Crystal (Standard)", "-", "-", "-", "49700", "-", "-", "-", "13", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Lepton Crystal (True)", "-", "-", "-", "916200", "-", "-", "-", "20", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Meson Crystal (Greater)", "-", "-", "-", "341000", "-", "-", "-", "18", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Meson Crystal (Least)", "-", "-", "-", "5200", "-", "-", "-", "6", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Meson Crystal (Lesser)", "-", "-", "-", "38400", "-", "-", "-", "12", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Meson Crystal (Minor)", "-", "-", "-", "14100", "-", "-", "-", "9", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Meson Crystal (Standard)", "-", "-", "-", "113800", "-", "-", "-", "15", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Meson Crystal (True)", "-", "-", "-", "874500", "-", "-", "-", "20", "-", "crb", "p.189", "-", "-", "-", "-"},
    {"Electron crystal - greater", "-", "-", "-", "102,500", "-", "3d6", "E", "15", "-", "arm", "p.26", "Stun", "-", "-", "-"},
    {"Electron crystal - least", "-", "-", "-", "640", "-", "1", "E", "2", "-", "arm", "p.26", "Stun", "-", "-", "-"},
    {"Electron crystal - lesser", "-", "-", "-", "8,700", "-", "1d6", "E", "8", "-", "arm", "p.26", "Stun", "-", "-", "-"},
    {"Electron crystal - minor", "-", "-", "-", "2,950", "-", "1d3", "E", "5", "-", "arm", "p.26", "Stun", "-", "-", "-"},
    {"Electron crystal - shard", "-", "-", "-", "280", "-", "1", "E", "1", "-", "arm", "p.26", "Stun", "-", "-", "-"},
    {"Electron crystal - standard", "-", "-", "-", "24,600", "-", "2d6", "E", "11", "-", "arm", "p.26", "Stun", "-", "-", "-"},
    {"Electron crystal - true", "-", "-", "-", "315,000", "-", "4d6", "E", "18", "-", "arm", "p.26", "Stun", "-", "-", "-"},
    {"Gloun crystal - shard", "-", "-", "-", "115", "wound", "1", "-", "1", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Muon crystal - shard", "-", "-", "-", "455", "bleed 1d4", "1", "-", "3", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Photon crystal - shard", "-", "-", "-", "1,250", "burn 1d4", "1", "F", "3", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Positron crystal - least", "-", "-", "-", "1,380", "irradiate", "1d2", "F", "3", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Positron crystal - lesser", "-", "-", "-", "468,000", "irradiate", "5d6", "F", "19", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Positron crystal - minor", "-", "-", "-", "47,800", "irradiate", "3d6", "F", "13", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Quark crystal - greater", "-", "-", "-", "148,000", "-", "7d4", "-", "16", "-", "arm", "p.26", "Penetrating", "-", "-", "-"},
    {"Quark crystal - lesser", "-", "-", "-", "12,900", "-", "2d4", "-", "9", "-", "arm", "p.26", "Penetrating", "-", "-", "-"},
    {"Quark crystal - minor", "-", "-", "-", "4,150", "-", "1d4", "-", "6", "-", "arm", "p.26", "Penetrating", "-", "-", "-"},
    {"Quark crystal - standard", "-", "-", "-", "35,200", "-", "4d4", "-", "12", "-", "arm", "p.26", "Penetrating", "-", "-", "-"},
    {"Quark crystal - true", "-", "-", "-", "790,000", "-", "10d4", "-", "20", "-", "arm", "p.26", "Penetrating", "-", "-", "-"},
    {"Tachyon crystal - greater", "-", "-", "-", "106,000", "-", "1d6", "-", "15", "-", "arm", "p.26", "Variant boost 4d6 (4/day)", "-", "-", "-"},
    {"Tachyon crystal - least", "-", "-", "-", "1,460", "-", "1", "-", "3", "-", "arm", "p.26", "Variant boost 1d3 (2/day)", "-", "-", "-"},
    {"Tachyon crystal - lesser", "-", "-", "-", "13,600", "-", "1d3", "-", "9", "-", "arm", "p.26", "Variant boost 2d6 (3/day)", "-", "-", "-"},
    {"Tachyon crystal - minor", "-", "-", "-", "4,400", "-", "1d2", "-", "6", "-", "arm", "p.26", "Variant boost 1d6 (2/day)", "-", "-", "-"},
    {"Tachyon crystal - standard", "-", "-", "-", "37,700", "-", "1d4", "-", "12", "-", "arm", "p.26", "Variant boost 3d6 (3/day)", "-", "-", "-"},
    {"Tachyon crystal - true", "-", "-", "-", "329,500", "-", "1d8", "-", "18", "-", "arm", "p.26", "Variant boost 6d6 (5/day)", "-", "-", "-"},
    {"Z-boson crystal - greater", "-", "-", "-", "212,000", "push (25 ft.)", "4d6", "-", "17", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Z-boson crystal - least", "-", "-", "-", "1,950", "push (5 ft.)", "1d2", "-", "4", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Z-boson crystal - lesser", "-", "-", "-", "17,900", "push (10 ft.)", "2d4", "-", "10", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Z-boson crystal - minor", "-", "-", "-", "6,300", "push (10 ft.)", "1d4", "-", "7", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Z-boson crystal - shard", "-", "-", "-", "520", "push (5 ft.)", "1", "-", "2", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Z-boson crystal - standard", "-", "-", "-", "71,400", "push (20 ft.)", "3d4", "-", "14", "-", "arm", "p.26", "-", "-", "-", "-"},
    {"Z-boson crystal - true", "-", "-", "-", "835,000", "push (30 ft.)", "6d6", "-", "20", "-", "arm", "p.26", "-", "-", "-", "-"},
}};
// With so many "-" cells in a row, position is what gives a value its meaning, and a full row can
// still be wrong if a value slips by one place. In the pw and crb rows just five of the sixteen
// cells hold a value: the first is the name, the fifth the cost, the ninth the level, and the
// eleventh and twelfth the book and page. The arm rows also fill the seventh cell with damage,
// which is either dice such as "3d6" or a bare "1" for the weakest crystals, so a dice reader must
// accept a number without a "d".
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

// The table keeps the written order, so a caller that wants crystals by strength has to sort on
// level. The gluon rows read 17, 5, 11, 8, 14, 19; sorted, they go least 5, minor 8, lesser 11,
// standard 14, greater 17, true 19, which puts minor below lesser. Not every kind has every grade:
// the muon crystal exists only as a shard, and the quark crystals have neither shard nor least.
// Costs also need cleaning before they are compared as numbers, since "6000" and "17,500" occur
// within the same tauon group.
ItemTable solarianWeaponCrystalTable() { return buildTable<WeaponRow>(rows); }

}  // namespace quellarion::catalogue
