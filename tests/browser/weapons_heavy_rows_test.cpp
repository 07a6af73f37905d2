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

constexpr int kHeavyWeapons = 5;  // the category selector's index of the heavy weapons

// The weapons screen, opened on the real tables.
class WeaponsHeavyRows : public testing::Test {
protected:
    WeaponsHeavyRows() {
        f.startUp();
        f.manager->abrirMenu();
        f.manager->abrirWeapon();
    }

    // Chooses the level, then the heavy weapons; the second choice builds the list.
    void show(int level) {
        f.choose("canvasWeapons", 1, level);
        f.choose("canvasWeapons", 0, kHeavyWeapons);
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

// The table's names at one level in stored order; level 0 gives every row.
std::vector<std::string> rowNamesAt(int level) {
    std::vector<std::string> names;
    for (const catalogue::ItemRow& row : catalogue::heavyWeaponsTable()) {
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
    EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(187));
    EXPECT_EQ(shownNames(), rowNamesAt(0));
    EXPECT_EQ(shownNames().front(), "Arcflare emitter - coil");
    EXPECT_EQ(shownNames().back(), "Zero-point freezer - stasis");
    EXPECT_EQ(f.listHeight("padreWeapon"), 187 * 1510 - 10);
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
        EXPECT_EQ(f.cardNames("padreWeapon"), cardNames(c.cards));
        EXPECT_EQ(shownNames(), rowNamesAt(c.level));
        EXPECT_EQ(f.listHeight("padreWeapon"), static_cast<float>(c.cards) * 1510 - 10);
        for (std::size_t card = 0; card < c.cards; ++card) {
            EXPECT_EQ(labelsOf(card).at(8), "c8: " + std::to_string(c.level));
        }
    }
}

}  // namespace
}  // namespace quellarion::browser
