#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "fixture_scene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using catalogue::WeaponRow;
using fixtures::FixtureScene;
using Labels = std::vector<std::string>;

// The category selector's indexes of the three tables.
constexpr int kAmmunition = 2;
constexpr int kGrenades = 4;
constexpr int kSpecialAmmunition = 10;
constexpr float kCardStep = 1510;

// The weapons screen, opened on the real tables.
class WeaponsGrenadesAmmunitionRows : public testing::Test {
protected:
    WeaponsGrenadesAmmunitionRows() {
        f.startUp();
        f.manager->abrirMenu();
        f.manager->abrirWeapon();
    }

    // Chooses the level, then the category; the second choice builds the list.
    void list(int category, int level) {
        f.choose("canvasWeapons", 1, level);
        f.choose("canvasWeapons", 0, category);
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

// A table's names at one level in stored order; level 0 gives every row.
std::vector<std::string> rowNamesAt(const catalogue::ItemTable& table, int level) {
    std::vector<std::string> names;
    for (const catalogue::ItemRow& row : table) {
        if (level == 0 || row[WeaponRow::level] == std::to_string(level)) {
            names.emplace_back(row[WeaponRow::name]);
        }
    }
    return names;
}

std::vector<std::string> cardNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < count; ++k) {
        names.push_back("Arma" + std::to_string(k));
    }
    return names;
}

// Labels 1-9 show columns 1-9, labels 10-13 columns 12-15, and the source line comes last; a
// grenade without a book code shows "-" before its page.
const Labels kPlasmaMissileIonized = {
    "Plasma missile - ionized", "c1: 1", "c2: -", "c3: -", "c4: 6,700", "c5: -", "c6: -", "c7: -", "c8: 11", "c9: -",
    "c10: 8d8 E & F", "c11: -", "c12: -", "c13: -", "c14: arm - p.25"};
const Labels kDisruptionGrenade = {
    "Disruption grenade", "c1: L", "c2: drawn", "c3: -", "c4: 1,600", "c5: -", "c6: 2d10", "c7: So", "c8: 8",
    "c9: 20", "c10: explode (2d10 So, staggered, 20 ft.)", "c11: -", "c12: -", "c13: onehanded", "c14: - - p.26"};
const Labels kHoloGrenadeMk1 = {
    "Holo grenade - mk 1", "c1: L", "c2: drawn", "c3: -", "c4: 50", "c5: -", "c6: -", "c7: -", "c8: 1", "c9: 20",
    "c10: explode ((see text), 10 ft.)", "c11: -", "c12: -", "c13: onehanded", "c14: - - p.122"};

// No special ammunition is level 1: the list empties, and its height drops to -10 from the
// height of the list it replaced.
TEST_F(WeaponsGrenadesAmmunitionRows, SpecialAmmunitionAtLevelOneMakesNoCard) {
    list(kAmmunition, 0);
    ASSERT_EQ(f.cards("padreWeapon").size(), 35U);
    list(kSpecialAmmunition, 1);
    EXPECT_TRUE(f.cards("padreWeapon").empty());
    EXPECT_EQ(f.listHeight("padreWeapon"), -10.0F);
}

// The heading lists every row; a level lists exactly its rows, renumbered from 0.
TEST_F(WeaponsGrenadesAmmunitionRows, EachSelectionListsItsRows) {
    struct Case {
        int category;
        int level;
        std::size_t cards;
        std::size_t sampleCard;
        const Labels* sample;  // the labels of one card, where the case checks one
    };
    const Case cases[] = {
        {kAmmunition, 0, 35, 33, &kPlasmaMissileIonized},
        {kAmmunition, 1, 10, 0, nullptr},
        {kAmmunition, 11, 1, 0, &kPlasmaMissileIonized},
        {kGrenades, 0, 86, 42, &kDisruptionGrenade},
        {kGrenades, 8, 4, 2, &kDisruptionGrenade},
        {kGrenades, 1, 7, 5, &kHoloGrenadeMk1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + ", level " + std::to_string(c.level));
        list(c.category, c.level);
        const catalogue::ItemTable table =
            c.category == kAmmunition ? catalogue::ammuTable() : catalogue::granadasTable();
        EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(c.cards));
        EXPECT_EQ(shownNames(), rowNamesAt(table, c.level));
        EXPECT_EQ(f.listHeight("padreWeapon"), static_cast<float>(c.cards) * kCardStep - 10);
        if (c.sample != nullptr) {
            EXPECT_EQ(labelsOf(c.sampleCard), *c.sample);
        }
        for (std::size_t card = 0; c.level != 0 && card < c.cards; ++card) {
            EXPECT_EQ(labelsOf(card).at(8), "c8: " + std::to_string(c.level)) << "card " << card;
        }
    }
}

}  // namespace
}  // namespace quellarion::browser
