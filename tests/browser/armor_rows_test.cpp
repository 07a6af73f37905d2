#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "fixture_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using catalogue::ArmorRow;
using catalogue::ArmorUpgradeRow;
using catalogue::ItemTable;
using fixtures::FixtureScene;
using Labels = std::vector<std::string>;

constexpr int kHeavy = 1;
constexpr int kLight = 2;
constexpr int kUpgrades = 3;

// The armor screen, opened on the real tables.
class ArmorScreenRows : public testing::Test {
protected:
    ArmorScreenRows() {
        f.startUp();
        f.manager->abrirMenu();
        f.manager->abrirArmor();
    }

    // Each choice runs seleccionarArmor, then the frame ends.
    void chooseCategory(int category) { f.choose("canvasArmor", 0, category); }
    void chooseLevel(int level) { f.choose("canvasArmor", 1, level); }
    void show(int category, int level) {
        chooseLevel(level);
        chooseCategory(category);
    }

    [[nodiscard]] std::vector<std::string> cardNames() const { return f.cardNames("padreArmor"); }
    [[nodiscard]] std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const scene::Object* card : f.cards("padreArmor")) {
            names.push_back(FixtureScene::labelTexts(*card).front());
        }
        return names;
    }
    [[nodiscard]] Labels labelsOf(std::size_t card) const {
        return FixtureScene::labelTexts(*f.cards("padreArmor").at(card));
    }

    FixtureScene f;
};

std::vector<std::string> numberedCards(std::size_t n) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < n; ++k) {
        names.push_back("Armor" + std::to_string(k));
    }
    return names;
}

// The names of the rows whose level column holds the text, or of every row for "".
std::vector<std::string> namesAtLevel(const ItemTable& table, std::size_t levelColumn, const std::string& level) {
    std::vector<std::string> names;
    for (const auto& row : table) {
        if (level.empty() || row[levelColumn] == level) {
            names.emplace_back(row[0]);
        }
    }
    return names;
}

struct TableCase {
    const char* label;
    int category;
    ItemTable (*table)();
    std::size_t levelColumn;
    std::size_t cards;
    float cellHeight;
    float step;
};

const TableCase kTables[] = {
    {"heavy armor", kHeavy, catalogue::heavyArmorTable, ArmorRow::level, 82, 1300.0F, 1310.0F},
    {"light armor", kLight, catalogue::lightArmorTable, ArmorRow::level, 82, 1300.0F, 1310.0F},
    {"armor upgrades", kUpgrades, catalogue::armorUpgradesTable, ArmorUpgradeRow::level, 106, 700.0F, 710.0F},
};

TEST_F(ArmorScreenRows, TheHeadingListsEveryRowOfTheChosenTableInStoredOrder) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.label);
        show(c.category, 0);
        EXPECT_EQ(cardNames(), numberedCards(c.cards));
        EXPECT_EQ(shownNames(), namesAtLevel(c.table(), c.levelColumn, ""));
        EXPECT_EQ(f.cellHeight("padreArmor"), c.cellHeight);
        EXPECT_EQ(f.listHeight("padreArmor"), static_cast<float>(c.cards) * c.step - 10.0F);
    }
}

TEST_F(ArmorScreenRows, LevelOneListsExactlyTheRowsOfLevelOne) {
    struct Case {
        const TableCase& table;
        std::size_t cards;
    };
    for (const Case& c : {Case{kTables[1], 4}, Case{kTables[2], 14}}) {
        SCOPED_TRACE(c.table.label);
        show(c.table.category, 1);
        EXPECT_EQ(cardNames(), numberedCards(c.cards));
        EXPECT_EQ(shownNames(), namesAtLevel(c.table.table(), c.table.levelColumn, "1"));
        EXPECT_EQ(f.listHeight("padreArmor"), static_cast<float>(c.cards) * c.table.step - 10.0F);
    }
}

// A level cell that no level option spells ("45", "Varies") is listed under the heading alone,
// while every other row turns up under exactly one level.
TEST_F(ArmorScreenRows, RowsWithoutALevelOptionShowOnlyUnderTheHeading) {
    struct Case {
        int category;
        std::string name;
        std::size_t cardUnderHeading;
        std::size_t rowsOverTheLevels;
    };
    const Case cases[] = {{kLight, "Shobhad harness - veteran", 72, 81}, {kUpgrades, "Weapon spikes", 105, 105}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.category, 0);
        EXPECT_EQ(labelsOf(c.cardUnderHeading).front(), c.name);
        std::size_t listed = 0;
        for (int level = 1; level <= 20; ++level) {
            chooseLevel(level);
            const std::vector<std::string> names = shownNames();
            EXPECT_EQ(std::count(names.begin(), names.end(), c.name), 0) << "level " << level;
            EXPECT_FALSE(names.empty()) << "level " << level;
            listed += names.size();
        }
        EXPECT_EQ(listed, c.rowsOverTheLevels);
    }
}

// Both card kinds share one grid: each build sets the cell height for its own kind, and the
// clear removes the other kind's cards since they bear the same prefix.
TEST_F(ArmorScreenRows, SwitchingBetweenUpgradesAndArmorSwitchesTheCellHeight) {
    show(kUpgrades, 0);
    EXPECT_EQ(f.cellHeight("padreArmor"), 700.0F);
    chooseCategory(kHeavy);
    EXPECT_EQ(f.cellHeight("padreArmor"), 1300.0F);
    EXPECT_EQ(cardNames(), numberedCards(82));
    EXPECT_EQ(shownNames(), namesAtLevel(catalogue::heavyArmorTable(), ArmorRow::level, ""));
    chooseCategory(kUpgrades);
    EXPECT_EQ(f.cellHeight("padreArmor"), 700.0F);
    EXPECT_EQ(shownNames(), namesAtLevel(catalogue::armorUpgradesTable(), ArmorUpgradeRow::level, ""));
}

// The card shows every cell as stored; the source line comes last although its cells stand
// in the middle of an armor row.
TEST_F(ArmorScreenRows, CardsShowTheirRowsCellsUnchanged) {
    struct Case {
        int category;
        std::size_t card;
        Labels labels;
    };
    const Case cases[] = {
        {kLight, 6, {"SpecOps armor - AG", "c1: -1", "c2: 1", "c3: 7,500", "c4: 7", "c5: 8", "c6: 7", "c7: 5",
                     "c8: -", "c9: 0", "c10: -", "c11: 3 + 2*", "c12: aa - p.7"}},
        {kHeavy, 63, {"Hardplate - basic", "c1: -2", "c2: 2", "c3: 3,000", "c4: -", "c5: -", "c6: 5", "c7: 3",
                      "c8: Archaic", "c9: -5", "c10: Heavy", "c11: 0", "c12: - - p.44"}},
        {kUpgrades, 105, {"Weapon spikes", "c1: Heavy, Powered", "c2: Varies", "c3: Varies", "c4: Varies", "c5: 1",
                          "c6: DS2 - p.53"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        show(c.category, 0);
        EXPECT_EQ(labelsOf(c.card), c.labels);
    }
}

}  // namespace
}  // namespace quellarion::browser
