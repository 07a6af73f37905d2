#include "fixture_scene.h"
#include "scene/lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::FixtureScene;
using Labels = std::vector<std::string>;

// The technological items screen, opened on the real table.
class TecnoScreenRows : public testing::Test {
protected:
    TecnoScreenRows() {
        f.startUp();
        f.manager->abrirMenu();
        f.manager->abrirTecno();
    }

    // Chooses a level on the screen's only selector; its bound builder runs, then the frame ends.
    void chooseLevel(int level) { f.choose("canvasTecno", 0, level); }

    [[nodiscard]] Labels labelsOf(std::size_t card) const {
        return FixtureScene::labelTexts(*f.cards("padreTecno").at(card));
    }

    [[nodiscard]] std::vector<Labels> everyCardsLabels() const {
        std::vector<Labels> all;
        for (const scene::Object* card : f.cards("padreTecno")) {
            all.push_back(FixtureScene::labelTexts(*card));
        }
        return all;
    }

    FixtureScene f;
};

TEST_F(TecnoScreenRows, TheHeadingListsEveryRowInTableOrder) {
    chooseLevel(0);
    std::vector<std::string> expected;
    for (int k = 0; k < 152; ++k) {
        expected.push_back("Tecno" + std::to_string(k));
    }
    EXPECT_EQ(f.cardNames("padreTecno"), expected);
    EXPECT_EQ(f.listHeight("padreTecno"), 152 * 1210 - 10);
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
        const std::size_t cards = f.cards("padreTecno").size();
        EXPECT_EQ(cards, cardsPerLevel[level]);
        EXPECT_EQ(f.listHeight("padreTecno"), static_cast<float>(cards) * 1210 - 10);
        bool zipstick = false;
        for (const Labels& labels : everyCardsLabels()) {
            EXPECT_EQ(labels.at(8), "c8: " + std::to_string(level));
            zipstick = zipstick || labels.front() == "Zipstick";
        }
        EXPECT_EQ(zipstick, level == 1);
    }
}

TEST_F(TecnoScreenRows, LevelNineteenHasOneCard) {
    chooseLevel(19);
    EXPECT_EQ(f.cardNames("padreTecno"), std::vector<std::string>{"Tecno0"});
    EXPECT_EQ(f.listHeight("padreTecno"), 1200);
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
    const std::vector<std::string> names = f.cardNames("padreTecno");
    const std::vector<Labels> labels = everyCardsLabels();
    f.manager->crearTecno();
    f.manager->crearTecno();
    f.scene.endFrame();
    EXPECT_EQ(f.cardNames("padreTecno"), names);
    EXPECT_EQ(everyCardsLabels(), labels);
    EXPECT_EQ(f.listHeight("padreTecno"), 33 * 1210 - 10);
}

}  // namespace
}  // namespace quellarion::browser
