#include "scene/lookup.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::Labels;
using fixtures::Names;

constexpr float kCardStep = 1210;

// The technological items screen, opened on the real table. Its only selector is the level
// selector; choosing on it runs crearTecno, then the frame ends.
class TecnoScreenRows : public fixtures::ScreenRows {
protected:
    TecnoScreenRows()
        : ScreenRows({.panel = "canvasTecno",
                      .container = "padreTecno",
                      .prefix = "Tecno",
                      .open = &GameManager::abrirTecno,
                      .levelSelector = 0}) {}
};

TEST_F(TecnoScreenRows, TheHeadingListsEveryRowInTableOrder) {
    chooseLevel(0);
    expectList(152, kCardStep);
    EXPECT_EQ(labelsOf(151).front(), "Water Purifier");
}

// Every column reaches its label as stored; the source line comes last, after special and usage.
TEST_F(TecnoScreenRows, CardsShowEveryCellOfTheirRow) {
    struct Case {
        std::size_t card;
        Labels labels;
    };
    const Case cases[] = {
        {0,
         {"Acclimation torc", "c1: L", "c2: 50", "c3: -", "c4: -", "c5: 2,700", "c6: -", "c7: -", "c8: 5",
          "c9: Relic", "c10: 1 / hour", "c11: DS5 - p.40"}},
        {85,
         {"Zipstick", "c1: -", "c2: 20", "c3: -", "c4: -", "c5: 10", "c6: 1", "c7: -", "c8: 1", "c9: -", "c10: 1",
          "c11: arm - p.99"}},
        {86,
         {"Antigravity belt", "c1: L", "c2: -", "c3: 20", "c4: -", "c5: 6,500", "c6: -", "c7: -", "c8: 7", "c9: -",
          "c10: 1 / round", "c11: pw - p.198"}},
        {99,
         {"Beacon", "c1: 1", "c2: -", "c3: 10", "c4: 1/hour", "c5: 25", "c6: -", "c7: 50-ft. radius", "c8: 1",
          "c9: -", "c10: -", "c11: crb - p.220"}},
    };
    chooseLevel(0);
    for (const Case& c : cases) {
        EXPECT_EQ(labelsOf(c.card), c.labels) << "card " << c.card;
    }
}

// Each level lists exactly its rows; the Zipstick, a level 1 row, shows at level 1 only.
TEST_F(TecnoScreenRows, EachLevelListsItsRows) {
    const std::size_t cardsPerLevel[] = {0,  33, 17, 10, 12, 10, 12, 6, 6, 7, 4,
                                         4,  7,  4,  5,  2,  4,  2,  3, 1, 3};
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        chooseLevel(level);
        expectList(cardsPerLevel[level], kCardStep);
        expectEveryCardShows(8, "c8: " + std::to_string(level));
        const Names names = shownNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), "Zipstick") != names.end(), level == 1);
    }
}

TEST_F(TecnoScreenRows, LevelNineteenHasOneCard) {
    chooseLevel(19);
    expectList(1, kCardStep);
    EXPECT_EQ(labelsOf(0).front(), "Hazard Ward Generator (Level 19)");
}

// The screen has one selector, the level selector, and choosing on it builds the list.
TEST_F(TecnoScreenRows, ItsOnlySelectorIsTheLevelSelector) {
    const std::vector<scene::Selector*> selectors = scene::selectorsUnder(*f.panel("canvasTecno"));
    ASSERT_EQ(selectors.size(), 1U);
    EXPECT_EQ(selectors.front(), &f.selector("canvasTecno", 0));
    EXPECT_EQ(selectors.front()->options().size(), 21U);
    EXPECT_EQ(selectors.front()->option(19), "19");
    EXPECT_TRUE(f.cards("padreTecno").empty()) << "opening builds no cards";
    chooseLevel(1);
    EXPECT_EQ(f.cards("padreTecno").size(), 33U);
}

// A second build destroys the first one's cards, even within one frame.
TEST_F(TecnoScreenRows, BuildingTwiceGivesTheSameList) {
    chooseLevel(1);
    const Names names = cardNames();
    const std::vector<Labels> labels = everyCardsLabels();
    f.manager->crearTecno();
    f.manager->crearTecno();
    f.scene.endFrame();
    EXPECT_EQ(cardNames(), names);
    EXPECT_EQ(everyCardsLabels(), labels);
    EXPECT_EQ(listHeight(), 33 * kCardStep - 10);
}

}  // namespace
}  // namespace quellarion::browser
