/*
 * Supplies the sniper weapon table: 49 fixed rows of 16 text cells, passed to buildTable in the
 * order written. The rows come from four books, 4 from pw, 5 from aa, 5 from crb and 35 from arm,
 * and each book's block is sorted by name on its own. Within a weapon family the models therefore
 * follow the alphabet and not the level: the Diasporan rifles run 7, 12, 17, 1, 20. The layout is
 * shared with the solarian weapon crystals, so adding, removing or moving a WeaponRow cell means
 * editing both files.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// The sniper weapons: the pw, aa and crb rows, each book by name, then the arm rows by name.
// Every row carries one sniper property, its distance written the way its book writes it.
constexpr LiteralRows<WeaponRow, 49> rows{{
    {"Deadfall rifle - hunter", "2", "6 Rounds", "Projectile", "1,420", "wound", "1d10", "P", "3", "80", "pw", "p.193", "Analog, sniper (600), unwieldy", "Sniper", "1", "twohanded"},
    {"Deadfall rifle - stalker", "2", "6 Rounds", "Projectile", "13,200", "bleed 2d6", "3d10", "P", "9", "90", "pw", "p.193", "Analog, sniper (1000), unwieldy", "Sniper", "1", "twohanded"},
    {"Ironwake rifle - deadeye", "2", "8 Rounds", "Projectile", "118,500", "-", "6d10", "P", "15", "120", "pw", "p.193", "Analog, sniper (1250), unwieldy", "Sniper", "1", "twohanded"},
    {"Ironwake rifle - marksman", "1", "4 Rounds", "Projectile", "4,650", "-", "2d10", "P", "6", "80", "pw", "p.193", "Analog, sniper (750), unwieldy", "Sniper", "1", "twohanded"},
    {"Diasporan rifle - advanced", "1", "20 charges", "-", "6,480", "-", "2d8", "-", "7", "70", "aa", "p.99", "Sniper (500), unwieldy", "-", "1", "twohanded"},
    {"Diasporan rifle - elite", "1", "40 charges", "-", "38,900", "-", "4d8", "-", "12", "80", "aa", "p.99", "Sniper (800), unwieldy", "-", "1", "twohanded"},
    {"Diasporan rifle - paragon", "1", "50 charges", "-", "262,000", "-", "7d8", "-", "17", "80", "aa", "p.99", "Sniper (1250), unwieldy", "-", "1", "twohanded"},
    {"Diasporan rifle - tactical", "1", "10 charges", "-", "350", "-", "1d8", "-", "1", "70", "aa", "p.99", "Sniper (250), unwieldy", "-", "1", "twohanded"},
    {"Diasporan rifle - ultimate", "1", "80 charges", "-", "935,000", "-", "11d8", "-", "20", "80", "aa", "p.99", "Sniper (1500), unwieldy", "-", "1", "twohanded"},
    {"Gale-Piercer Rifle - Elite", "2", "5 rounds", "-", "24300", "wound", "4d10", "-", "11", "80", "crb", "p.168", "analog, sniper (1000 ft.), unwieldy", "-", "1", "twohanded"},
    {"Gale-Piercer Rifle - Tactical", "1", "5 rounds", "-", "2150", "-", "1d12", "-", "4", "70", "crb", "p.168", "analog, sniper (500 ft.), unwieldy", "-", "1", "twohanded"},
    {"Ridgeback Rifle - Paragon", "2", "4 rounds", "-", "378000", "wound", "9d10", "-", "18", "100", "crb", "p.168", "analog, sniper (1500 ft.), unwieldy", "-", "1", "twohanded"},
    {"Shirren-Eye Rifle - Tactical", "1", "1 round", "-", "755", "-", "1d10", "-", "2", "70", "crb", "p.168", "analog, sniper (250 ft.), unwieldy", "-", "1", "twohanded"},
    {"Thunderhowl Rifle - Advanced", "1", "6 rounds", "-", "9150", "-", "2d12", "-", "8", "80", "crb", "p.168", "analog, sniper (750 ft.), unwieldy", "-", "1", "twohanded"},
    {"Breakaway rifle - courier", "1", "1 Rounds", "Projectile", "790", "-", "1d10", "-", "2", "70", "arm", "p.24", "Breakdown, sniper (500 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Breakaway rifle - ghost", "1", "1 Rounds", "Projectile", "56,300", "-", "5d10", "-", "13", "80", "arm", "p.24", "Breakdown, sniper (1,000 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Breakaway rifle - nomad", "1", "1 Rounds", "Projectile", "4,980", "-", "2d10", "-", "6", "70", "arm", "p.24", "Breakdown, sniper (650 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Breakaway rifle - outrider", "1", "1 Rounds", "Projectile", "18,700", "-", "4d10", "-", "10", "70", "arm", "p.24", "Breakdown, sniper (800 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Breakaway rifle - vanguard", "1", "1 Rounds", "Projectile", "171,500", "-", "7d10", "-", "16", "80", "arm", "p.24", "Breakdown, sniper (1,250 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Coil rifle - accelerant", "2", "8 Rounds", "Projectile", "82,400", "severe wound", "6d12", "-", "14", "120", "arm", "p.24", "Penetrating, sniper (1,250 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Coil rifle - magnetar", "2", "12 Rounds", "Projectile", "612,000", "severe wound", "12d12", "-", "19", "150", "arm", "p.24", "Penetrating, sniper (1,500 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Coil rifle - precision", "2", "6 Rounds", "Projectile", "12,750", "severe wound", "3d12", "-", "9", "100", "arm", "p.24", "Penetrating, sniper (1,000 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Coil rifle - scout", "2", "4 Rounds", "Projectile", "1,560", "severe wound", "1d12", "-", "3", "70", "arm", "p.24", "Sniper (600 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Coil rifle - tempest", "2", "10 Rounds", "Projectile", "27,900", "severe wound", "4d12", "-", "11", "140", "arm", "p.24", "Penetrating, sniper (1,000 ft.), unwieldy", "Sniper", "1", "twohanded"},
    {"Flamelance rifle - cinder", "2", "40 charges", "Flame", "2,240", "burn 1d6", "1d8", "-", "4", "50", "arm", "p.24", "Sniper (500 ft.), unwieldy", "Sniper", "8", "twohanded"},
    {"Flamelance rifle - inferno", "2", "100 charges", "Flame", "247,000", "burn 4d6", "8d8", "-", "17", "60", "arm", "p.24", "Sniper (800 ft.), unwieldy", "Sniper", "8", "twohanded"},
    {"Flamelance rifle - pyre", "2", "80 charges", "Flame", "36,200", "burn 3d6", "5d8", "-", "12", "50", "arm", "p.24", "Sniper (650 ft.), unwieldy", "Sniper", "8", "twohanded"},
    {"Flamelance rifle - scorch", "2", "40 charges", "Flame", "6,720", "burn 2d6", "2d8", "-", "7", "40", "arm", "p.24", "Sniper (600 ft.), unwieldy", "Sniper", "8", "twohanded"},
    {"Gamma rifle - isotope", "2", "100 charges", "Laser", "19,400", "irradiate", "3d10", "-", "10", "80", "arm", "p.24", "Radioactive, sniper (1,000 ft.), unwieldy", "Sniper", "10", "twohanded"},
    {"Gamma rifle - quasar", "2", "100 charges", "Laser", "104,000", "irradiate", "6d10", "-", "15", "90", "arm", "p.24", "Radioactive, sniper (1,250 ft.), unwieldy", "Sniper", "10", "twohanded"},
    {"Gamma rifle - synchrotron", "2", "100 charges", "Laser", "352,000", "irradiate", "9d10", "-", "18", "90", "arm", "p.24", "Radioactive, sniper (1,500 ft.), unwieldy", "Sniper", "10", "twohanded"},
    {"Gamma rifle - terestrial", "2", "50 charges", "Laser", "3,120", "irradiate", "1d10", "-", "5", "70", "arm", "p.24", "Radioactive, sniper (750 ft.), unwieldy", "Sniper", "10", "twohanded"},
    {"Nanoblight rifle - colony", "1", "20 Nanites", "Uncategorized", "9,480", "bleed 1d6", "2d6", "-", "8", "60", "arm", "p.25", "Sniper (600 ft.)", "Sniper", "4", "twohanded"},
    {"Nanoblight rifle - mite", "1", "10 Nanites", "Uncategorized", "410", "bleed 1d4", "1d4", "-", "1", "60", "arm", "p.25", "Sniper (500 ft.)", "Sniper", "4", "twohanded"},
    {"Nanoblight rifle - self-replicator", "1", "40 Nanites", "Uncategorized", "79,500", "bleed 2d6", "5d6", "-", "14", "70", "arm", "p.25", "Sniper (750 ft.)", "Sniper", "5", "twohanded"},
    {"Seeker rifle - falcon", "2", "6 Mini-rockets", "Projectile", "14,100", "-", "3d6", "-", "9", "140", "arm", "p.24", "Guided, indirect, sniper (1,000 ft.), unwieldy", "Sniper", "2", "twohanded"},
    {"Seeker rifle - harrier", "2", "6 Mini-rockets", "Projectile", "61,200", "-", "5d6", "-", "13", "150", "arm", "p.24", "Guided, indirect, sniper (1,250 ft.), unwieldy", "Sniper", "3", "twohanded"},
    {"Seeker rifle - kestrel", "2", "2 Mini-rockets", "Projectile", "2,060", "-", "1d6", "-", "4", "120", "arm", "p.24", "Guided, indirect, sniper (650 ft.), unwieldy", "Sniper", "2", "twohanded"},
    {"Seeker rifle - osprey", "2", "8 Mini-rockets", "Projectile", "158,000", "-", "7d6", "-", "16", "160", "arm", "p.24", "Guided, indirect, sniper (1,500 ft.), unwieldy", "Sniper", "2", "twohanded"},
    {"Seeker rifle - peregrine", "2", "9 Mini-rockets", "Projectile", "980,000", "-", "13d6", "-", "20", "160", "arm", "p.24", "Guided, indirect, sniper (1,500 ft.), unwieldy", "Sniper", "3", "twohanded"},
    {"Sunspike rifle - corona", "2", "40 charges", "Plasma", "25,600", "-", "4d8", "-", "11", "80", "arm", "p.24", "Sniper (800 ft.), unwieldy", "Sniper", "5", "twohanded"},
    {"Sunspike rifle - eclipse", "2", "80 charges", "Plasma", "543,000", "-", "11d8", "-", "19", "100", "arm", "p.24", "Sniper (1,250 ft.), unwieldy", "Sniper", "8", "twohanded"},
    {"Sunspike rifle - flare", "2", "20 charges", "Plasma", "2,410", "-", "1d8", "-", "4", "60", "arm", "p.24", "Sniper (750 ft.)", "Sniper", "4", "twohanded"},
    {"Sunspike rifle - helion", "2", "40 charges", "Plasma", "8,340", "-", "2d8", "-", "8", "80", "arm", "p.24", "Guided, sniper (800 ft.), unwieldy", "Sniper", "5", "twohanded"},
    {"Sunspike rifle - photon", "2", "20 charges", "Plasma", "4,120", "-", "2d6", "-", "6", "70", "arm", "p.24", "Sniper (750 ft.)", "Sniper", "4", "twohanded"},
    {"Sunspike rifle - solstice", "2", "50 charges", "Plasma", "54,800", "-", "5d8", "-", "13", "90", "arm", "p.24", "Sniper (1,000 ft.), unwieldy", "Sniper", "5", "twohanded"},
    {"Wraith-sting rifle - hornet", "1", "1 Darts", "Uncategorized", "42,100", "injection dc +2", "-", "-", "12", "80", "arm", "p.25", "Injection, sniper (800 ft.), subtle, unwieldy", "Sniper", "1", "twohanded"},
    {"Wraith-sting rifle - wasp", "1", "1 Darts", "Uncategorized", "2,980", "injection dc +2", "-", "-", "5", "60", "arm", "p.25", "Injection, sniper (500 ft.), subtle, unwieldy", "Sniper", "1", "twohanded"},
    {"Wraith-sting rifle - yellowjacket", "1", "1 Darts", "Uncategorized", "198,000", "injection dc +2", "-", "-", "16", "80", "arm", "p.25", "Injection, sniper (1,250 ft.), subtle, unwieldy", "Sniper", "1", "twohanded"},
}};
// Being complete does not make the rows uniform. The aa and crb rows hold "-" for the weapon kind
// in the fourth cell and again in the fourteenth, where the pw and arm rows say "Sniper", so
// filtering on either cell loses ten rifles. Only the pw rows give a damage letter, "P". The three
// Wraith-sting rifles have "-" for damage and carry their effect in the sixth cell as "injection
// dc +2". The capacity cell joins a number and a unit whose wording varies, such as "5 rounds", "1
// Rounds", "20 Nanites" and "6 Mini-rockets".
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

// The cells reach buildTable as raw text, so readers meet each book's notation. A sniper distance
// of one thousand appears as "(1000)", "(1000 ft.)" or "(1,000 ft.)", and the property may start
// with a capital when it comes first. Property lists must be split on a comma plus a blank:
// "Guided, indirect, sniper (1,000 ft.), unwieldy" then gives four properties, while splitting on
// the bare comma cuts the distance in two. Likewise a name divides into family and model at " - "
// with its blanks, since "Wraith-sting rifle - wasp" has a hyphen of its own.
ItemTable sniperWeaponsTable() { return buildTable<WeaponRow>(rows); }

}  // namespace quellarion::catalogue
