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

constexpr int kAdvancedMelee = 1;
constexpr int kCardStep = 1510;

// The weapons screen, opened on the real tables, listing the advanced melee weapons.
class WeaponsAdvancedMeleeRows : public testing::Test {
protected:
    WeaponsAdvancedMeleeRows() {
        f.startUp();
        f.manager->abrirMenu();
        f.manager->abrirWeapon();
    }

    void listAdvancedMeleeAt(int level) {
        f.choose("canvasWeapons", 1, level);
        f.choose("canvasWeapons", 0, kAdvancedMelee);
    }

    // The names the cards show, in list order.
    [[nodiscard]] std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const scene::Object* card : f.cards("padreWeapon")) {
            names.push_back(FixtureScene::labelTexts(*card).front());
        }
        return names;
    }

    // The names of the table's rows whose level cell is the text (every row for an empty
    // text), in stored order.
    static std::vector<std::string> storedNames(const std::string& level) {
        std::vector<std::string> names;
        for (const catalogue::ItemRow& row : catalogue::advMeleeWeaponsTable()) {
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

TEST_F(WeaponsAdvancedMeleeRows, TheHeadingListsAll286RowsInStoredOrder) {
    listAdvancedMeleeAt(0);
    ASSERT_EQ(f.cardNames("padreWeapon"), cardNames(286));
    EXPECT_EQ(shownNames(), storedNames(""));
    EXPECT_EQ(shownNames().front(), "Glimmer saber - dawn");
    EXPECT_EQ(shownNames().back(), "Zephyr fan - tempest");
    EXPECT_EQ(f.listHeight("padreWeapon"), 286 * kCardStep - 10);
}

TEST_F(WeaponsAdvancedMeleeRows, LevelSixteenListsItsEighteenRows) {
    listAdvancedMeleeAt(16);
    ASSERT_EQ(f.cardNames("padreWeapon"), cardNames(18));
    EXPECT_EQ(shownNames(), storedNames("16"));
    EXPECT_EQ(f.listHeight("padreWeapon"), 18 * kCardStep - 10);
    for (const scene::Object* card : f.cards("padreWeapon")) {
        EXPECT_EQ(FixtureScene::labelTexts(*card).at(8), "c8: 16");
    }
}

// Labels 1 to 9 show columns 1 to 9, labels 10 to 13 columns 12 to 15, and the source
// line the book and page of columns 10 and 11.
TEST_F(WeaponsAdvancedMeleeRows, TheTacticalCryopikeCardShowsEveryCell) {
    listAdvancedMeleeAt(0);
    const Labels expected = {"Cryopike - Tactical",
                             "c1: 2",
                             "c2: -",
                             "c3: -",
                             "c4: 3360",
                             "c5: -",
                             "c6: 1d8",
                             "c7: c",
                             "c8: 5",
                             "c9: -",
                             "c10: powered (capacity 40-usage 2), reach",
                             "c11: -",
                             "c12: -",
                             "c13: twohanded",
                             "c14: crb - p.168"};
    EXPECT_EQ(FixtureScene::labelTexts(*f.cards("padreWeapon").at(9)), expected);
}

}  // namespace
}  // namespace quellarion::browser
