#include "screen_rows.h"

#include <gtest/gtest.h>

namespace quellarion::browser {
namespace {

using fixtures::Labels;

constexpr int kAmmunition = fixtures::WeaponCategory::ammunition;
constexpr int kGrenades = fixtures::WeaponCategory::grenades;
constexpr int kSpecialAmmunition = fixtures::WeaponCategory::specialAmmunition;

// The weapons screen, opened on the real tables.
class WeaponsGrenadesAmmunitionRows : public fixtures::ScreenRows {
protected:
    WeaponsGrenadesAmmunitionRows() : ScreenRows(fixtures::kWeaponsScreen) {}
};

// Labels 1-9 show columns 1-9, labels 10-13 columns 12-15, and the source line comes last; a
// grenade without a book code shows "-" before its page.
const Labels kPlasmaMissileIonized = {
    "Plasma missile - ionized", "c1: 1", "c2: -", "c3: -", "c4: 6,700", "c5: -", "c6: -", "c7: -", "c8: 11", "c9: -",
    "c10: 8d8 E & F", "c11: -", "c12: -", "c13: -", "c14: arm - p.25"};
const Labels kDisruptionGrenade = {
    "Disruption grenade", "c1: L", "c2: drawn", "c3: -", "c4: 1,600", "c5: -", "c6: 2d10", "c7: So", "c8: 8",
    "c9: 20", "c10: explode (2d10 So, staggered, 20 ft.)", "c11: -", "c12: -", "c13: onehanded", "c14: - - p.26"};
const Labels kHoloGrenadeMk1 = {
    "Holo grenade - mk 1", "c1: L", "c2: drawn", "c3: -", "c4: 50", "c5: -", "c6: -", "c7: -", "c8: 1", "c9: 20",
    "c10: explode ((see text), 10 ft.)", "c11: -", "c12: -", "c13: onehanded", "c14: - - p.122"};

// No special ammunition is level 1: the list empties, and its height drops to -10 from the
// height of the list it replaced.
TEST_F(WeaponsGrenadesAmmunitionRows, SpecialAmmunitionAtLevelOneMakesNoCard) {
    show(kAmmunition, 0);
    ASSERT_EQ(cardNames().size(), 35U);
    show(kSpecialAmmunition, 1);
    EXPECT_TRUE(cardNames().empty());
    EXPECT_EQ(listHeight(), -10.0F);
}

// A card shows its own row at the heading and, renumbered, at its level.
TEST_F(WeaponsGrenadesAmmunitionRows, CardsShowEveryCellOfTheirRow) {
    expectSamples({
        {kAmmunition, 0, 33, kPlasmaMissileIonized},
        {kAmmunition, 11, 0, kPlasmaMissileIonized},
        {kGrenades, 0, 42, kDisruptionGrenade},
        {kGrenades, 8, 2, kDisruptionGrenade},
        {kGrenades, 1, 5, kHoloGrenadeMk1},
    });
}

}  // namespace
}  // namespace quellarion::browser
