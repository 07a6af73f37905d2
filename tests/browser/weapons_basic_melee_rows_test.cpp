#include "screen_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace quellarion::browser {
namespace {

using fixtures::kWeaponCardStep;
using fixtures::Labels;
using fixtures::Names;

constexpr int kBasicMelee = fixtures::WeaponCategory::basicMelee;

// The weapons screen, opened on the real tables, listing the basic melee weapons.
class WeaponsBasicMeleeRows : public fixtures::ScreenRows {
protected:
    WeaponsBasicMeleeRows() : ScreenRows(fixtures::kWeaponsScreen) {}

    void show(int level) { ScreenRows::show(kBasicMelee, level); }
};

// Labels 1 to 9 take columns 1 to 9, labels 10 to 13 columns 12 to 15, and the source line
// takes the book and page last.
const Labels kHookKnife = {"Hook knife",   "c1: L",         "c2: -",          "c3: Uncategorized",
                           "c4: 6,300",    "c5: bleed 1d6", "c6: 1d8",        "c7: -",
                           "c8: 7",        "c9: -",         "c10: Analog",    "c11: Basic Melee",
                           "c12: -",       "c13: onehanded", "c14: arm - p.8"};

// A card shows its own row at the heading and, renumbered, at its level.
TEST_F(WeaponsBasicMeleeRows, CardsShowEveryCellOfTheirRow) {
    expectSamples({{kBasicMelee, 0, 57, kHookKnife}, {kBasicMelee, 7, 2, kHookKnife}});
    show(20);
    EXPECT_EQ(labelsOf(2).at(4), "c4: 919,000");
}

// The bare-handed strike has level "0": the heading shows it, no level from 1 to 20 does,
// so the levels together list one card fewer than the heading.
TEST_F(WeaponsBasicMeleeRows, TheLevelZeroRowIsListedOnlyUnderTheHeading) {
    show(0);
    EXPECT_EQ(labelsOf(16).front(), "Fist Strike");
    EXPECT_EQ(labelsOf(16).at(8), "c8: 0");
    EXPECT_EQ(labelsOf(16).at(4), "c4: 0");

    std::size_t listed = 0;
    for (int level = 1; level <= 20; ++level) {
        show(level);
        const Names names = shownNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "Fist Strike"), 0) << "level " << level;
        EXPECT_EQ(listHeight(), static_cast<float>(names.size()) * kWeaponCardStep - 10) << "level " << level;
        listed += names.size();
    }
    EXPECT_EQ(listed, 99U);
}

}  // namespace
}  // namespace quellarion::browser
