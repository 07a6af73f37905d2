#include "fixture_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::FixtureScene;
using Labels = std::vector<std::string>;

constexpr int kLongArms = 6;
constexpr int kCardStep = 1510;

// The weapons screen, opened on the real tables, listing the longarms at one level.
class WeaponsLongArmsRows : public testing::Test {
protected:
    WeaponsLongArmsRows() {
        f.startUp();
        f.manager->abrirMenu();
        f.manager->abrirWeapon();
    }

    void listLongArmsAt(int level) {
        f.choose("canvasWeapons", 1, level);
        f.choose("canvasWeapons", 0, kLongArms);
    }

    [[nodiscard]] std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const scene::Object* card : f.cards("padreWeapon")) {
            names.push_back(FixtureScene::labelTexts(*card).front());
        }
        return names;
    }

    [[nodiscard]] Labels labelsOf(std::size_t card) const {
        return FixtureScene::labelTexts(*f.cards("padreWeapon").at(card));
    }

    static std::vector<std::string> cardNames(std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t k = 0; k < count; ++k) {
            names.push_back("Arma" + std::to_string(k));
        }
        return names;
    }

    FixtureScene f;
};

const Labels kScattergunUtility = {"Scattergun - Utility", "c1: 1", "c2: 4 shells", "c3: -", "c4: 235",
                                   "c5: -", "c6: 1d4", "c7: -", "c8: 1", "c9: 15", "c10: analog, blast",
                                   "c11: -", "c12: 1", "c13: twohanded", "c14: crb - p.168"};
const Labels kBreachingGunUtility = {"Breaching gun - utility", "c1: 1", "c2: 4 Shells", "c3: Projectile",
                                     "c4: 2,350", "c5: knockdown", "c6: 1d10", "c7: -", "c8: 4", "c9: 20",
                                     "c10: Analog, breach, penetrating", "c11: Longarms", "c12: 1",
                                     "c13: twohanded", "c14: arm - p.20"};

TEST_F(WeaponsLongArmsRows, TheHeadingListsEveryRowInStoredOrder) {
    listLongArmsAt(0);
    ASSERT_EQ(f.cardNames("padreWeapon"), cardNames(181));
    EXPECT_EQ(f.listHeight("padreWeapon"), 181 * kCardStep - 10);
    EXPECT_EQ(labelsOf(0).front(), "Shardcaster - apex");
    EXPECT_EQ(labelsOf(5).front(), "TORVASK ROCKET REPEATER");
    EXPECT_EQ(labelsOf(180).front(), "Wave modulator IV");
    EXPECT_EQ(labelsOf(51), kScattergunUtility);
    EXPECT_EQ(labelsOf(84), kBreachingGunUtility);
    // The leading blank of the cell survives behind the caption.
    EXPECT_EQ(labelsOf(40).at(10), "c10:  analog, injection");
}

TEST_F(WeaponsLongArmsRows, LevelOneListsItsSevenRows) {
    listLongArmsAt(1);
    EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(7));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Shardcaster - hunting", "Compound Bow", "Scattergun - Utility",
                                                      "Cryoburst carbine - chill", "Flare launcher - beacon",
                                                      "Lumen rifle - candle", "Stormcaller rifle - zephyr"}));
    EXPECT_EQ(f.listHeight("padreWeapon"), 7 * kCardStep - 10);
    EXPECT_EQ(labelsOf(2), kScattergunUtility);
}

TEST_F(WeaponsLongArmsRows, LevelFourListsItsNineRows) {
    listLongArmsAt(4);
    EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(9));
    EXPECT_EQ(shownNames(),
              (std::vector<std::string>{"Bolt Rifle - Hunter", "Pulse Carbine - Drummer", "Thermal Ray - Blaze",
                                        "Zero Rifle - Icicle", "Avalanche projector - powder",
                                        "Breaching gun - utility", "Nanite unmaker - drone",
                                        "Stormcaller rifle - gale", "Thunderclap rifle I"}));
    EXPECT_EQ(f.listHeight("padreWeapon"), 9 * kCardStep - 10);
    EXPECT_EQ(labelsOf(5), kBreachingGunUtility);
}

// Moving from one level to another replaces the cards: the cleared ones are gone after the frame.
TEST_F(WeaponsLongArmsRows, ChangingTheLevelReplacesTheList) {
    listLongArmsAt(0);
    f.choose("canvasWeapons", 1, 4);
    EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(9));
    EXPECT_EQ(f.listHeight("padreWeapon"), 9 * kCardStep - 10);
    EXPECT_EQ(labelsOf(0).front(), "Bolt Rifle - Hunter");
}

}  // namespace
}  // namespace quellarion::browser
