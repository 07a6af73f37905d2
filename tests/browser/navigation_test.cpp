/*
 * Drives a `GameManager` through a fixture scene and checks which panels, option lists, tables and
 * cards it leaves behind. Start-up fills the level selectors. Opening a screen then swaps the menu
 * for its panel and stores its tables, while cards appear only once a choice or a direct builder
 * call makes them. The tests therefore call `startUp` before navigating, and they end the frame
 * before counting cards after a close or a rebuild. Links and quit requests end up in the
 * fixture's recording platform, where they can be counted.
 */
#include "fixture_scene.h"
#include "fixture_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::FixtureScene;
using Op = void (GameManager::*)();

// The heading takes index 0, so an option's index equals its level: index 3 reads "3" and index 20
// reads "20", which makes 21 options.
const std::vector<std::string> kLevelOptions = {"Level", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
                                                "11",    "12", "13", "14", "15", "16", "17", "18", "19", "20"};

// Holds a screen's open and close methods as member pointers, so that one loop can run the same
// checks on each screen. `levelSelector` is a position among the panel's selectors: 1 where a
// category or type selector stands before it, 0 on canvasTecno, where it stands alone.
struct Screen {
    const char* panel;
    const char* container;
    Op open;
    Op close;
    const char* firstTable;
    std::size_t levelSelector;
};

const Screen kScreens[] = {
    {"canvasWeapons", "padreWeapon", &GameManager::abrirWeapon, &GameManager::cerrarWeapon, "advMeleeWeapons", 1},
    {"canvasArmor", "padreArmor", &GameManager::abrirArmor, &GameManager::cerrarArmor, "lightArmor", 1},
    {"canvasComputer", "padreComputer", &GameManager::abrirComputer, &GameManager::cerrarComputer, "computers", 1},
    {"canvasVarios", "padreVarios", &GameManager::abrirVarios, &GameManager::cerrarVarios, "drugsAndPoisons", 1},
    {"canvasMagic", "padreMagic", &GameManager::abrirMagic, &GameManager::cerrarMagic, "magicItems", 1},
    {"canvasAumento", "padreAumento", &GameManager::abrirAumentos, &GameManager::cerrarAumentos, "augmentations", 1},
    {"canvasTecno", "padreTecno", &GameManager::abrirTecno, &GameManager::cerrarTecno, "techItems", 0},
    {"canvasMedicalHibri", "padreMedicalHibri", &GameManager::abrirMedical, &GameManager::cerrarMedical, "medicalGear",
     1},
};

TEST(StartUp, EveryLevelSelectorGetsTheLevelOptionListAndCategorySelectorsStayAsLaidOut) {
    FixtureScene f(fixtures::fixtureTables());
    // This option must be gone after start-up, because the loop below compares whole lists:
    // filling replaces what was there and does not append to it.
    f.selector("canvasArmor", 1).addOption("left over");
    f.selector("canvasArmor", 1).choose(3);
    f.startUp();
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.panel);
        EXPECT_EQ(f.selector(screen.panel, screen.levelSelector).options(), kLevelOptions);
    }
    EXPECT_EQ(f.selector("canvasArmor", 1).selectedIndex(), 3) << "filling options keeps the index";
    // The category selector keeps its 14 laid-out options. Filling it by mistake would put "Level"
    // at the front and change the count to 21.
    EXPECT_EQ(f.selector("canvasWeapons", 0).options().front(), "Category");
    EXPECT_EQ(f.selector("canvasWeapons", 0).options().size(), 14U);
}

TEST(StartUp, AScreenWithoutItsSelectorsStopsStartUpThere) {
    FixtureScene f(fixtures::fixtureTables());
    // The start-up lookup passes over a hidden selector, so hiding this one leaves canvasMagic
    // short of its level selector and `start` throws on reaching that screen. Screens are filled
    // one by one with no rollback, which is why canvasVarios keeps its list and canvasAumento
    // stays empty.
    f.panel("canvasMagic")->children().at(2)->setShown(false);  // its level selector
    EXPECT_ANY_THROW(f.manager->start());
    EXPECT_EQ(f.selector("canvasVarios", 1).options(), kLevelOptions) << "screens before it keep the list";
    EXPECT_TRUE(f.selector("canvasMagic", 1).options().empty());
    EXPECT_TRUE(f.selector("canvasAumento", 1).options().empty()) << "screens after it receive nothing";
}

TEST(Navigation, StartPanelAndMainMenuSwitch) {
    FixtureScene f;
    f.startUp();
    f.manager->abrirMenu();
    // `ownFlag` reads the panel's own shown state, whatever its parents' state is.
    EXPECT_FALSE(f.panel("canvasInicio")->ownFlag());
    EXPECT_TRUE(f.panel("canvasMenu")->ownFlag());
    f.manager->cerrarMenu();
    EXPECT_TRUE(f.panel("canvasInicio")->ownFlag());
    EXPECT_FALSE(f.panel("canvasMenu")->ownFlag());
}

TEST(Navigation, OpeningAScreenBuildsItsTablesAfreshAndClosingKeepsThem) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirMenu();
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.panel);
        // Start-up stores no tables. They come with the first opening, so a lookup before it gives
        // null.
        EXPECT_EQ(f.manager->table(screen.firstTable), nullptr) << "no table before the first opening";
        (f.manager.get()->*screen.open)();
        EXPECT_FALSE(f.panel("canvasMenu")->ownFlag());
        EXPECT_TRUE(f.panel(screen.panel)->ownFlag());
        const catalogue::ItemTable* first = f.manager->table(screen.firstTable);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->size(), fixtures::kFixtureLevels.size());
        // Compared by value, because the second opening stores the table again and a pointer kept
        // from the first could end up being compared with itself.
        const catalogue::ItemTable copy = *first;

        (f.manager.get()->*screen.open)();  // again, while shown
        EXPECT_EQ(*f.manager->table(screen.firstTable), copy) << "a reopening stores an equal table";

        (f.manager.get()->*screen.close)();
        EXPECT_TRUE(f.panel("canvasMenu")->ownFlag());
        EXPECT_FALSE(f.panel(screen.panel)->ownFlag());
        EXPECT_NE(f.manager->table(screen.firstTable), nullptr) << "closing keeps the tables";
    }
}

TEST(Navigation, AReopenedScreenKeepsItsSelectionsOverAnEmptyListOfTheLastSize) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirArmor();
    // Each choice rebuilds the list from both selectors, so after the second one the cards match
    // level 1 and category index 2 together.
    f.choose("canvasArmor", 1, 1);
    f.choose("canvasArmor", 0, 2);
    ASSERT_EQ(f.cards("padreArmor").size(), 2U);
    f.manager->cerrarArmor();
    f.scene.endFrame();
    f.manager->abrirArmor();
    EXPECT_TRUE(f.cards("padreArmor").empty());
    // Two cards at a step of 1310, less 10, give 2610. Reopening does not recompute the height, so
    // it still fits the two cards that are gone.
    EXPECT_EQ(f.listHeight("padreArmor"), 2 * 1310 - 10);
    EXPECT_EQ(f.selector("canvasArmor", 0).selectedIndex(), 2);
    EXPECT_EQ(f.selector("canvasArmor", 1).selectedIndex(), 1);
    // Running the selection handler by hand, with no new choice, brings the same two cards back
    // from the kept indices.
    f.manager->seleccionarArmor();
    f.scene.endFrame();
    EXPECT_EQ(f.cards("padreArmor").size(), 2U);
}

TEST(Navigation, OpeningAShownScreenAgainLeavesItsCardsInPlace) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirTecno();
    // The cards come from a direct builder call, so the second opening has something it could
    // wrongly clear. Only a reopening after a close finds the list empty.
    f.manager->crearTecno();
    f.manager->abrirTecno();
    f.scene.endFrame();
    EXPECT_EQ(f.cards("padreTecno").size(), 4U);
}

TEST(MessagePanel, WritesTheFirstLabelAndShowsThePanel) {
    FixtureScene f;
    f.startUp();
    ASSERT_FALSE(f.panel("canvasMensaje")->ownFlag());
    f.manager->mostrarMensaje("Saved");
    EXPECT_TRUE(f.panel("canvasMensaje")->ownFlag());
    EXPECT_EQ(FixtureScene::labelTexts(*f.panel("canvasMensaje")), (std::vector<std::string>{"Saved"}));
    // An empty text is written like any other and replaces "Saved"; it is not taken as a request
    // to leave the label alone.
    f.manager->mostrarMensaje("");
    EXPECT_EQ(FixtureScene::labelTexts(*f.panel("canvasMensaje")), (std::vector<std::string>{""}));
    f.manager->mostrarMensaje("Again");
    f.manager->cerrarMensaje();
    EXPECT_FALSE(f.panel("canvasMensaje")->ownFlag());
    // Shown by hand, since another `mostrarMensaje` would overwrite the label. The text read next
    // proves that closing does not clear it.
    f.panel("canvasMensaje")->setShown(true);
    EXPECT_EQ(FixtureScene::labelTexts(*f.panel("canvasMensaje")), (std::vector<std::string>{"Again"}));
}

TEST(MessagePanel, IsWrittenAndShownUnderAHiddenParent) {
    FixtureScene f;
    f.startUp();
    scene::Object& panel = *f.panel("canvasMensaje");
    scene::Object& parent = f.scene.createRoot("Overlay");
    f.scene.setParentKeepWorld(panel, parent);
    parent.setShown(false);
    // The panel cannot be seen at this point, yet its label must be found and its own flag set. A
    // lookup limited to visible objects would fail here.
    f.manager->mostrarMensaje("Behind the overlay");
    EXPECT_TRUE(panel.ownFlag());
    parent.setShown(true);
    EXPECT_EQ(FixtureScene::labelTexts(panel), (std::vector<std::string>{"Behind the overlay"}));
}

TEST(MessagePanel, APanelWithoutALabelStopsBeforeItIsShown) {
    FixtureScene f;
    f.startUp();
    // With its label hidden the panel has nothing to write to. The throw has to come before the
    // panel is shown, or the user would face a panel with a stale or missing text.
    f.panel("canvasMensaje")->children().front()->setShown(false);
    EXPECT_ANY_THROW(f.manager->mostrarMensaje("lost"));
    EXPECT_FALSE(f.panel("canvasMensaje")->ownFlag());
}

TEST(AboutPanel, ShowsAndHidesOnlyItselfAndHandsTheLinksToTheSystem) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirWeapon();
    f.manager->abrirAboutUs();
    EXPECT_TRUE(f.panel("canvasAboutUs")->ownFlag());
    EXPECT_TRUE(f.panel("canvasWeapons")->ownFlag());
    f.manager->cerrarAboutUs();
    EXPECT_FALSE(f.panel("canvasAboutUs")->ownFlag());
    EXPECT_TRUE(f.panel("canvasWeapons")->ownFlag());

    f.manager->aboutUS();
    f.manager->twitter();
    EXPECT_EQ(f.platform.links, (std::vector<std::string>{std::string(kDeveloperPageLink),
                                                          std::string(kSocialProfileLink)}));
    // If the two links were equal, the list above could not tell whether each method opened its
    // own.
    EXPECT_NE(kDeveloperPageLink, kSocialProfileLink);
    EXPECT_EQ(f.platform.quits, 0);
    f.manager->cerrarApp();
    EXPECT_EQ(f.platform.quits, 1);
}

}  // namespace
}  // namespace quellarion::browser
