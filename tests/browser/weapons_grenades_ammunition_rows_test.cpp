#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace quellarion::browser {
namespace {

using catalogue::WeaponRow;
using fixtures::kWeaponCardStep;
using fixtures::Labels;
using fixtures::namesAt;

// The category selector's indexes of the three tables.
constexpr int kAmmunition = 2;
constexpr int kGrenades = 4;
constexpr int kSpecialAmmunition = 10;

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

// The heading lists every row; a level lists exactly its rows, renumbered from 0.
TEST_F(WeaponsGrenadesAmmunitionRows, EachSelectionListsItsRows) {
    struct Case {
        int category;
        int level;
        std::size_t cards;
        std::size_t sampleCard;
        const Labels* sample;  // the labels of one card, where the case checks one
    };
    const Case cases[] = {
        {kAmmunition, 0, 35, 33, &kPlasmaMissileIonized},
        {kAmmunition, 1, 10, 0, nullptr},
        {kAmmunition, 11, 1, 0, &kPlasmaMissileIonized},
        {kGrenades, 0, 86, 42, &kDisruptionGrenade},
        {kGrenades, 8, 4, 2, &kDisruptionGrenade},
        {kGrenades, 1, 8, 5, &kHoloGrenadeMk1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + ", level " + std::to_string(c.level));
        show(c.category, c.level);
        const catalogue::ItemTable table =
            c.category == kAmmunition ? catalogue::ammuTable() : catalogue::granadasTable();
        expectList(c.cards, kWeaponCardStep);
        EXPECT_EQ(shownNames(), namesAt(table, WeaponRow::level, c.level));
        if (c.sample != nullptr) {
            EXPECT_EQ(labelsOf(c.sampleCard), *c.sample);
        }
        if (c.level != 0) {
            expectEveryCardShows(8, "c8: " + std::to_string(c.level));
        }
    }
}

}  // namespace
}  // namespace quellarion::browser
