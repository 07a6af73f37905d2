/*
 * Checks which cards the computers and magic screens list, what text those cards carry, and how
 * tall the cells and the list become. The tests drive a screen with show, which picks a category
 * and a level, or with chooseCategory, and then read the rebuilt list back. Level index 0 is the
 * heading and lists every row; a higher index keeps only rows of that level, except for computer
 * add-ons, which ignore it. Expected names are taken from the catalogue tables, while counts,
 * heights and sample cards are written out, so a change to the stored rows has to be matched here.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using catalogue::ItemTable;
using fixtures::Labels;
using fixtures::namesOf;

// ------------------------------------------------------------------------------------------ computers

constexpr int kComputers = 1;
// These numbers are positions in the category selector, so they must follow the order of its
// options.
constexpr int kModules = 2;
constexpr int kUpgrades = 3;
constexpr int kCountermeasures = 4;

// Computers and their add-ons share one list, opened on the real tables.
class ComputersScreenRows : public fixtures::ScreenRows {
protected:
    // The strings name the panel, the list container and the prefix of the numbered cards; the
    // member pointer is the call that opens the screen.
    ComputersScreenRows()
        : ScreenRows({"canvasComputer", "padreComputer", "Computer", &GameManager::abrirComputer}) {}
};

// The second argument of expectList is the cell height plus the gap of 10. Ten computers therefore
// need 10 * 510 - 10 = 5090 units, as no gap follows the last card.
TEST_F(ComputersScreenRows, TheHeadingListsEveryComputerInStoredOrder) {
    show(kComputers, 0);
    expectList(10, 510);
    EXPECT_EQ(shownNames(), namesOf(catalogue::computersTable()));
    EXPECT_EQ(cellHeight(), 500.0F);
}

TEST_F(ComputersScreenRows, ALevelListsOnlyItsComputers) {
    show(kComputers, 3);
    expectList(1, 510);
    EXPECT_EQ(shownNames(), Labels{"Computer Tier 2"});
    // Computers sit at odd levels (tier 1 at 1, tier 2 at 3, tier 10 at 19), so an even level
    // matches no row. An empty list still gets a size: 0 * 510 - 10 = -10.
    for (int even = 2; even <= 20; even += 2) {
        SCOPED_TRACE(even);
        show(kComputers, even);
        EXPECT_TRUE(cardNames().empty());
        EXPECT_EQ(listHeight(), -10.0F);
    }
}

// Add-ons have no level: every row gets a card whatever the level selector shows.
TEST_F(ComputersScreenRows, AddOnsAreListedInFullAtEveryLevel) {
    // The table is held as a function pointer and called inside the loop. The card count is a
    // separate literal, so a row lost from the table fails the test even though the names would
    // still agree.
    struct Case {
        const char* label;
        int category;
        ItemTable (*table)();
        std::size_t cards;
    };
    const Case cases[] = {{"modules", kModules, catalogue::computerModulesTable, 5},
                          {"upgrades", kUpgrades, catalogue::computerUpgradeTable, 11},
                          {"countermeasures", kCountermeasures, catalogue::computerCountermeasuresTable, 11}};
    for (const Case& c : cases) {
        for (int level = 0; level <= 20; ++level) {
            SCOPED_TRACE(std::string(c.label) + " at level " + std::to_string(level));
            show(c.category, level);
            expectList(c.cards, 310);
            EXPECT_EQ(shownNames(), namesOf(c.table()));
            EXPECT_EQ(cellHeight(), 300.0F);
        }
    }
}

// Only the category changes after the first call. The full tables still appear, which shows that
// the level stays at the heading across a switch.
TEST_F(ComputersScreenRows, SwitchingBetweenComputersAndModulesSwitchesTheCellHeight) {
    show(kComputers, 0);
    EXPECT_EQ(cellHeight(), 500.0F);
    chooseCategory(kModules);
    EXPECT_EQ(cellHeight(), 300.0F);
    EXPECT_EQ(shownNames(), namesOf(catalogue::computerModulesTable()));
    chooseCategory(kComputers);
    EXPECT_EQ(cellHeight(), 500.0F);
    EXPECT_EQ(shownNames(), namesOf(catalogue::computersTable()));
}

TEST_F(ComputersScreenRows, CardsShowTheirRowsCellsUnchanged) {
    struct Case {
        int category;
        std::size_t card;
        Labels labels;
    };
    // With the heading chosen, a card's index equals its row's stored position, which is why tier
    // 10 is card 1, right after tier 1. Cell text is compared exactly, down to the double space in
    // the Spell Chip price. The last label joins two cells, the source and the page, with " - p.".
    const Case cases[] = {
        {kComputers, 0, {"Computer Tier 1", "c1: -", "c2: 50", "c3: 1", "c4: crb - p.213"}},
        {kComputers, 1, {"Computer Tier 10", "c1: -", "c2: 320000", "c3: 19", "c4: crb - p.213"}},
        {kCountermeasures, 0, {"Alarm", "c1: 10", "c2: crb - p.216"}},
        {kCountermeasures, 9, {"CShock Grid 5", "c1: 50000", "c2: crb - p.216"}},
        {kModules, 4, {"Spell Chip", "c1: 110% of  component spell gem", "c2: crb - p.215"}},
        {kUpgrades, 4, {"Range Ii (1 Mile)", "c1: 50", "c2: crb - p.216"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.front());
        show(c.category, 0);
        EXPECT_EQ(labelsOf(c.card), c.labels);
    }
}

// The row's stored level is 1. Index 0 is in the result as well because the heading does not
// filter.
TEST_F(ComputersScreenRows, TheFirstTierShowsAtTheHeadingAndLevelOneOnly) {
    EXPECT_EQ(levelsListing(kComputers, "Computer Tier 1", 0), (std::vector<int>{0, 1}));
}

// ------------------------------------------------------------------------------------------ magic

constexpr int kMagicItems = 1;
// Gems and ampoules are separate categories with separate tables, though both hold spell rows.
constexpr int kSpellGems = 2;
constexpr int kSpellAmpoules = 3;

// Magic items and spell rows share one list, opened on the real tables.
class MagicScreenRows : public fixtures::ScreenRows {
protected:
    MagicScreenRows() : ScreenRows({"canvasMagic", "padreMagic", "Magic", &GameManager::abrirMagic}) {}
};

// Spell gem cards come from the miscellaneous screen's six-column template, five labels each.
TEST_F(MagicScreenRows, TheHeadingListsEveryRowOfTheChosenTableInStoredOrder) {
    // Both heights are checked from one field: expectList gets cellHeight + 10 as the step between
    // cards. For the gems that gives 7 * 510 - 10 = 3560.
    struct Case {
        const char* label;
        int category;
        ItemTable (*table)();
        std::size_t cards;
        std::size_t labelsPerCard;
        float cellHeight;
    };
    const Case cases[] = {{"magic items", kMagicItems, catalogue::magicItemsTable, 136, 7, 700.0F},
                          {"spell gems", kSpellGems, catalogue::spellGemsTable, 7, 5, 500.0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        show(c.category, 0);
        expectList(c.cards, c.cellHeight + 10);
        EXPECT_EQ(shownNames(), namesOf(c.table()));
        EXPECT_EQ(labelsOf(0).size(), c.labelsPerCard);
        EXPECT_EQ(cellHeight(), c.cellHeight);
    }
}

// The level in a row's name is not the level it is listed under: the "Level 0" ampoule appears at
// level 2. The gems are shown second, so the empty result also proves that the ampoule card was
// cleared.
TEST_F(MagicScreenRows, ALevelListsOnlyItsSpellRows) {
    show(kSpellAmpoules, 2);
    expectList(1, 510);
    EXPECT_EQ(shownNames(), Labels{"Spell Ampoule (Level 0)"});
    show(kSpellGems, 3);
    EXPECT_TRUE(cardNames().empty());
    EXPECT_EQ(listHeight(), -10.0F);
}

TEST_F(MagicScreenRows, LevelsOneNineteenAndTwentyListTheirMagicItems) {
    struct Case {
        int level;
        std::size_t cards;
    };
    // Only counts are pinned here. Six cards need 6 * 710 - 10 = 4250 units, and the single card
    // at level 19 needs 700.
    for (const Case& c : {Case{1, 6}, Case{19, 1}, Case{20, 6}}) {
        SCOPED_TRACE(c.level);
        show(kMagicItems, c.level);
        expectList(c.cards, 710);
    }
}

TEST_F(MagicScreenRows, SwitchingFromItemsToGemsSwitchesTheCellHeight) {
    show(kMagicItems, 0);
    chooseCategory(kSpellGems);
    // Exactly seven names, numbered afresh, means that none of the 136 item cards is left over.
    EXPECT_EQ(cardNames(), numberedNames(7));
    EXPECT_EQ(cellHeight(), 500.0F);
}

// A magic item card shows the description and slot before the source line, although the
// source columns stand before them in the row.
TEST_F(MagicScreenRows, CardsShowTheirRowsCellsUnchanged) {
    struct Case {
        int category;
        std::size_t card;
        Labels labels;
    };
    // The samples mix number styles ("1,200" beside "6600"), a price in words and cells holding
    // only "-", since cells are shown as stored text and are not parsed or reformatted.
    const Case cases[] = {
        {kMagicItems, 6, {"Lawfinder", "c1: L", "c2: 1,200", "c3: 3", "c4: -", "c5: Held", "c6: pw - p.200"}},
        {kMagicItems, 53,
         {"Atrocite Sphere", "c1: L", "c2: Priceless", "c3: 20", "c4: -", "c5: -", "c6: arm - p.111"}},
        {kMagicItems, 60, {"Cordial of clarity - mk 3", "c1: L", "c2: 17,600", "c3: 10", "c4: -", "c5: Consumable",
                           "c6: 50 - p.111"}},
        {kMagicItems, 28, {"Greaves Of Warding", "c1: 1", "c2: 6600", "c3: 7",
                           "c4: +1 enhancement bonus to kac against ranged attacks; the bonus becomes +2 while you "
                           "stand still.",
                           "c5: -", "c6: crb - p.223"}},
        {kSpellGems, 0, {"Spell Gem (Level 0)", "c1: L", "c2: 50", "c3: 1", "c4: crb - p.224"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.front());
        show(c.category, 0);
        EXPECT_EQ(labelsOf(c.card), c.labels);
    }
}

TEST_F(MagicScreenRows, TheFirstSpellGemShowsAtTheHeadingAndLevelOneOnly) {
    EXPECT_EQ(levelsListing(kSpellGems, "Spell Gem (Level 0)", 0), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace quellarion::browser
