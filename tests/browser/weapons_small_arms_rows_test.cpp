#include "screen_rows.h"

#include <gtest/gtest.h>

namespace quellarion::browser {
namespace {

using fixtures::kWeaponCardStep;
using fixtures::Labels;

constexpr int kSmallArms = fixtures::WeaponCategory::smallArms;

// The weapons screen, opened on the real tables, listing the small arms at one level.
class WeaponsSmallArmsRows : public fixtures::ScreenRows {
protected:
    WeaponsSmallArmsRows() : ScreenRows(fixtures::kWeaponsScreen) {}

    void list(int level) { show(kSmallArms, level); }
};

const Labels kWhiteStar = {"Plasma Pistol - White Star",
                           "c1: L",
                           "c2: 100 charges",
                           "c3: -",
                           "c4: 107500",
                           "c5: burn 2d8",
                           "c6: 3d8",
                           "c7: -",
                           "c8: 15",
                           "c9: 30",
                           "c10: line, unwieldy",
                           "c11: -",
                           "c12: 20",
                           "c13: onehanded",
                           "c14: crb - p.168"};

const Labels kSwagger = {"Handcannon - swagger",
                         "c1: L",
                         "c2: 6 Shells",
                         "c3: Projectile",
                         "c4: 4,350",
                         "c5: knockdown",
                         "c6: 1d12",
                         "c7: -",
                         "c8: 6",
                         "c9: 40",
                         "c10: Analog, free hands (1), unwieldy",
                         "c11: Small Arms",
                         "c12: 1",
                         "c13: onehanded",
                         "c14: arm - p.15"};

// A card shows its own row at the heading and, renumbered, at its level; columns 10 and 11
// reach the source line only.
TEST_F(WeaponsSmallArmsRows, CardsShowEveryCellOfTheirRow) {
    expectSamples({
        {kSmallArms, 0, 20, kWhiteStar},
        {kSmallArms, 0, 93, kSwagger},
        {kSmallArms, 15, 0, kWhiteStar},
        {kSmallArms, 6, 3, kSwagger},
    });
    list(0);
    EXPECT_EQ(labelsOf(49).at(4), "c4: 171,00") << "the malformed cost is shown as stored";
    EXPECT_EQ(labelsOf(64).back(), "c14: DS5 - p.39");
}

// Going from a level back to the heading replaces the short list by the whole table.
TEST_F(WeaponsSmallArmsRows, BackToTheHeadingListsEveryRowAgain) {
    list(20);
    ASSERT_EQ(cardNames().size(), 7U);
    chooseLevel(0);
    expectList(178, kWeaponCardStep);
}

}  // namespace
}  // namespace quellarion::browser
