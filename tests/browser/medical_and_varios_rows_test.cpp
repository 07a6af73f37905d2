/*
 * Checks the medical and miscellaneous screens, where several tables with two kinds of card share
 * one list container. Most cases run through expectLists, which shows a category and level and
 * compares the cards with the matching rows of the catalogue table. Other tests pin the exact text
 * of sample cards, the levels at which a row appears, and the replacement of cards and cell height
 * when the category changes. Level 0 stands for the heading and lists the whole table.
 */
#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "screen_rows.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using catalogue::ItemTable;
using fixtures::Labels;
using fixtures::namesAt;

// One list to show and what it must hold. The levelColumn says where this table keeps its level,
// since layouts differ, and cards is a literal count that does not depend on the table.
struct ListCase {
    const char* label;
    int category;
    int level;
    ItemTable (*table)();
    std::size_t levelColumn;
    std::size_t cards;
    float cellHeight;
};

// A screen whose two card kinds share one list; the grid stands the cards 10 units apart.
class TwoKindScreenRows : public fixtures::ScreenRows {
protected:
    using ScreenRows::ScreenRows;

    // Cases run on the same open screen one after another, so each also checks that the previous
    // list was cleared. The expected names are filtered from the table by the test itself. The
    // height follows from the count: five medical cards of 700 need 5 * 710 - 10 = 3540.
    void expectLists(std::span<const ListCase> cases) {
        for (const ListCase& c : cases) {
            SCOPED_TRACE(c.label);
            show(c.category, c.level);
            expectList(c.cards, c.cellHeight + 10);
            EXPECT_EQ(shownNames(), namesAt(c.table(), c.levelColumn, c.level));
            EXPECT_EQ(cellHeight(), c.cellHeight);
        }
    }
};

// ------------------------------------------------------------------------------------------ medicinal/hybrid

constexpr int kMedicalGear = 1;
// As on the other screens, these are positions in the category selector.
constexpr int kHybridItems = 2;

class MedicalScreenRows : public TwoKindScreenRows {
protected:
    MedicalScreenRows()
        : TwoKindScreenRows({"canvasMedicalHibri", "padreMedicalHibri", "MedicalHibri", &GameManager::abrirMedical}) {}
};

TEST_F(MedicalScreenRows, EachTableAndLevelListsItsRowsInStoredOrder) {
    using catalogue::CoreRow;
    using catalogue::MedicalGearRow;
    // Hybrid items have no row at level 18. That case stays in because an empty build must still
    // set the cell height to 500 and the list height to -10.
    const ListCase cases[] = {
        {"medical gear, heading", kMedicalGear, 0, catalogue::medicalGearTable, MedicalGearRow::level, 5, 700.0F},
        {"medical gear, level 5", kMedicalGear, 5, catalogue::medicalGearTable, MedicalGearRow::level, 2, 700.0F},
        {"hybrid items, heading", kHybridItems, 0, catalogue::hybridItemsTable, CoreRow::level, 93, 500.0F},
        {"hybrid items, level 18", kHybridItems, 18, catalogue::hybridItemsTable, CoreRow::level, 0, 500.0F},
    };
    expectLists(cases);
}

// The builders write their own captions over the template's, except on the source line.
TEST_F(MedicalScreenRows, CardsCarryTheCodedCaptions) {
    // Card 3 is the fourth stored row, as the heading does not filter. The caption "c6: " on its
    // last label is the template's own, kept because the builder replaces only the captions before
    // it.
    show(kMedicalGear, 0);
    EXPECT_EQ(labelsOf(3), (Labels{"Medpatch", "Bulk: L", "Charge Capacity: 1", "Charge Usage: 1", "Cost: 50",
                                   "Level: 1", "c6: crb - p.220"}));
    show(kHybridItems, 0);
    EXPECT_EQ(labelsOf(21), (Labels{"Mnemonic Editor Mk 4", "Bulk: 10", "Cost: 125000", "Level: 20",
                                    "c4: crb - p.226"}));
    // A page cell of "p." alone is shown as stored.
    EXPECT_EQ(labelsOf(44), (Labels{"Electroencephalon", "Bulk: 1", "Cost: 75,000", "Level: 14", "c4: DS6 - p."}));
    EXPECT_TRUE(labelsOf(44).back().ends_with(" - p."));
}

// The heading lists this row too, as card 3 in the test above, so the result holds no 0 only
// because the search starts at level 1.
TEST_F(MedicalScreenRows, MedpatchIsListedAtLevelOneAlone) {
    EXPECT_EQ(levelsListing(kMedicalGear, "Medpatch", 1), std::vector<int>{1});
}

// Both card kinds share one grid and one prefix: each build sets the cell height for its own
// kind, and the clear removes the other kind's cards.
TEST_F(MedicalScreenRows, SwitchingTablesReplacesTheCardsAndTheCellHeight) {
    // The switch goes from 93 cards to 5 and back, so both a shrinking and a growing list are
    // covered. A leftover card would show up as an extra name.
    show(kHybridItems, 0);
    EXPECT_EQ(cellHeight(), 500.0F);
    chooseCategory(kMedicalGear);
    EXPECT_EQ(cellHeight(), 700.0F);
    EXPECT_EQ(cardNames(), numberedNames(5));
    EXPECT_EQ(shownNames(), namesAt(catalogue::medicalGearTable(), catalogue::MedicalGearRow::level, 0));
    chooseCategory(kHybridItems);
    EXPECT_EQ(cellHeight(), 500.0F);
    EXPECT_EQ(cardNames(), numberedNames(93));
}

// ------------------------------------------------------------------------------------------ miscellaneous

constexpr int kFood = 1;
// Food and personal items use the taller card of 600; drugs, serums and trade goods use the one of
// 500.
constexpr int kDrugs = 2;
constexpr int kPersonal = 3;
constexpr int kSerum = 4;
constexpr int kTrade = 5;
// Column 3 is the level in all three layouts of the screen.
constexpr std::size_t kLevel = 3;

class VariosScreenRows : public TwoKindScreenRows {
protected:
    VariosScreenRows() : TwoKindScreenRows({"canvasVarios", "padreVarios", "Varios", &GameManager::abrirVarios}) {}

    // Finds a card by its exact name among those now listed, so show must have run first. The
    // first match wins. If there is none, the empty result makes the caller's comparison fail
    // instead of reading a card that is not there.
    [[nodiscard]] Labels labelsOfCardNamed(const std::string& name) const {
        for (const Labels& labels : everyCardsLabels()) {
            if (labels.front() == name) {
                return labels;
            }
        }
        return {};
    }
};

TEST_F(VariosScreenRows, EachTableAndLevelListsItsRowsInStoredOrder) {
    // Cell height goes with the number of labels: 600 for the six labels of a food card, 500 for
    // the five of a drug or serum card. Food has no row at level 2, so that case checks an empty
    // list.
    const ListCase cases[] = {
        {"food and drinks, heading", kFood, 0, catalogue::foodAndDrinksTable, kLevel, 7, 600.0F},
        {"food and drinks, level 2", kFood, 2, catalogue::foodAndDrinksTable, kLevel, 0, 600.0F},
        {"personal items, level 1", kPersonal, 1, catalogue::personalItemsTable, kLevel, 50, 600.0F},
        {"drugs and poisons, level 1", kDrugs, 1, catalogue::drugsAndPoisonsTable, kLevel, 8, 500.0F},
        {"healing serum, heading", kSerum, 0, catalogue::healingSerumTable, kLevel, 3, 500.0F},
        {"healing serum, level 5", kSerum, 5, catalogue::healingSerumTable, kLevel, 1, 500.0F},
        {"trade goods, level 2", kTrade, 2, catalogue::tradeGoodsTable, kLevel, 2, 500.0F},
    };
    expectLists(cases);
}

// Labels follow column positions: a drug card shows its cost where a serum card shows its
// bulk, under the template's own captions.
TEST_F(VariosScreenRows, CardsShowTheirCellsByColumnPosition) {
    struct Case {
        int category;
        Labels labels;
    };
    // The second label shows the difference: "c1: 150" is a drug's cost, while "c1: L" is a
    // serum's bulk. The caption is the same because both kinds use the same template.
    const Case cases[] = {
        {kDrugs, {"Analgesic (Tier 1)", "c1: 150", "c2: -", "c3: 1", "c4: crb - p.232"}},
        {kSerum, {"Serum Of Healing Mk 1", "c1: L", "c2: 50", "c3: 1", "c4: crb - p.225"}},
        {kFood, {"Field Ration (Per Week)", "c1: 1", "c2: 1", "c3: 1", "c4: -", "c5: crb - p.233"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.front());
        // The heading is chosen so that the named card is listed whatever its level.
        show(c.category, 0);
        EXPECT_EQ(labelsOfCardNamed(c.labels.front()), c.labels);
    }
}

// Both searches leave the heading out by starting at level 1, so a single 1 means that no higher
// level lists the row.
TEST_F(VariosScreenRows, FirstRowsAreListedAtLevelOneAlone) {
    EXPECT_EQ(levelsListing(kDrugs, "Analgesic (Tier 1)", 1), std::vector<int>{1});
    EXPECT_EQ(levelsListing(kSerum, "Serum Of Healing Mk 1", 1), std::vector<int>{1});
}

TEST_F(VariosScreenRows, SwitchingBetweenCardKindsSwitchesTheCellHeight) {
    show(kFood, 0);
    EXPECT_EQ(cellHeight(), 600.0F);
    chooseCategory(kDrugs);
    EXPECT_EQ(cellHeight(), 500.0F);
    // All 52 drugs appear, against 8 at level 1, so the level was still at the heading after the
    // switch.
    EXPECT_EQ(cardNames(), numberedNames(52));
    EXPECT_EQ(shownNames(), namesAt(catalogue::drugsAndPoisonsTable(), kLevel, 0));
    chooseCategory(kFood);
    EXPECT_EQ(cellHeight(), 600.0F);
    EXPECT_EQ(shownNames(), namesAt(catalogue::foodAndDrinksTable(), kLevel, 0));
}

}  // namespace
}  // namespace quellarion::browser
