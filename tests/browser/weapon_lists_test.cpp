#include "catalogue/layouts.h"
#include "catalogue/registry.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace quellarion::browser {
namespace {

using Category = fixtures::WeaponCategory;
using fixtures::kWeaponCardStep;
using fixtures::Names;

// The weapons screen, opened on the real tables.
class WeaponLists : public fixtures::ScreenRows {
protected:
    WeaponLists() : ScreenRows(fixtures::kWeaponsScreen) {}
};

// One choice of category and level, and the list it gives: `cards` cards holding the table's
// rows at that level (every row at the heading) in stored order. Some cases also spell out
// the names the user reads, or the first and last of them.
struct ListCase {
    std::string_view table;  // the field of the table the category shows
    int category;
    int level;
    std::size_t cards;
    Names names{};
    std::string first{};
    std::string last{};
};

const ListCase kLists[] = {
    {"advMeleeWeapons", Category::advancedMelee, 0, 286, {}, "Glimmer saber - dawn", "Zephyr fan - tempest"},
    {"advMeleeWeapons", Category::advancedMelee, 16, 18},
    {"ammu", Category::ammunition, 0, 35},
    {"ammu", Category::ammunition, 1, 10},
    {"ammu", Category::ammunition, 11, 1},
    {"basicMeleeWeapons", Category::basicMelee, 0, 100, {}, "Thornpike - apex", "Weighted chain - mooring"},
    // The lash models stand by level, so level 7 lists the aa row before the arm rows.
    {"basicMeleeWeapons", Category::basicMelee, 7, 5,
     {"Barbtail lash - warrior", "Fang knife - prowler", "Hook knife", "Retractable spike - forearm",
      "Skinning knife - trapper"}},
    {"basicMeleeWeapons", Category::basicMelee, 20, 4,
     {"Thornpike - apex", "Chitinblade - queen", "Ratchet saw - wrecker", "Shellhammer - siege"}},
    {"granadas", Category::grenades, 0, 86},
    {"granadas", Category::grenades, 1, 8},
    {"granadas", Category::grenades, 8, 4},
    {"heavyWeapons", Category::heavy, 0, 187, {}, "Arcflare emitter - coil", "Zero-point freezer - stasis"},
    {"heavyWeapons", Category::heavy, 3, 11},
    {"heavyWeapons", Category::heavy, 10, 10},
    {"longArms", Category::longArms, 0, 181, {}, "Shardcaster - apex", "Wave modulator IV"},
    {"longArms", Category::longArms, 1, 7,
     {"Shardcaster - hunting", "Compound Bow", "Scattergun - Utility", "Cryoburst carbine - chill",
      "Flare launcher - beacon", "Lumen rifle - candle", "Stormcaller rifle - zephyr"}},
    {"longArms", Category::longArms, 4, 9,
     {"Bolt Rifle - Hunter", "Pulse Carbine - Drummer", "Thermal Ray - Blaze", "Zero Rifle - Icicle",
      "Avalanche projector - powder", "Breaching gun - utility", "Nanite unmaker - drone", "Stormcaller rifle - gale",
      "Thunderclap rifle I"}},
    {"smallArms", Category::smallArms, 0, 178},
    {"smallArms", Category::smallArms, 6, 10},
    {"smallArms", Category::smallArms, 15, 8},
    {"sniperWeapons", Category::sniper, 0, 49, {}, "Deadfall rifle - hunter", "Wraith-sting rifle - yellowjacket"},
    {"sniperWeapons", Category::sniper, 5, 2, {"Gamma rifle - terestrial", "Wraith-sting rifle - wasp"}},
    {"sniperWeapons", Category::sniper, 12, 3,
     {"Diasporan rifle - elite", "Flamelance rifle - pyre", "Wraith-sting rifle - hornet"}},
    {"solarianWeaponCrystal", Category::crystals, 0, 61},
    {"solarianWeaponCrystal", Category::crystals, 1, 3},
    {"specialWeapons", Category::special, 0, 13, {}, "Bow", "Shuriken - whisperwind (10)"},
    // The special weapons at level 4 keep a DS4 bow ahead of an arm throwing star.
    {"specialWeapons", Category::special, 4, 2, {"Battlebow - tactical", "Shuriken - grooved (10)"}},
    {"specialWeapons", Category::special, 19, 1, {"Shuriken - dynamo (10)"}},
    {"weaponsAccessories", Category::accessories, 0, 27},
    {"weaponsAccessories", Category::accessories, 1, 6},
    {"weaponsAccessories", Category::accessories, 7, 3},
    {"fusionSeals", Category::fusions, 0, 85},
    {"fusionSeals", Category::fusions, 5, 16},
};

// The names of the table's rows at the level, in stored order; the fusions keep their level
// in a column of their own.
Names storedNamesAt(const catalogue::TableEntry& entry, int level) {
    const std::size_t levelColumn =
        entry.layout == catalogue::FusionRow::layoutName ? catalogue::FusionRow::level : catalogue::WeaponRow::level;
    return fixtures::namesAt(entry.build(), levelColumn, level);
}

// The heading lists every row in stored order; a level lists exactly its rows, renumbered
// from 0, each card showing that level.
TEST_F(WeaponLists, EachChoiceListsItsRowsInStoredOrder) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(std::string(c.table) + ", category " + std::to_string(c.category) + ", level " +
                     std::to_string(c.level));
        const catalogue::TableEntry* entry = catalogue::findTable(c.table);
        ASSERT_NE(entry, nullptr);
        show(c.category, c.level);
        expectList(c.cards, kWeaponCardStep);
        const Names shown = shownNames();
        EXPECT_EQ(shown, storedNamesAt(*entry, c.level));
        if (!c.names.empty()) {
            EXPECT_EQ(shown, c.names);
        }
        if (!c.first.empty() && !shown.empty()) {  // an empty list has failed the count already
            EXPECT_EQ(shown.front(), c.first);
            EXPECT_EQ(shown.back(), c.last);
        }
        if (c.level != 0) {
            expectEveryCardShows(8, "c8: " + std::to_string(c.level));
        }
    }
}

}  // namespace
}  // namespace quellarion::browser
