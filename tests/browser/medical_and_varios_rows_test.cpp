#include "catalogue/layouts.h"
#include "catalogue/tables.h"
#include "fixture_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quellarion::browser {
namespace {

using catalogue::ItemTable;
using fixtures::FixtureScene;
using Labels = std::vector<std::string>;

// A two-selector screen opened on the real tables: selector 0 picks the table, selector 1
// the level, and each choice runs the screen's select operation, then the frame ends.
class TwoSelectorScreen : public testing::Test {
protected:
    TwoSelectorScreen(std::string panel, std::string container, std::string prefix)
        : panel_(std::move(panel)), container_(std::move(container)), prefix_(std::move(prefix)) {
        f.startUp();
        f.manager->abrirMenu();
    }

    void chooseCategory(int category) { f.choose(panel_, 0, category); }
    void chooseLevel(int level) { f.choose(panel_, 1, level); }
    void show(int category, int level) {
        chooseLevel(level);
        chooseCategory(category);
    }

    [[nodiscard]] std::vector<std::string> cardNames() const { return f.cardNames(container_); }
    [[nodiscard]] std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const scene::Object* card : f.cards(container_)) {
            names.push_back(FixtureScene::labelTexts(*card).front());
        }
        return names;
    }
    [[nodiscard]] Labels labelsOf(std::size_t card) const {
        return FixtureScene::labelTexts(*f.cards(container_).at(card));
    }
    [[nodiscard]] Labels labelsOfCardNamed(const std::string& name) const {
        for (const scene::Object* card : f.cards(container_)) {
            Labels labels = FixtureScene::labelTexts(*card);
            if (labels.front() == name) {
                return labels;
            }
        }
        return {};
    }
    [[nodiscard]] std::vector<std::string> numberedCards(std::size_t n) const {
        std::vector<std::string> names;
        for (std::size_t k = 0; k < n; ++k) {
            names.push_back(prefix_ + std::to_string(k));
        }
        return names;
    }
    [[nodiscard]] float listHeight() const { return f.listHeight(container_); }
    [[nodiscard]] float cellHeight() const { return f.cellHeight(container_); }

    // The levels, 1 to 20, at which a card of this name is listed.
    [[nodiscard]] std::vector<int> levelsListing(int category, const std::string& name) {
        std::vector<int> levels;
        for (int level = 1; level <= 20; ++level) {
            show(category, level);
            const std::vector<std::string> names = shownNames();
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                levels.push_back(level);
            }
        }
        return levels;
    }

    FixtureScene f;

private:
    std::string panel_;
    std::string container_;
    std::string prefix_;
};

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

std::string levelText(int level) { return level == 0 ? "" : std::to_string(level); }

struct ListCase {
    const char* label;
    int category;
    int level;
    ItemTable (*table)();
    std::size_t levelColumn;
    std::size_t cards;
    float cellHeight;
    float listHeight;
};

// ------------------------------------------------------------------------------------------ medicinal/hybrid

constexpr int kMedicalGear = 1;
constexpr int kHybridItems = 2;

class MedicalScreenRows : public TwoSelectorScreen {
protected:
    MedicalScreenRows() : TwoSelectorScreen("canvasMedicalHibri", "padreMedicalHibri", "MedicalHibri") {
        f.manager->abrirMedical();
    }
};

TEST_F(MedicalScreenRows, EachTableAndLevelListsItsRowsInStoredOrder) {
    using catalogue::CoreRow;
    using catalogue::MedicalGearRow;
    const ListCase cases[] = {
        {"medical gear, heading", kMedicalGear, 0, catalogue::medicalGearTable, MedicalGearRow::level, 5, 700.0F,
         3540.0F},
        {"medical gear, level 5", kMedicalGear, 5, catalogue::medicalGearTable, MedicalGearRow::level, 2, 700.0F,
         1410.0F},
        {"hybrid items, heading", kHybridItems, 0, catalogue::hybridItemsTable, CoreRow::level, 93, 500.0F,
         93 * 510 - 10},
        {"hybrid items, level 18", kHybridItems, 18, catalogue::hybridItemsTable, CoreRow::level, 0, 500.0F, -10.0F},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.label);
        show(c.category, c.level);
        EXPECT_EQ(cardNames(), numberedCards(c.cards));
        EXPECT_EQ(shownNames(), namesAtLevel(c.table(), c.levelColumn, levelText(c.level)));
        EXPECT_EQ(cellHeight(), c.cellHeight);
        EXPECT_EQ(listHeight(), c.listHeight);
    }
}

// The builders write their own captions over the template's, except on the source line.
TEST_F(MedicalScreenRows, CardsCarryTheCodedCaptions) {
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

TEST_F(MedicalScreenRows, MedpatchIsListedAtLevelOneAlone) {
    EXPECT_EQ(levelsListing(kMedicalGear, "Medpatch"), std::vector<int>{1});
}

// Both card kinds share one grid and one prefix: each build sets the cell height for its own
// kind, and the clear removes the other kind's cards.
TEST_F(MedicalScreenRows, SwitchingTablesReplacesTheCardsAndTheCellHeight) {
    show(kHybridItems, 0);
    EXPECT_EQ(cellHeight(), 500.0F);
    chooseCategory(kMedicalGear);
    EXPECT_EQ(cellHeight(), 700.0F);
    EXPECT_EQ(cardNames(), numberedCards(5));
    EXPECT_EQ(shownNames(), namesAtLevel(catalogue::medicalGearTable(), catalogue::MedicalGearRow::level, ""));
    chooseCategory(kHybridItems);
    EXPECT_EQ(cellHeight(), 500.0F);
    EXPECT_EQ(cardNames(), numberedCards(93));
}

// ------------------------------------------------------------------------------------------ miscellaneous

constexpr int kFood = 1;
constexpr int kDrugs = 2;
constexpr int kPersonal = 3;
constexpr int kSerum = 4;
constexpr int kTrade = 5;

class VariosScreenRows : public TwoSelectorScreen {
protected:
    VariosScreenRows() : TwoSelectorScreen("canvasVarios", "padreVarios", "Varios") { f.manager->abrirVarios(); }
};

TEST_F(VariosScreenRows, EachTableAndLevelListsItsRowsInStoredOrder) {
    // Column 3 is the level in all three layouts of the screen.
    constexpr std::size_t kLevel = 3;
    const ListCase cases[] = {
        {"food and drinks, heading", kFood, 0, catalogue::foodAndDrinksTable, kLevel, 7, 600.0F, 7 * 610 - 10},
        {"food and drinks, level 2", kFood, 2, catalogue::foodAndDrinksTable, kLevel, 0, 600.0F, -10.0F},
        {"personal items, level 1", kPersonal, 1, catalogue::personalItemsTable, kLevel, 50, 600.0F, 50 * 610 - 10},
        {"drugs and poisons, level 1", kDrugs, 1, catalogue::drugsAndPoisonsTable, kLevel, 8, 500.0F, 8 * 510 - 10},
        {"healing serum, heading", kSerum, 0, catalogue::healingSerumTable, kLevel, 3, 500.0F, 3 * 510 - 10},
        {"healing serum, level 5", kSerum, 5, catalogue::healingSerumTable, kLevel, 1, 500.0F, 500.0F},
        {"trade goods, level 2", kTrade, 2, catalogue::tradeGoodsTable, kLevel, 2, 500.0F, 2 * 510 - 10},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.label);
        show(c.category, c.level);
        EXPECT_EQ(cardNames(), numberedCards(c.cards));
        EXPECT_EQ(shownNames(), namesAtLevel(c.table(), c.levelColumn, levelText(c.level)));
        EXPECT_EQ(cellHeight(), c.cellHeight);
        EXPECT_EQ(listHeight(), c.listHeight);
    }
}

// Labels follow column positions: a drug card shows its cost where a serum card shows its
// bulk, under the template's own captions.
TEST_F(VariosScreenRows, CardsShowTheirCellsByColumnPosition) {
    struct Case {
        int category;
        Labels labels;
    };
    const Case cases[] = {
        {kDrugs, {"Analgesic (Tier 1)", "c1: 150", "c2: -", "c3: 1", "c4: crb - p.232"}},
        {kSerum, {"Serum Of Healing Mk 1", "c1: L", "c2: 50", "c3: 1", "c4: crb - p.225"}},
        {kFood, {"Field Ration (Per Week)", "c1: 1", "c2: 1", "c3: 1", "c4: -", "c5: crb - p.233"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.front());
        show(c.category, 0);
        EXPECT_EQ(labelsOfCardNamed(c.labels.front()), c.labels);
    }
}

TEST_F(VariosScreenRows, FirstRowsAreListedAtLevelOneAlone) {
    EXPECT_EQ(levelsListing(kDrugs, "Analgesic (Tier 1)"), std::vector<int>{1});
    EXPECT_EQ(levelsListing(kSerum, "Serum Of Healing Mk 1"), std::vector<int>{1});
}

TEST_F(VariosScreenRows, SwitchingBetweenCardKindsSwitchesTheCellHeight) {
    show(kFood, 0);
    EXPECT_EQ(cellHeight(), 600.0F);
    chooseCategory(kDrugs);
    EXPECT_EQ(cellHeight(), 500.0F);
    EXPECT_EQ(cardNames(), numberedCards(52));
    EXPECT_EQ(shownNames(), namesAtLevel(catalogue::drugsAndPoisonsTable(), 3, ""));
    chooseCategory(kFood);
    EXPECT_EQ(cellHeight(), 600.0F);
    EXPECT_EQ(shownNames(), namesAtLevel(catalogue::foodAndDrinksTable(), 3, ""));
}

}  // namespace
}  // namespace quellarion::browser
