#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "fixture_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using catalogue::WeaponRow;
using fixtures::FixtureScene;
using Labels = std::vector<std::string>;

constexpr int kSmallArms = 7;
constexpr float kCardStep = 1510;

// The weapons screen, opened on the real tables, listing the small arms at one level.
class WeaponsSmallArmsRows : public testing::Test {
protected:
    WeaponsSmallArmsRows() {
        f.startUp();
        f.manager->abrirMenu();
        f.manager->abrirWeapon();
    }

    void list(int level) {
        f.choose("canvasWeapons", 1, level);
        f.choose("canvasWeapons", 0, kSmallArms);
    }

    [[nodiscard]] Labels labelsOf(std::size_t card) const {
        return FixtureScene::labelTexts(*f.cards("padreWeapon").at(card));
    }

    [[nodiscard]] std::vector<std::string> listedNames() const {
        std::vector<std::string> names;
        for (std::size_t k = 0; k < f.cards("padreWeapon").size(); ++k) {
            names.push_back(labelsOf(k).front());
        }
        return names;
    }

    // The names of the table's rows at a level ("" for every row), in stored order.
    static std::vector<std::string> namesAtLevel(const std::string& level) {
        std::vector<std::string> names;
        for (const catalogue::ItemRow& row : catalogue::smallArmsTable()) {
            if (level.empty() || row[WeaponRow::level] == level) {
                names.emplace_back(row[WeaponRow::name]);
            }
        }
        return names;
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
    EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(178));
    EXPECT_EQ(f.listHeight("padreWeapon"), 178 * kCardStep - 10);
    EXPECT_EQ(listedNames(), namesAtLevel(""));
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
        EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(c.cards));
        EXPECT_EQ(f.listHeight("padreWeapon"), static_cast<float>(c.cards) * kCardStep - 10);
        EXPECT_EQ(listedNames(), namesAtLevel(std::to_string(c.level)));
        for (std::size_t k = 0; k < c.cards; ++k) {
            EXPECT_EQ(labelsOf(k).at(8), "c8: " + std::to_string(c.level)) << "card " << k;
        }
        EXPECT_EQ(labelsOf(c.sampleCard), *c.sample);
    }
}

// Going from a level back to the heading replaces the short list by the whole table.
TEST_F(WeaponsSmallArmsRows, BackToTheHeadingListsEveryRowAgain) {
    list(20);
    ASSERT_EQ(f.cards("padreWeapon").size(), 7U);
    f.choose("canvasWeapons", 1, 0);
    EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(178));
    EXPECT_EQ(f.listHeight("padreWeapon"), 178 * kCardStep - 10);
}

}  // namespace
}  // namespace quellarion::browser
