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

constexpr int kSmallArms = 7;

// The weapons screen, opened on the real tables, listing the small arms at one level.
class WeaponsSmallArmsRows : public fixtures::ScreenRows {
protected:
    WeaponsSmallArmsRows() : ScreenRows(fixtures::kWeaponsScreen) {}

    void list(int level) { show(kSmallArms, level); }

    // The names of the table's rows at a level (0 for every row), in stored order.
    static Names namesAtLevel(int level) {
        return fixtures::namesAt(catalogue::smallArmsTable(), WeaponRow::level, level);
    }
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

// The heading lists every row in stored order; columns 10 and 11 reach the source line only.
TEST_F(WeaponsSmallArmsRows, TheHeadingListsEveryRow) {
    list(0);
    expectList(178, kWeaponCardStep);
    EXPECT_EQ(shownNames(), namesAtLevel(0));
    EXPECT_EQ(labelsOf(20), kWhiteStar);
    EXPECT_EQ(labelsOf(93), kSwagger);
    EXPECT_EQ(labelsOf(49).at(4), "c4: 171,00") << "the malformed cost is shown as stored";
    EXPECT_EQ(labelsOf(64).back(), "c14: DS5 - p.39");
}

// A level lists just its rows, in stored order, numbered afresh from 0.
TEST_F(WeaponsSmallArmsRows, EachLevelListsItsRows) {
    struct Case {
        int level;
        std::size_t cards;
        std::size_t sampleCard;
        const Labels* sample;
    };
    const Case cases[] = {{15, 8, 0, &kWhiteStar}, {6, 10, 3, &kSwagger}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        list(c.level);
        expectList(c.cards, kWeaponCardStep);
        EXPECT_EQ(shownNames(), namesAtLevel(c.level));
        expectEveryCardShows(8, "c8: " + std::to_string(c.level));
        EXPECT_EQ(labelsOf(c.sampleCard), *c.sample);
    }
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
