#include "screen_rows.h"

#include <gtest/gtest.h>

namespace quellarion::browser {
namespace {

using fixtures::Labels;

// The weapons screen, opened on the real tables, listing the advanced melee weapons.
class WeaponsAdvancedMeleeRows : public fixtures::ScreenRows {
protected:
    WeaponsAdvancedMeleeRows() : ScreenRows(fixtures::kWeaponsScreen) {}
};

// Labels 1 to 9 show columns 1 to 9, labels 10 to 13 columns 12 to 15, and the source
// line the book and page of columns 10 and 11.
TEST_F(WeaponsAdvancedMeleeRows, TheTacticalCryopikeCardShowsEveryCell) {
    show(fixtures::WeaponCategory::advancedMelee, 0);
    const Labels expected = {"Cryopike - Tactical",
                             "c1: 2",
                             "c2: -",
                             "c3: -",
                             "c4: 3360",
                             "c5: -",
                             "c6: 1d8",
                             "c7: c",
                             "c8: 5",
                             "c9: -",
                             "c10: powered (capacity 40-usage 2), reach",
                             "c11: -",
                             "c12: -",
                             "c13: twohanded",
                             "c14: crb - p.168"};
    EXPECT_EQ(labelsOf(9), expected);
}

}  // namespace
}  // namespace quellarion::browser
