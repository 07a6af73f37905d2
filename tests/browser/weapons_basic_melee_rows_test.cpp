#include "fixture_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::FixtureScene;
using Labels = std::vector<std::string>;

constexpr int kBasicMelee = 3;  // the category selector's index of the basic melee weapons
constexpr int kCardStep = 1510;

// The weapons screen, opened on the real tables.
class WeaponsBasicMeleeRows : public testing::Test {
protected:
    WeaponsBasicMeleeRows() {
        f.startUp();
        f.manager->abrirMenu();
        f.manager->abrirWeapon();
    }

    // Chooses the level, then the basic melee weapons; the second choice builds the list.
    void show(int level) {
        f.choose("canvasWeapons", 1, level);
        f.choose("canvasWeapons", 0, kBasicMelee);
    }

    [[nodiscard]] Labels labelsOf(std::size_t card) const {
        return FixtureScene::labelTexts(*f.cards("padreWeapon").at(card));
    }

    // Label 0 of every card, in list order.
    [[nodiscard]] std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const scene::Object* card : f.cards("padreWeapon")) {
            names.push_back(FixtureScene::labelTexts(*card).front());
        }
        return names;
    }

    FixtureScene f;
};

std::vector<std::string> cardNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < count; ++k) {
        names.push_back("Arma" + std::to_string(k));
    }
    return names;
}

// Labels 1 to 9 take columns 1 to 9, labels 10 to 13 columns 12 to 15, and the source line
// takes the book and page last.
const Labels kHookKnife = {"Hook knife",   "c1: L",         "c2: -",          "c3: Uncategorized",
                           "c4: 6,300",    "c5: bleed 1d6", "c6: 1d8",        "c7: -",
                           "c8: 7",        "c9: -",         "c10: Analog",    "c11: Basic Melee",
                           "c12: -",       "c13: onehanded", "c14: arm - p.8"};

TEST_F(WeaponsBasicMeleeRows, TheHeadingListsEveryRowInStoredOrder) {
    show(0);
    ASSERT_EQ(f.cardNames("padreWeapon"), cardNames(100));
    EXPECT_EQ(f.listHeight("padreWeapon"), 100 * kCardStep - 10);
    EXPECT_EQ(labelsOf(0).front(), "Thornpike - apex");
    EXPECT_EQ(labelsOf(99).front(), "Weighted chain - mooring");
    EXPECT_EQ(labelsOf(57), kHookKnife);
}

// The lash models stand by level, so level 7 lists the aa row before the arm rows.
TEST_F(WeaponsBasicMeleeRows, LevelSevenListsItsFiveRows) {
    show(7);
    EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(5));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Barbtail lash - warrior", "Fang knife - prowler", "Hook knife",
                                                      "Retractable spike - forearm", "Skinning knife - trapper"}));
    EXPECT_EQ(f.listHeight("padreWeapon"), 5 * kCardStep - 10);
    EXPECT_EQ(labelsOf(2), kHookKnife);
}

TEST_F(WeaponsBasicMeleeRows, LevelTwentyListsItsFourRows) {
    show(20);
    EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(4));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Thornpike - apex", "Chitinblade - queen",
                                                      "Ratchet saw - wrecker", "Shellhammer - siege"}));
    EXPECT_EQ(f.listHeight("padreWeapon"), 4 * kCardStep - 10);
    EXPECT_EQ(labelsOf(2).at(4), "c4: 919,000");
}

// The bare-handed strike has level "0": the heading shows it, no level from 1 to 20 does,
// so the levels together list one card fewer than the heading.
TEST_F(WeaponsBasicMeleeRows, TheLevelZeroRowIsListedOnlyUnderTheHeading) {
    show(0);
    EXPECT_EQ(labelsOf(16).front(), "Fist Strike");
    EXPECT_EQ(labelsOf(16).at(8), "c8: 0");
    EXPECT_EQ(labelsOf(16).at(4), "c4: 0");

    std::size_t listed = 0;
    for (int level = 1; level <= 20; ++level) {
        show(level);
        const std::vector<std::string> names = shownNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "Fist Strike"), 0) << "level " << level;
        EXPECT_EQ(f.listHeight("padreWeapon"), static_cast<float>(names.size()) * kCardStep - 10) << "level " << level;
        listed += names.size();
    }
    EXPECT_EQ(listed, 99U);
}

}  // namespace
}  // namespace quellarion::browser
