// The main road of the app, walked with real clicks, wheel turns, drags and key presses.

#include "catalogue_app.h"

#include "catalogue/layouts.h"
#include "scene/lookup.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quellarion::hosttest {
namespace {

using browser::GameManager;
using Names = std::vector<std::string>;

// The names a full list must have: "Arma" and 3 give Arma0, Arma1, Arma2, and a count of 0 gives
// none. Comparing with it checks number, order and numbering of the cards at once.
Names numbered(const std::string& prefix, std::size_t count) {
    Names names;
    for (std::size_t i = 0; i < count; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

// Matches the whole text and gives -1 when it is absent. As 0 is the heading, a caller that wants
// a real option asks for a result above 0.
int optionIndex(const scene::Selector& selector, const std::string& text) {
    const auto& options = selector.options();
    const auto found = std::find(options.begin(), options.end(), text);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

// From the start panel into a screen through the main menu.
void openFromStart(CatalogueApp& app, const char* menuButton) {
    // The order matters: the menu is opened by the start button, so its entries can be clicked
    // only after it.
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    app.click(app.child(&GameManager::canvasMenu, menuButton));
}

// One long walk in which each step starts from the state the last one left: the scroll offsets add
// up, and the level is chosen while the list is scrolled down, to show that a rebuild goes back to
// the top.
TEST(MainRoad, WeaponsFromStartThroughCategoryLevelScrollAndClose) {
    CatalogueApp app;
    EXPECT_EQ(app.shownPanels(), Names{"Inicio"});
    app.screenshot("01-start");

    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    EXPECT_EQ(app.shownPanels(), Names{"Menu"});
    app.screenshot("02-menu");

    app.click(app.child(&GameManager::canvasMenu, "WeaponsButton"));
    EXPECT_EQ(app.shownPanels(), Names{"Weapons"});
    const catalogue::ItemTable* advanced = app.manager.table("advMeleeWeapons");
    ASSERT_NE(advanced, nullptr);
    ASSERT_EQ(advanced->size(), 286U);

    // The popup is opened and clicked by hand here, to check that it opens and closes; later
    // choices go through chooseOption.
    app.click(app.child(&GameManager::canvasWeapons, "CategorySelector"));
    ASSERT_TRUE(app.view.popupOpen());
    app.screenshot("weapons-category-popup");
    // popupOptionRect is already in widget pixels, so it is not passed through toWidget.
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier, app.view.popupOptionRect(1).center().toPoint());
    EXPECT_FALSE(app.view.popupOpen());
    EXPECT_EQ(app.child(&GameManager::canvasWeapons, "CategorySelector").selector()->selectedIndex(), 1);
    EXPECT_EQ(app.cardNames(&GameManager::padreWeapon), numbered("Arma", 286));
    // A row is a cell of 1500 and a spacing of 10, with no spacing after the last: 286 * 1510 - 10
    // = 431850. A float holds whole numbers of this size exactly, so plain equality will do.
    EXPECT_EQ(app.listHeight(&GameManager::padreWeapon), 286.0F * 1510.0F - 10.0F);
    app.screenshot("weapons");

    const scene::Object& list = app.object(&GameManager::padreWeapon);
    // Two notches down at 320 units each.
    app.wheel(list, -2);
    EXPECT_DOUBLE_EQ(app.view.scrollOffset(list), 640.0);
    app.drag(list, 300);  // 300 pixels at half scale: 600 units further down
    // The 640 from the wheel and 600 from the drag, give or take a unit for whole pixels.
    EXPECT_NEAR(app.view.scrollOffset(list), 1240.0, 1.0);
    app.screenshot("weapons-scrolled");

    app.chooseOption(&GameManager::canvasWeapons, "LevelSelector", 16);
    // Counted from the table, not written down, so the test follows the data when rows are added.
    const std::size_t level16 = rowsWith(*advanced, catalogue::WeaponRow::level, "16");
    // With no rows the expected list would be empty and the expected height -10, and the
    // comparison would prove nothing.
    ASSERT_GT(level16, 0U);
    EXPECT_EQ(app.cardNames(&GameManager::padreWeapon), numbered("Arma", level16));
    EXPECT_EQ(app.listHeight(&GameManager::padreWeapon), static_cast<float>(level16) * 1510.0F - 10.0F);
    EXPECT_EQ(app.view.scrollOffset(list), 0.0) << "a rebuilt list starts at its top";

    app.click(app.child(&GameManager::canvasWeapons, "Close"));
    EXPECT_EQ(app.shownPanels(), Names{"Menu"});
    EXPECT_TRUE(app.cardNames(&GameManager::padreWeapon).empty());
    // Closing removes the cards but leaves the container at the height of its last list.
    EXPECT_EQ(app.listHeight(&GameManager::padreWeapon), static_cast<float>(level16) * 1510.0F - 10.0F);
    // The streamed front() is evaluated only if the check fails, which is when the log has an
    // entry to show.
    EXPECT_TRUE(app.platform.log.empty()) << app.platform.log.front();
}

TEST(MainRoad, AugmentationsFilterByTypeThenLevelAndEscapeCloses) {
    CatalogueApp app;
    openFromStart(app, "AumentosButton");
    const scene::Object& typeObject = app.child(&GameManager::canvasAumento, "CategorySelector");
    const scene::Selector& types = *typeObject.selector();
    // The heading "Type" and five types.
    ASSERT_EQ(types.options().size(), 6U);
    EXPECT_EQ(types.options().front(), "Type");
    const int biotech = optionIndex(types, "Biotech");
    // Refuses both -1, not found, and 0, the heading.
    ASSERT_GT(biotech, 0);

    app.chooseOption(typeObject, biotech);
    const catalogue::ItemTable& table = *app.manager.table("augmentations");
    const std::size_t biotechRows = rowsWith(table, catalogue::AugmentationRow::type, "Biotech");
    EXPECT_EQ(app.cardNames(&GameManager::padreAumento), numbered("Aumento", biotechRows));
    // Cells of 700 with 10 between them.
    EXPECT_EQ(app.listHeight(&GameManager::padreAumento), static_cast<float>(biotechRows) * 710.0F - 10.0F);
    const auto labels = scene::labelsUnder(app.child(&GameManager::padreAumento, "Aumento0"));
    // Label 5 is the sixth, counted as labelsUnder gives them.
    EXPECT_EQ(labels.at(5)->text, "Type: Biotech");
    app.screenshot("augmentations");

    // The level is taken from a real Biotech row, so that type and level together leave at least
    // one card.
    const auto firstBiotech = std::find_if(table.begin(), table.end(), [](const auto& row) {
        return row[catalogue::AugmentationRow::type] == "Biotech";
    });
    const std::string level((*firstBiotech)[catalogue::AugmentationRow::level]);
    // The level's number serves as the option index, since the heading holds index 0 and level 1
    // follows it.
    app.chooseOption(&GameManager::canvasAumento, "LevelSelector", std::stoi(level));
    // The type chosen earlier still has to apply once a level is chosen: a row counts only if both
    // match.
    const auto both = static_cast<std::size_t>(std::count_if(table.begin(), table.end(), [&level](const auto& row) {
        return row[catalogue::AugmentationRow::type] == "Biotech" && row[catalogue::AugmentationRow::level] == level;
    }));
    ASSERT_GT(both, 0U);
    EXPECT_EQ(app.cardNames(&GameManager::padreAumento), numbered("Aumento", both));

    // Escape must do all that the close button does: hide the screen, bring the menu back and
    // empty the list.
    app.pressEscape();
    EXPECT_EQ(app.shownPanels(), Names{"Menu"});
    EXPECT_TRUE(app.cardNames(&GameManager::padreAumento).empty());
}

TEST(MainRoad, TechnologicalItemsHaveOneSelectorTheLevel) {
    CatalogueApp app;
    openFromStart(app, "TecnoButton");
    const scene::Object& panel = app.object(&GameManager::canvasTecno);
    ASSERT_EQ(scene::selectorsUnder(panel).size(), 1U);
    EXPECT_EQ(scene::selectorsUnder(panel).front()->options().size(), 21U);

    // Option 0 is the heading "Level" and sets no limit, so all 152 rows are listed.
    app.chooseOption(&GameManager::canvasTecno, "LevelSelector", 0);
    EXPECT_EQ(app.cardNames(&GameManager::padreTecno), numbered("Tecno", 152));
    // 152 * 1210 - 10 = 183910.
    EXPECT_EQ(app.listHeight(&GameManager::padreTecno), 152.0F * 1210.0F - 10.0F);
    EXPECT_EQ(app.object(&GameManager::padreTecno).grid()->cellSize.y, 1200.0F);

    app.chooseOption(&GameManager::canvasTecno, "LevelSelector", 3);
    // Levels are compared as text, so the table must hold exactly "3".
    const std::size_t level3 = rowsWith(*app.manager.table("techItems"), catalogue::TechItemRow::level, "3");
    EXPECT_EQ(app.cardNames(&GameManager::padreTecno), numbered("Tecno", level3));
    app.screenshot("technological-items");

    app.click(app.child(&GameManager::canvasTecno, "Close"));
    EXPECT_EQ(app.shownPanels(), Names{"Menu"});
}

TEST(MainRoad, AboutPanelHandsBothLinksOverAndQuitAsksOnce) {
    CatalogueApp app;
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    app.click(app.child(&GameManager::canvasMenu, "AboutButton"));
    // Unlike a screen, this panel opens on top of the menu and leaves it shown. The names come in
    // the order of the scene's roots.
    EXPECT_EQ(app.shownPanels(), (Names{"Menu", "AboutUs"}));
    app.screenshot("about");

    app.click(app.child(&GameManager::canvasAboutUs, "DeveloperPageButton"));
    app.click(app.child(&GameManager::canvasAboutUs, "SocialProfileButton"));
    // The recording platform keeps the links it is handed, in the order of the clicks.
    EXPECT_EQ(app.platform.links,
              (Names{std::string(browser::kDeveloperPageLink), std::string(browser::kSocialProfileLink)}));

    // The dialog takes every click: the menu underneath stays where it is.
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier,
                      app.view.toWidget(QPointF(540.0, 290.0)).toPoint());  // where the weapons entry is
    EXPECT_EQ(app.shownPanels(), (Names{"Menu", "AboutUs"}));

    app.click(app.child(&GameManager::canvasAboutUs, "Close"));
    EXPECT_EQ(app.shownPanels(), Names{"Menu"});
    app.click(app.child(&GameManager::canvasMenu, "QuitButton"));
    // Quitting is only counted by the recording platform, so the app is still there for the key
    // press that follows.
    EXPECT_EQ(app.platform.quits, 1);
    app.pressEscape();  // the menu's back button
    EXPECT_EQ(app.shownPanels(), Names{"Inicio"});
}

// One row is one visit: the menu entry, the panel it opens, the container with its cards, and the
// selector option that fills it. prefix is the card name without its number.
struct ScreenWalk {
    const char* menuButton;
    RefField panel;
    RefField container;
    const char* prefix;
    const char* selector;
    int option;
    const char* screenshot;
};

// One filled list of every screen, each looked at in its screenshot.
TEST(MainRoad, EveryScreenListsItsCardsAndClosesBackToTheMenu) {
    // Options are indexes with the heading at 0. Weapons take 13, the last category, weapon
    // fusions; augmentations and technological items take level option 0, which lists all their
    // rows.
    const ScreenWalk walks[] = {
        {"WeaponsButton", &GameManager::canvasWeapons, &GameManager::padreWeapon, "Arma", "CategorySelector", 13,
         "weapons-fusions"},
        {"ArmorButton", &GameManager::canvasArmor, &GameManager::padreArmor, "Armor", "CategorySelector", 1, "armor"},
        {"ComputersButton", &GameManager::canvasComputer, &GameManager::padreComputer, "Computer", "CategorySelector",
         1, "computers"},
        {"VariosButton", &GameManager::canvasVarios, &GameManager::padreVarios, "Varios", "CategorySelector", 3,
         "miscellaneous"},
        {"MagicButton", &GameManager::canvasMagic, &GameManager::padreMagic, "Magic", "CategorySelector", 1, "magic"},
        {"AumentosButton", &GameManager::canvasAumento, &GameManager::padreAumento, "Aumento", "LevelSelector", 0,
         "augmentations-all"},
        {"TecnoButton", &GameManager::canvasTecno, &GameManager::padreTecno, "Tecno", "LevelSelector", 0,
         "technological-items-all"},
        {"MedicalButton", &GameManager::canvasMedicalHibri, &GameManager::padreMedicalHibri, "MedicalHibri",
         "CategorySelector", 2, "medicinal-hybrid"},
    };
    // One app serves all the visits, so each must end on the menu with its list emptied, or the
    // next click on a menu entry finds the wrong state.
    CatalogueApp app;
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    for (const ScreenWalk& walk : walks) {
        SCOPED_TRACE(walk.screenshot);
        app.click(app.child(&GameManager::canvasMenu, walk.menuButton));
        ASSERT_TRUE(app.shown(walk.panel));
        app.chooseOption(walk.panel, walk.selector, walk.option);
        const Names cards = app.cardNames(walk.container);
        // Guards front() on the next line.
        ASSERT_FALSE(cards.empty());
        EXPECT_EQ(cards.front(), std::string(walk.prefix) + "0");
        app.screenshot(walk.screenshot);
        app.click(app.child(walk.panel, "Close"));
        EXPECT_EQ(app.shownPanels(), Names{"Menu"});
        // Asked for after the screen is closed, when its container is hidden but still exists.
        EXPECT_TRUE(app.cardNames(walk.container).empty());
    }
    EXPECT_TRUE(app.platform.log.empty()) << app.platform.log.front();
}

}  // namespace
}  // namespace quellarion::hosttest
