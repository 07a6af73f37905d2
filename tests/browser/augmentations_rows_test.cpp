/*
 * Opens the augmentations screen on the stored tables and checks its two selectors and the cards
 * they list. The tests choose with show(type, level) and read names, labels and counts back from
 * the scene. A type or level number is an option index, and 0 is the heading, which lets every row
 * pass. The expected counts and row numbers follow the stored tables, so adding or removing a row
 * there can change them.
 */
#include "screen_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::Labels;
using fixtures::Names;

constexpr int kTypeSelector = 0;
constexpr int kLevelSelector = 1;
// The height one card adds to the list, gap included: two cards take 2 * 710 - 10 = 1410.
constexpr float kCardStep = 710;
// The heading comes first and the sorted types follow, with "-", the type cell of an untyped row,
// ahead of the letters. The type numbers in the cases below index this list, so 5 is "Necrograft".
const Names kTypeOptions{"Type", "-", "Biotech", "Cybernetic", "Magitech", "Necrograft"};

// The augmentations screen on the real literal tables; show(type, level) runs crearAumentos
// on each choice and ends the frame.
struct AugmentationsScreen : fixtures::ScreenRows {
    AugmentationsScreen() : ScreenRows({"canvasAumento", "padreAumento", "Aumento", &GameManager::abrirAumentos}) {}
};

TEST_F(AugmentationsScreen, TypeSelectorHoldsTheSortedTypesOnceAfterEveryOpening) {
    EXPECT_EQ(f.selector("canvasAumento", kTypeSelector).options(), kTypeOptions);

    // A choice away from the heading lets the test see that reopening keeps the index, and the 40
    // cards give the closing something to clear.
    chooseCategory(4);  // "Magitech"
    ASSERT_EQ(f.cards("padreAumento").size(), 40U);
    // Counting starts after the choice above, so a notification can come only from closing or
    // reopening the screen.
    int notifications = 0;
    f.selector("canvasAumento", kTypeSelector).onValueChanged([&notifications] { ++notifications; });
    f.selector("canvasAumento", kLevelSelector).onValueChanged([&notifications] { ++notifications; });
    f.manager->cerrarAumentos();
    // Cards cleared by the closing stay in the container until the frame ends.
    f.scene.endFrame();
    f.manager->abrirAumentos();
    f.scene.endFrame();

    const scene::Selector& type = f.selector("canvasAumento", kTypeSelector);
    EXPECT_EQ(type.options(), kTypeOptions) << "the refill replaces the options instead of adding a second set";
    EXPECT_EQ(type.selectedIndex(), 4);
    EXPECT_EQ(type.option(type.selectedIndex()), "Magitech");
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(f.cards("padreAumento").empty()) << "crearAumentos did not run during the opening";
    // The heading and the levels 1 to 20 make 21 options.
    EXPECT_EQ(f.selector("canvasAumento", kLevelSelector).options().size(), 21U);
    EXPECT_EQ(f.selector("canvasAumento", kLevelSelector).selectedIndex(), 0);
}

TEST_F(AugmentationsScreen, BothHeadingsListEveryRowInTableOrder) {
    show(0, 0);
    expectList(276, kCardStep);
}

TEST_F(AugmentationsScreen, TypeAndLevelTogetherSelectTheirRows) {
    // The cases set either selector to its heading, then both to a value, including a pair that no
    // row has and that must leave the list empty.
    const struct {
        const char* what;
        int type;
        int level;
        std::size_t cards;
    } cases[] = {
        {"Necrograft at the level heading", 5, 0, 117},
        {"\"-\" at level 7", 1, 7, 1},
        {"Cybernetic at level 20", 3, 20, 0},
        {"the type heading at level 1", 0, 1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.type, c.level);
        expectList(c.cards, kCardStep);
    }
}

TEST_F(AugmentationsScreen, TheUntypedRowAtLevelSevenIsTheOnlyCard) {
    show(1, 7);
    // Cards are numbered by their place in the list and not by their row, so a single card is
    // Aumento0. The assertion also stops the test before labelsOf(0) reads a card that is not
    // there.
    ASSERT_EQ(cardNames(), Names{"Aumento0"});
    EXPECT_THAT(labelsOf(0), testing::ElementsAre("Interface socket - hardened", "Cost: 5,900", "Level: 7",
                                                  "Special: -", "System: -", "Type: -", "c6: crb - p.212"));
}

// "Gill sheath" (crb, Biotech, level 1) passes exactly when each selector shows its value
// or its heading.
TEST_F(AugmentationsScreen, GillSheathPassesOnItsTypeAndLevelOrTheHeadings) {
    // The two refused cases each miss by one selector, {3, 1} by type and {2, 2} by level, so both
    // filters are seen to reject a row on their own.
    const struct {
        int type;
        int level;
        bool listed;
    } cases[] = {{2, 1, true}, {0, 1, true}, {2, 0, true}, {0, 0, true}, {3, 1, false}, {2, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", level " + std::to_string(c.level));
        show(c.type, c.level);
        const Names names = shownNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), "Gill sheath") != names.end(), c.listed);
    }
}

TEST_F(AugmentationsScreen, CardsShowEveryCellOfTheNamedRows) {
    show(0, 0);
    const struct {
        std::size_t row;
        Labels labels;
    } cases[] = {
        {0, {"Adaptive Biochains", "Cost: Varies", "Level: 3", "Special: -", "System: Varies", "Type: Biotech",
             "c6: crb - p.211"}},
        {22, {"Gill sheath", "Cost: 95", "Level: 1", "Special: -", "System: Lungs", "Type: Biotech",
              "c6: crb - p.211"}},
        {215, {"Sovereign helm", "Cost: 14,975", "Level: 9", "Special: Relic", "System: Brain", "Type: Cybernetic",
               "c6: DS5 - p.89"}},
        {274, {"X-legs - climbing", "Cost: 35,600", "Level: 12", "Special: -", "System: All legs and feet",
               "Type: Cybernetic", "c6: arm - p.89"}},
        {275, {"X-legs - climbing (N)", "Cost: 32,040", "Level: 12", "Special: -", "System: All legs and feet",
               "Type: Cybernetic", "c6: arm - p.89"}},
    };
    // With both headings chosen no row is left out, so a row number is also its card number. The
    // check comes first because the last case reads card 275.
    ASSERT_EQ(f.cards("padreAumento").size(), 276U);
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        EXPECT_EQ(labelsOf(c.row), c.labels);
    }
}

}  // namespace
}  // namespace quellarion::browser
