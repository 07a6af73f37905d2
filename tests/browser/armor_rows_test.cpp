#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using catalogue::ArmorRow;
using catalogue::ArmorUpgradeRow;
using catalogue::ItemTable;
using fixtures::Labels;
using fixtures::Names;
using fixtures::namesAt;

constexpr int kHeavy = 1;
constexpr int kLight = 2;
constexpr int kUpgrades = 3;

// The armor screen, opened on the real tables; each choice runs seleccionarArmor.
class ArmorScreenRows : public fixtures::ScreenRows {
protected:
    ArmorScreenRows() : ScreenRows({"canvasArmor", "padreArmor", "Armor", &GameManager::abrirArmor}) {}
};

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
        expectList(c.cards, c.step);
        EXPECT_EQ(shownNames(), namesAt(c.table(), c.levelColumn, 0));
        EXPECT_EQ(cellHeight(), c.cellHeight);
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
        expectList(c.cards, c.table.step);
        EXPECT_EQ(shownNames(), namesAt(c.table.table(), c.table.levelColumn, 1));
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
            const Names names = shownNames();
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
    EXPECT_EQ(cellHeight(), 700.0F);
    chooseCategory(kHeavy);
    EXPECT_EQ(cellHeight(), 1300.0F);
    EXPECT_EQ(cardNames(), numberedNames(82));
    EXPECT_EQ(shownNames(), namesAt(catalogue::heavyArmorTable(), ArmorRow::level, 0));
    chooseCategory(kUpgrades);
    EXPECT_EQ(cellHeight(), 700.0F);
    EXPECT_EQ(shownNames(), namesAt(catalogue::armorUpgradesTable(), ArmorUpgradeRow::level, 0));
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
