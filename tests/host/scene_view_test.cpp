// How the host places, scrolls and paints the scene, and how it takes failing operations.

#include "catalogue_app.h"

#include "scene/lookup.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace quellarion::hosttest {
namespace {

using browser::GameManager;
using host::Role;

// Keeps the order of geometry.items, so front() and back() of the result are the first and the
// last card placed, which the tests compare with the ends of the list.
std::vector<const scene::Object*> placedCards(const host::SceneGeometry& geometry) {
    std::vector<const scene::Object*> cards;
    for (const host::Placed& item : geometry.items) {
        if (item.role == Role::Card) {
            cards.push_back(item.object);
        }
    }
    return cards;
}

// Needs an app that still shows the start panel, because each step uses a control on the panel the
// step before has opened. The two numbers are option indexes, not texts.
void openWeaponsWith(CatalogueApp& app, int category, int level) {
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    app.click(app.child(&GameManager::canvasMenu, "WeaponsButton"));
    app.chooseOption(&GameManager::canvasWeapons, "CategorySelector", category);
    app.chooseOption(&GameManager::canvasWeapons, "LevelSelector", level);
}

// origin is where the canvas point (0, 0) lands in the window, so it holds the margin left beside
// or above the canvas.
struct WindowCase {
    int width;
    int height;
    double scale;
    QPointF origin;
};

TEST(SceneView, KeepsThePortraitCanvasWholeAndCentredInAnyWindow) {
    // The canvas is 1080 by 1920 and takes the smaller of the two ratios as its scale. A window of
    // 1080 by 960 gives min(1.0, 0.5) = 0.5, so the canvas is 540 wide and (1080 - 540) / 2 = 270
    // is left on each side. At 540 by 1200 it is 960 high, with 120 above and below.
    const WindowCase cases[] = {
        {540, 960, 0.5, {0, 0}}, {1080, 960, 0.5, {270, 0}}, {540, 1200, 0.5, {0, 120}}, {1080, 1920, 1.0, {0, 0}}};
    CatalogueApp app;
    for (const WindowCase& c : cases) {
        app.view.resize(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_DOUBLE_EQ(app.view.canvasScale(), c.scale);
        EXPECT_EQ(app.view.toWidget(QPointF(0, 0)), c.origin);
        // toCanvas has to undo both the scale and the margin, and the far corner shows an error in
        // either.
        EXPECT_EQ(app.view.toCanvas(app.view.toWidget(QPointF(1080, 1920))), QPointF(1080, 1920));
    }
    // This window has the side margin of 270, so a click mapped by the scale alone would miss the
    // button.
    app.view.resize(1080, 960);
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    EXPECT_TRUE(app.shown(&GameManager::canvasMenu)) << "clicks land where the letterboxed canvas draws";
}

TEST(SceneView, PlacesOnlyTheCardsInsideTheListWindow) {
    CatalogueApp app;
    openWeaponsWith(app, 1, 0);
    const scene::Object& list = app.object(&GameManager::padreWeapon);
    ASSERT_EQ(list.children().size(), 286U);

    const auto top = placedCards(app.view.sceneGeometry());
    ASSERT_FALSE(top.empty());
    // A card and its gap take 1510 canvas units, so a window no taller than the canvas of 1920
    // touches at most three: one whole card and a part of one on each side.
    EXPECT_LE(top.size(), 3U);
    EXPECT_EQ(top.front()->name(), "Arma0");

    app.wheel(list, -5000);
    const host::SceneGeometry bottom = app.view.sceneGeometry();
    const host::ListView* view = bottom.list(list);
    ASSERT_NE(view, nullptr);
    // There is no gap after the last card: 286 * 1510 - 10 = 431850 units of content, and the part
    // that fits in the window needs no scrolling.
    EXPECT_DOUBLE_EQ(view->maxScroll, 286.0 * 1510.0 - 10.0 - view->viewport.height());
    // However far the wheel was turned, the scroll stops at its limit, which leaves the last card
    // at the bottom.
    EXPECT_DOUBLE_EQ(view->scroll, view->maxScroll);
    const auto last = placedCards(bottom);
    ASSERT_FALSE(last.empty());
    EXPECT_LE(last.size(), 3U);
    EXPECT_EQ(last.back()->name(), "Arma285");
    for (const host::Placed& item : bottom.items) {
        if (item.inCard) {
            EXPECT_EQ(item.clip, view->viewport) << "card contents are clipped to the list window";
        }
    }
}

TEST(SceneView, ANegativeListHeightLeavesNothingToScroll) {
    CatalogueApp app;
    openWeaponsWith(app, 10, 1);  // no special ammunition has level 1
    const scene::Object& list = app.object(&GameManager::padreWeapon);
    // With no cards the same formula gives 0 * 1510 - 10 = -10, so the scroll range has to stop at
    // zero instead of turning negative.
    ASSERT_EQ(app.listHeight(&GameManager::padreWeapon), -10.0F);
    // The wheel and the drag both try to move the list, and neither may take it away from zero.
    app.wheel(list, -3);
    app.drag(list, 200);
    const host::SceneGeometry placed = app.view.sceneGeometry();
    EXPECT_EQ(placed.list(list)->maxScroll, 0.0);
    EXPECT_EQ(placed.list(list)->scroll, 0.0);
    EXPECT_TRUE(std::none_of(placed.items.begin(), placed.items.end(),
                             [](const host::Placed& item) { return item.role == Role::ScrollBar; }));
}

TEST(SceneView, AFailingOperationIsLoggedInOneLineAndTheFrameStillEnds) {
    CatalogueApp app;
    scene::Object& menu = app.object(&GameManager::canvasMenu);
    // destroy only marks the menu. The frame that deliver ends afterwards removes it, and that is
    // what empties the manager's reference.
    app.view.deliver([&] { app.scene.destroy(menu); });
    EXPECT_FALSE(app.manager.canvasMenu.isSet());

    app.click(app.child(&GameManager::canvasInicio, "StartButton"));  // abrirMenu meets the missing menu
    ASSERT_EQ(app.platform.log.size(), 1U);
    EXPECT_NE(app.platform.log[0].find("canvasMenu"), std::string::npos) << app.platform.log[0];
    EXPECT_EQ(app.platform.log[0].find('\n'), std::string::npos);
    EXPECT_FALSE(app.shown(&GameManager::canvasInicio)) << "what the operation did before it stopped stays";

    scene::Object& about = app.object(&GameManager::canvasAboutUs);
    // The panel is marked before the throw, so its removal shows that the frame ends after a
    // failure too. An int is no std::exception, so a handler for that type alone would let it
    // through.
    app.view.deliver([&] {
        app.scene.destroy(about);
        throw 42;  // not even an exception type
    });
    EXPECT_EQ(app.platform.log.size(), 2U);
    EXPECT_FALSE(app.manager.canvasAboutUs.isSet()) << "the frame ended although the operation failed";
    // Painting has to go on working after both failures, with two panels gone.
    EXPECT_FALSE(app.view.grab().isNull());
}

TEST(SceneView, ASelectorIndexWithoutAnOptionIsDrawnAndItsFailureLogged) {
    CatalogueApp app;
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    app.click(app.child(&GameManager::canvasMenu, "ComputersButton"));
    app.chooseOption(&GameManager::canvasComputer, "CategorySelector", 1);
    scene::Selector& level = *app.child(&GameManager::canvasComputer, "LevelSelector").selector();
    // choose stores the index before it runs the bound operation, so 99 stays selected although
    // reading that option throws. deliver turns the exception into one log entry.
    app.view.deliver([&] { level.choose(99); });  // the option form reads option 99
    EXPECT_EQ(level.selectedIndex(), 99);
    EXPECT_EQ(app.platform.log.size(), 1U);
    EXPECT_TRUE(app.cardNames(&GameManager::padreComputer).empty());
    // The selector now has an index with no text to show, and painting must cope with that.
    EXPECT_FALSE(app.view.grab().isNull());
}

TEST(SceneView, APopupClosesWithoutChoosingOnAClickBesideItOrOnEscape) {
    CatalogueApp app;
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    app.click(app.child(&GameManager::canvasMenu, "WeaponsButton"));
    const scene::Object& category = app.child(&GameManager::canvasWeapons, "CategorySelector");

    app.click(category);
    ASSERT_TRUE(app.view.popupOpen());
    // The point is given in canvas units near the lower right corner, away from the popup, and
    // mapped because mouseClick expects window pixels.
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier, app.view.toWidget(QPointF(1000, 1850)).toPoint());
    EXPECT_FALSE(app.view.popupOpen());

    // Opening it again shows that the first way of closing left the selector usable, and prepares
    // the second way.
    app.click(category);
    app.pressEscape();
    EXPECT_FALSE(app.view.popupOpen());
    EXPECT_TRUE(app.shown(&GameManager::canvasWeapons)) << "Escape closed the popup, not the screen";
    EXPECT_EQ(category.selector()->selectedIndex(), 0);
    EXPECT_TRUE(app.cardNames(&GameManager::padreWeapon).empty());
}

TEST(SceneView, EscapeActsAsTheCloseButtonOfTheTopmostPanel) {
    CatalogueApp app;
    app.pressEscape();
    EXPECT_EQ(app.shownPanels(), std::vector<std::string>{"Inicio"}) << "the start panel has no close button";

    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    app.view.deliver([&] { app.manager.mostrarMensaje("No item of this level in this category."); });
    // Panels are listed from the bottom up, so the message over the menu comes last. The extra
    // parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(app.shownPanels(), (std::vector<std::string>{"Menu", "Mensaje"}));
    app.screenshot("message");
    // One Escape closes one panel: the first takes the message away and the next leaves the menu
    // for the start panel.
    app.pressEscape();
    EXPECT_EQ(app.shownPanels(), std::vector<std::string>{"Menu"});
    app.pressEscape();
    EXPECT_EQ(app.shownPanels(), std::vector<std::string>{"Inicio"});
}

}  // namespace
}  // namespace quellarion::hosttest
