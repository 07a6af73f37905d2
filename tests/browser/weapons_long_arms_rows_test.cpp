#include "screen_rows.h"

#include <gtest/gtest.h>

namespace quellarion::browser {
namespace {

using fixtures::kWeaponCardStep;
using fixtures::Labels;

constexpr int kLongArms = fixtures::WeaponCategory::longArms;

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

// A card shows its own row at the heading and, renumbered, at its level.
TEST_F(WeaponsLongArmsRows, CardsShowEveryCellOfTheirRow) {
    expectSamples({
        {kLongArms, 0, 51, kScattergunUtility},
        {kLongArms, 0, 84, kBreachingGunUtility},
        {kLongArms, 1, 2, kScattergunUtility},
        {kLongArms, 4, 5, kBreachingGunUtility},
    });
}

// The aa row in capitals stands sixth, where the table stores it, and the leading blank of
// row 40's special cell survives behind the caption.
TEST_F(WeaponsLongArmsRows, OddCellsReachTheCardAsStored) {
    listLongArmsAt(0);
    EXPECT_EQ(labelsOf(5).front(), "TORVASK ROCKET REPEATER");
    EXPECT_EQ(labelsOf(40).at(10), "c10:  analog, injection");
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
