/*
 * Checks the fusion, crystal and accessory lists of the weapons screen on the real tables, label
 * by label. Fusions have a column layout of their own but are shown on weapon cards, so most
 * captions get a filler text, and `fusionCard` builds the labels expected of such a card. The
 * tests pick a category and level, then compare cards by position: the heading numbers all rows of
 * the table, while a level numbers only its own rows from 0.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace quellarion::browser {
namespace {

using catalogue::FusionRow;
using fixtures::kWeaponCardStep;
using fixtures::Labels;
using fixtures::Names;
using fixtures::namesAt;

constexpr int kCrystals = fixtures::WeaponCategory::crystals;
constexpr int kAccessories = fixtures::WeaponCategory::accessories;
constexpr int kFusions = fixtures::WeaponCategory::fusions;

// The weapons screen, opened on the real tables.
class WeaponsFusionsRows : public fixtures::ScreenRows {
protected:
    WeaponsFusionsRows() : ScreenRows(fixtures::kWeaponsScreen) {}
};

// A fusion card: bulk and level where a weapon card has them, the filler after every other caption.
Labels fusionCard(const std::string& name, const std::string& level, const std::string& book, const std::string& page) {
    // Builds 15 labels, the name and c1 to c14. For "Clarion", "5", "crb", "p.191" it gives "c8:
    // 5" and "c14: crb - p.191". The filler " - " brings its own blanks, so c2 reads "c2:  - "
    // with two spaces after the colon, while c1 has a plain "-".
    Labels labels = {name, "c1: -"};
    for (int k = 2; k <= 13; ++k) {
        labels.push_back("c" + std::to_string(k) + ": " + (k == 8 ? level : " - "));
    }
    labels.push_back("c14: " + book + " - " + page);
    return labels;
}

// Every fusion card at level 5 shows its own row; a described fusion shows its description on no label.
TEST_F(WeaponsFusionsRows, LevelFiveCardsShowTheirFusions) {
    show(kFusions, 5);
    // Spells the filler out literally, so its blanks are pinned down apart from the helper that
    // builds the other expectations.
    EXPECT_EQ(labelsOf(0).at(2), "c2:  - ");
    std::size_t card = 0;
    for (const catalogue::ItemRow& row : catalogue::fusionSealsTable()) {
        if (row[FusionRow::level] == "5") {
            EXPECT_EQ(labelsOf(card), fusionCard(std::string(row[FusionRow::name]), "5",
                                                 std::string(row[FusionRow::sourcebook]),
                                                 std::string(row[FusionRow::sourcepage])))
                << "card " << card;
            // Advances only on level 5 rows, because the cards are renumbered from 0 within a
            // level and a row's table index would point at the wrong card.
            ++card;
        }
    }
}

TEST_F(WeaponsFusionsRows, FusionCardsShowTheirRow) {
    // Each sample gives category, level, card position and labels. Cards follow stored order, not
    // the alphabet: at the heading "Voidtouched" is card 10 and "Anarchic" card 11.
    expectSamples({
        {kFusions, 5, 0, fusionCard("Apprehending", "5", "pw", "p.194")},
        {kFusions, 5, 3, fusionCard("Clarion", "5", "crb", "p.191")},
        {kFusions, 0, 10, fusionCard("Voidtouched", "7", "aa", "p.67")},
        {kFusions, 0, 11, fusionCard("Anarchic", "2", "crb", "p.191")},
        {kFusions, 0, 81, fusionCard("Temporal disruption", "8", "DS5", "p.39")},
    });
}

TEST_F(WeaponsFusionsRows, NoFusionStandsAboveLevelTen) {
    // Sets the category once; the loop then changes only the level, and the fusions stay chosen.
    show(kFusions, 0);
    for (int level = 11; level <= 20; ++level) {
        chooseLevel(level);
        EXPECT_TRUE(cardNames().empty()) << "level " << level;
        // An empty list still gets a height: 0 cards times the step, less 10.
        EXPECT_EQ(listHeight(), -10) << "level " << level;
    }
}

// Fusion cards share the weapon cards' prefix, so choosing the fusions clears every weapon card.
TEST_F(WeaponsFusionsRows, FusionsReplaceListedWeaponCards) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE("level " + std::to_string(level));
        show(kCrystals, level);
        // Without weapon cards on show there would be nothing for the fusions to replace, and the
        // test would prove nothing.
        ASSERT_FALSE(cardNames().empty());
        // Changes only the category, so the level chosen with the crystals must carry over to the
        // fusions.
        chooseCategory(kFusions);
        const Names fusions = namesAt(catalogue::fusionSealsTable(), FusionRow::level, level);
        expectList(fusions.size(), kWeaponCardStep);
        EXPECT_EQ(shownNames(), fusions);
        // Tells the two kinds of card apart: the filler has blanks around its dash, whereas an
        // empty c2 cell on a crystal card reads "c2: -".
        EXPECT_EQ(labelsOf(0).at(2), "c2:  - ");
    }
}

// These cards show their cells as stored, so an empty one is a plain "-" without the fusion
// filler's blanks. c8 is the level, which decides the level each sample below can be listed under.
const Labels kTauonLeast = {"Tauon Crystal (Least)", "c1: -", "c2: -", "c3: -", "c4: 235", "c5: -", "c6: -",
                            "c7: -", "c8: 1", "c9: -", "c10: -", "c11: -", "c12: -", "c13: -", "c14: pw - p.193"};
const Labels kElectronShard = {"Electron crystal - shard", "c1: -", "c2: -", "c3: -", "c4: 280", "c5: -", "c6: 1",
                               "c7: E", "c8: 1", "c9: -", "c10: Stun", "c11: -", "c12: -", "c13: -",
                               "c14: arm - p.26"};
const Labels kZBosonLeast = {"Z-boson crystal - least", "c1: -", "c2: -", "c3: -", "c4: 1,950", "c5: push (5 ft.)",
                             "c6: 1d2", "c7: -", "c8: 4", "c9: -", "c10: -", "c11: -", "c12: -", "c13: -",
                             "c14: arm - p.26"};
const Labels kRangefinder = {"Rangefinder", "c1: -", "c2: 20", "c3: -", "c4: 325", "c5: -", "c6: -", "c7: -",
                             "c8: 1", "c9: -", "c10: -", "c11: -", "c12: 1/hour", "c13: -", "c14: arm - p.59"};
const Labels kGunnerHarnessHeavy = {"Gunner harness - heavy", "c1: 2", "c2: -", "c3: -", "c4: 5,600", "c5: -",
                                    "c6: -", "c7: -", "c8: 7", "c9: -", "c10: -", "c11: -", "c12: -", "c13: -",
                                    "c14: arm - p.59"};

// The crystal and accessory cards show their rows at the heading and at a level.
TEST_F(WeaponsFusionsRows, CrystalAndAccessoryCardsShowTheirRow) {
    // Rows listed twice show the renumbering. The electron shard is card 34 at the heading but
    // card 1 at level 1, where only the Tauon crystal precedes it; the heavy gunner harness moves
    // from 11 to 0 at level 7.
    expectSamples({
        {kCrystals, 0, 1, kTauonLeast},
        {kCrystals, 0, 34, kElectronShard},
        {kCrystals, 0, 55, kZBosonLeast},
        {kCrystals, 1, 1, kElectronShard},
        {kAccessories, 0, 15, kRangefinder},
        {kAccessories, 0, 11, kGunnerHarnessHeavy},
        {kAccessories, 1, 5, kRangefinder},
        {kAccessories, 7, 0, kGunnerHarnessHeavy},
    });
}

}  // namespace
}  // namespace quellarion::browser
