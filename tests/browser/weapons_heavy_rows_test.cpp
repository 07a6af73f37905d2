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
using fixtures::Names;

constexpr int kHeavyWeapons = 5;  // the category selector's index of the heavy weapons

// The weapons screen, opened on the real tables, listing the heavy weapons.
class WeaponsHeavyRows : public fixtures::ScreenRows {
protected:
    WeaponsHeavyRows() : ScreenRows(fixtures::kWeaponsScreen) {}

    void show(int level) { ScreenRows::show(kHeavyWeapons, level); }
};

// The table's names at one level in stored order; level 0 gives every row.
Names rowNamesAt(int level) { return fixtures::namesAt(catalogue::heavyWeaponsTable(), WeaponRow::level, level); }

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

TEST_F(WeaponsHeavyRows, TheHeadingListsEveryRowInStoredOrder) {
    show(0);
    expectList(187, kWeaponCardStep);
    EXPECT_EQ(shownNames(), rowNamesAt(0));
    EXPECT_EQ(shownNames().front(), "Arcflare emitter - coil");
    EXPECT_EQ(shownNames().back(), "Zero-point freezer - stasis");
}

// Labels 1-9 show columns 1-9, labels 10-13 columns 12-15, and the source line comes last.
TEST_F(WeaponsHeavyRows, CardsShowEveryCellOfTheirRow) {
    struct Case {
        int level;
        std::size_t card;
        const Labels& labels;
    };
    const Case cases[] = {
        {0, 5, kStarheartRedStar}, {0, 42, kReactionCannonHeavy}, {0, 147, kMinelayerMerc},
        {3, 0, kStarheartRedStar}, {3, 9, kMinelayerMerc},        {10, 1, kReactionCannonHeavy},
    };
    for (const Case& c : cases) {
        show(c.level);
        EXPECT_EQ(labelsOf(c.card), c.labels) << "level " << c.level << ", card " << c.card;
    }
}

// A level lists exactly its rows, renumbered from 0, each card showing that level.
TEST_F(WeaponsHeavyRows, EachLevelListsItsRows) {
    struct Case {
        int level;
        std::size_t cards;
    };
    for (const Case c : {Case{3, 11}, Case{10, 10}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        show(c.level);
        expectList(c.cards, kWeaponCardStep);
        EXPECT_EQ(shownNames(), rowNamesAt(c.level));
        expectEveryCardShows(8, "c8: " + std::to_string(c.level));
    }
}

}  // namespace
}  // namespace quellarion::browser
