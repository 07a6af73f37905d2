#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace quellarion::browser {
namespace {

using catalogue::WeaponRow;
using fixtures::kWeaponCardStep;
using fixtures::Labels;
using fixtures::namesAt;

constexpr int kAdvancedMelee = 1;

// The weapons screen, opened on the real tables, listing the advanced melee weapons.
class WeaponsAdvancedMeleeRows : public fixtures::ScreenRows {
protected:
    WeaponsAdvancedMeleeRows() : ScreenRows(fixtures::kWeaponsScreen) {}

    void listAdvancedMeleeAt(int level) { show(kAdvancedMelee, level); }
};

TEST_F(WeaponsAdvancedMeleeRows, TheHeadingListsAll286RowsInStoredOrder) {
    listAdvancedMeleeAt(0);
    ASSERT_TRUE(expectList(286, kWeaponCardStep));
    EXPECT_EQ(shownNames(), namesAt(catalogue::advMeleeWeaponsTable(), WeaponRow::level, 0));
    EXPECT_EQ(shownNames().front(), "Glimmer saber - dawn");
    EXPECT_EQ(shownNames().back(), "Zephyr fan - tempest");
}

TEST_F(WeaponsAdvancedMeleeRows, LevelSixteenListsItsEighteenRows) {
    listAdvancedMeleeAt(16);
    ASSERT_TRUE(expectList(18, kWeaponCardStep));
    EXPECT_EQ(shownNames(), namesAt(catalogue::advMeleeWeaponsTable(), WeaponRow::level, 16));
    expectEveryCardShows(8, "c8: 16");
}

// Labels 1 to 9 show columns 1 to 9, labels 10 to 13 columns 12 to 15, and the source
// line the book and page of columns 10 and 11.
TEST_F(WeaponsAdvancedMeleeRows, TheTacticalCryopikeCardShowsEveryCell) {
    listAdvancedMeleeAt(0);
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
