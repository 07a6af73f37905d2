#include "catalogue/tables.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace quellarion::browser {
namespace {

using fixtures::kWeaponCardStep;
using fixtures::Labels;
using fixtures::Names;

constexpr int kSniperWeapons = 8;    // the category selector's index of the sniper weapons
constexpr int kSpecialWeapons = 11;  // and of the special weapons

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

TEST_F(WeaponsSniperSpecialRows, TheHeadingListsEveryRowInStoredOrder) {
    struct Case {
        int category;
        catalogue::ItemTable table;
        std::size_t cards;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {kSniperWeapons, catalogue::sniperWeaponsTable(), 49, "Deadfall rifle - hunter",
         "Wraith-sting rifle - yellowjacket"},
        {kSpecialWeapons, catalogue::specialWeaponsTable(), 13, "Bow", "Shuriken - whisperwind (10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        show(c.category, 0);
        expectList(c.cards, kWeaponCardStep);
        EXPECT_EQ(shownNames(), fixtures::namesOf(c.table));
        EXPECT_EQ(shownNames().front(), c.first);
        EXPECT_EQ(shownNames().back(), c.last);
    }
}

// A level lists exactly its rows in stored order, renumbered from 0; the special weapons at
// level 4 keep a DS4 bow ahead of an arm throwing star.
TEST_F(WeaponsSniperSpecialRows, EachLevelListsItsRows) {
    struct Case {
        int category;
        int level;
        Names names;
    };
    const Case cases[] = {
        {kSniperWeapons, 5, {"Gamma rifle - terestrial", "Wraith-sting rifle - wasp"}},
        {kSniperWeapons, 12, {"Diasporan rifle - elite", "Flamelance rifle - pyre", "Wraith-sting rifle - hornet"}},
        {kSpecialWeapons, 4, {"Battlebow - tactical", "Shuriken - grooved (10)"}},
        {kSpecialWeapons, 19, {"Shuriken - dynamo (10)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + ", level " + std::to_string(c.level));
        show(c.category, c.level);
        expectList(c.names.size(), kWeaponCardStep);
        EXPECT_EQ(shownNames(), c.names);
        expectEveryCardShows(8, "c8: " + std::to_string(c.level));
    }
}

// Labels 1-9 show columns 1-9, labels 10-13 columns 12-15, and the source line comes last;
// "Drawn -" and "- 12d6" reach the card as stored.
TEST_F(WeaponsSniperSpecialRows, CardsShowEveryCellOfTheirRow) {
    struct Case {
        int category;
        int level;
        std::size_t card;
        const Labels& labels;
    };
    const Case cases[] = {
        {kSniperWeapons, 0, 12, kShirrenEyeTactical}, {kSniperWeapons, 0, 47, kWraithStingWasp},
        {kSniperWeapons, 5, 1, kWraithStingWasp},     {kSpecialWeapons, 0, 7, kShurikenGrooved},
        {kSpecialWeapons, 4, 1, kShurikenGrooved},    {kSpecialWeapons, 19, 0, kShurikenDynamo},
    };
    for (const Case& c : cases) {
        show(c.category, c.level);
        EXPECT_EQ(labelsOf(c.card), c.labels) << "category " << c.category << ", level " << c.level << ", card "
                                              << c.card;
    }
}

}  // namespace
}  // namespace quellarion::browser
