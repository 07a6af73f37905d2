/*
 * Opens the weapons screen on the heavy category and compares the full label list of chosen cards
 * with literal expectations. Each expectation is written once and reused for the whole listing and
 * for a single level, so both views must show the same text.
 */
#include "screen_rows.h"

#include <gtest/gtest.h>

namespace quellarion::browser {
namespace {

using fixtures::Labels;

constexpr int kHeavyWeapons = fixtures::WeaponCategory::heavy;

// The weapons screen, opened on the real tables, listing the heavy weapons.
class WeaponsHeavyRows : public fixtures::ScreenRows {
protected:
    WeaponsHeavyRows() : ScreenRows(fixtures::kWeaponsScreen) {}
};

const Labels kStarheartRedStar = {
    "Starheart cannon - red star", "c1: 2", "c2: 40 charges", "c3: Plasma", "c4: 1,300", "c5: blind", "c6: 1d6",
    "c7: E & F", "c8: 3", "c9: 100", "c10: Bright, explode (5), unwieldy", "c11: Heavy", "c12: 5", "c13: twohanded",
    "c14: pw - p.193"};
const Labels kReactionCannonHeavy = {
    "Reaction Cannon - Heavy", "c1: 3", "c2: 6 rounds", "c3: -", "c4: 16750", "c5: -", "c6: 3d10", "c7: -", "c8: 10",
    "c9: 100", "c10: penetrating", "c11: -", "c12: 1", "c13: twohanded", "c14: crb - p.168"};
const Labels kMinelayerMerc = {
    "Minelayer - merc", "c1: 2", "c2: 8 Grenades", "c3: Uncategorized", "c4: 1,470", "c5: -", "c6: -", "c7: -",
    "c8: 3", "c9: 40", "c10: Mine", "c11: Heavy", "c12: 1", "c13: twohanded", "c14: arm - p.23"};

// Labels 1-9 show columns 1-9, labels 10-13 columns 12-15, and the source line comes last.
TEST_F(WeaponsHeavyRows, CardsShowEveryCellOfTheirRow) {
    // A sample gives category, level, zero-based card position and expected labels; level 0 lists
    // the whole category. The Starheart cannon is card 5 there and card 0 at level 3, which agrees
    // with its label "c8: 3".
    expectSamples({
        {kHeavyWeapons, 0, 5, kStarheartRedStar},
        {kHeavyWeapons, 0, 42, kReactionCannonHeavy},
        {kHeavyWeapons, 0, 147, kMinelayerMerc},
        {kHeavyWeapons, 3, 0, kStarheartRedStar},
        {kHeavyWeapons, 3, 9, kMinelayerMerc},
        {kHeavyWeapons, 10, 1, kReactionCannonHeavy},
    });
}

}  // namespace
}  // namespace quellarion::browser
