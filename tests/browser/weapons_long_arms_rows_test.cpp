#include "screen_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace quellarion::browser {
namespace {

using fixtures::kWeaponCardStep;
using fixtures::Labels;
using fixtures::Names;

constexpr int kLongArms = 6;

// The weapons screen, opened on the real tables, listing the longarms at one level.
class WeaponsLongArmsRows : public fixtures::ScreenRows {
protected:
    WeaponsLongArmsRows() : ScreenRows(fixtures::kWeaponsScreen) {}

    void listLongArmsAt(int level) { show(kLongArms, level); }
};

const Labels kScattergunUtility = {"Scattergun - Utility", "c1: 1", "c2: 4 shells", "c3: -", "c4: 235",
                                   "c5: -", "c6: 1d4", "c7: -", "c8: 1", "c9: 15", "c10: analog, blast",
                                   "c11: -", "c12: 1", "c13: twohanded", "c14: crb - p.168"};
const Labels kBreachingGunUtility = {"Breaching gun - utility", "c1: 1", "c2: 4 Shells", "c3: Projectile",
                                     "c4: 2,350", "c5: knockdown", "c6: 1d10", "c7: -", "c8: 4", "c9: 20",
                                     "c10: Analog, breach, penetrating", "c11: Longarms", "c12: 1",
                                     "c13: twohanded", "c14: arm - p.20"};

TEST_F(WeaponsLongArmsRows, TheHeadingListsEveryRowInStoredOrder) {
    listLongArmsAt(0);
    ASSERT_TRUE(expectList(181, kWeaponCardStep));
    EXPECT_EQ(labelsOf(0).front(), "Shardcaster - apex");
    EXPECT_EQ(labelsOf(5).front(), "TORVASK ROCKET REPEATER");
    EXPECT_EQ(labelsOf(180).front(), "Wave modulator IV");
    EXPECT_EQ(labelsOf(51), kScattergunUtility);
    EXPECT_EQ(labelsOf(84), kBreachingGunUtility);
    // The leading blank of the cell survives behind the caption.
    EXPECT_EQ(labelsOf(40).at(10), "c10:  analog, injection");
}

// A level lists just its rows, renumbered from 0, each card still showing its own row.
TEST_F(WeaponsLongArmsRows, EachLevelListsItsRows) {
    struct Case {
        int level;
        Names names;
        std::size_t sampleCard;
        const Labels& sample;
    };
    const Case cases[] = {
        {1,
         {"Shardcaster - hunting", "Compound Bow", "Scattergun - Utility", "Cryoburst carbine - chill",
          "Flare launcher - beacon", "Lumen rifle - candle", "Stormcaller rifle - zephyr"},
         2,
         kScattergunUtility},
        {4,
         {"Bolt Rifle - Hunter", "Pulse Carbine - Drummer", "Thermal Ray - Blaze", "Zero Rifle - Icicle",
          "Avalanche projector - powder", "Breaching gun - utility", "Nanite unmaker - drone",
          "Stormcaller rifle - gale", "Thunderclap rifle I"},
         5,
         kBreachingGunUtility},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        listLongArmsAt(c.level);
        expectList(c.names.size(), kWeaponCardStep);
        EXPECT_EQ(shownNames(), c.names);
        EXPECT_EQ(labelsOf(c.sampleCard), c.sample);
    }
}

// Moving from one level to another replaces the cards: the cleared ones are gone after the frame.
TEST_F(WeaponsLongArmsRows, ChangingTheLevelReplacesTheList) {
    listLongArmsAt(0);
    chooseLevel(4);
    expectList(9, kWeaponCardStep);
    EXPECT_EQ(labelsOf(0).front(), "Bolt Rifle - Hunter");
}

}  // namespace
}  // namespace quellarion::browser
