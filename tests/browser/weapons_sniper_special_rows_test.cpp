/*
 * Checks the cards of two weapon categories, sniper and special, against label lists written out
 * in full. One fixture serves both, because each sample names its own category along with the
 * level and the card position. The label lists hold stored text, odd spacing and dashes included,
 * so a change in how a cell is formatted shows up as a mismatch.
 */
#include "screen_rows.h"

#include <gtest/gtest.h>

namespace quellarion::browser {
namespace {

using fixtures::Labels;

constexpr int kSniperWeapons = fixtures::WeaponCategory::sniper;
constexpr int kSpecialWeapons = fixtures::WeaponCategory::special;

// The weapons screen, opened on the real tables.
class WeaponsSniperSpecialRows : public fixtures::ScreenRows {
protected:
    WeaponsSniperSpecialRows() : ScreenRows(fixtures::kWeaponsScreen) {}
};

const Labels kShirrenEyeTactical = {
    "Shirren-Eye Rifle - Tactical", "c1: 1", "c2: 1 round", "c3: -",  "c4: 755", "c5: -",
    "c6: 1d10",                     "c7: -", "c8: 2",       "c9: 70", "c10: analog, sniper (250 ft.), unwieldy",
    "c11: -",                       "c12: 1", "c13: twohanded", "c14: crb - p.168",
};
const Labels kWraithStingWasp = {
    "Wraith-sting rifle - wasp", "c1: 1",  "c2: 1 Darts", "c3: Uncategorized", "c4: 2,980", "c5: injection dc +2",
    "c6: -",                     "c7: -",  "c8: 5",       "c9: 60",
    "c10: Injection, sniper (500 ft.), subtle, unwieldy", "c11: Sniper", "c12: 1", "c13: twohanded",
    "c14: arm - p.25",
};
const Labels kShurikenGrooved = {
    "Shuriken - grooved (10)", "c1: L",   "c2: Drawn -", "c3: Uncategorized", "c4: 370", "c5: injection dc +2",
    "c6: 1d8",                 "c7: -",   "c8: 4",       "c9: 20",  "c10: Injection, quick reload, thrown",
    "c11: Special",            "c12: -",  "c13: onehanded", "c14: arm - p.25",
};
const Labels kShurikenDynamo = {
    "Shuriken - dynamo (10)", "c1: L",  "c2: Drawn -", "c3: Uncategorized", "c4: 150,000", "c5: - 12d6",
    "c6: 12d6",               "c7: -",  "c8: 19",      "c9: 40",  "c10: Quick reload, recall, thrown",
    "c11: Special",           "c12: -", "c13: twohanded", "c14: arm - p.25",
};

// Labels 1-9 show columns 1-9, labels 10-13 columns 12-15, and the source line comes last;
// "Drawn -" and "- 12d6" reach the card as stored.
TEST_F(WeaponsSniperSpecialRows, CardsShowEveryCellOfTheirRow) {
    // Level 0 lists a whole category, and any other level lists only its own rows, renumbered from
    // 0. The wasp rifle is therefore card 47 in the full sniper list and card 1 at level 5, the
    // value in its label "c8: 5". A row inserted before a sampled one shifts the position in the
    // full list, and also the position at its level if both share that level.
    expectSamples({
        {kSniperWeapons, 0, 12, kShirrenEyeTactical},
        {kSniperWeapons, 0, 47, kWraithStingWasp},
        {kSniperWeapons, 5, 1, kWraithStingWasp},
        {kSpecialWeapons, 0, 7, kShurikenGrooved},
        {kSpecialWeapons, 4, 1, kShurikenGrooved},
        {kSpecialWeapons, 19, 0, kShurikenDynamo},
    });
}

}  // namespace
}  // namespace quellarion::browser
