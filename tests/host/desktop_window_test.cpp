// The window as a desktop user meets it: it fits the screen, shows captions whole, chooses
// only on a deliberate click, and answers the pointer and the keyboard as desktop controls do.

#include "catalogue_app.h"

#include "host/selector_popup.h"
#include "host/style.h"
#include "host/text_layouts.h"
#include "host/window_geometry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quellarion::hosttest {
namespace {

using browser::GameManager;

// A pointer that moves with no button held, as a mouse over the window does.
void hover(QWidget& view, QPoint at) {
    // Sent straight to the widget, so the real cursor stays where it is. QApplication drops moves
    // without a button for a widget that has no mouse tracking, so the view must have it switched
    // on.
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
}

// Renders the window afresh for each call, so the colour reflects the state at that moment. The
// point is in widget coordinates, which equal the image's pixels at a device pixel ratio of 1.
QColor pixelAt(CatalogueApp& app, QPoint at) { return app.view.grab().toImage().pixelColor(at); }

// Whether anything is drawn in the last pixels of a text box's right edge, where the letters
// stand: a text cut at the edge is.
bool inkAtRightEdge(const QImage& image, const QRectF& box) {
    const int right = static_cast<int>(box.right());
    // The background is sampled above the band that is scanned for letters. For a box with top
    // 100, height 40 and right edge 200, the sample is at (199, 108) and the scan covers x 198 and
    // 199, y 110 to 129. The comparison is exact, so the fill behind the text has to be one flat
    // colour.
    const QColor background = image.pixelColor(right - 1, static_cast<int>(box.top() + 0.2 * box.height()));
    for (int x = right - 2; x < right; ++x) {
        const int top = static_cast<int>(box.top() + 0.25 * box.height());
        const int bottom = static_cast<int>(box.bottom() - 0.25 * box.height());
        for (int y = top; y < bottom; ++y) {
            if (image.pixelColor(x, y) != background) {
                return true;
            }
        }
    }
    return false;
}

// GoogleTest makes a new fixture for each test, so each one begins with a newly started
// application and no state left by another.
struct Desktop : testing::Test {
    // Works from the start screen, so it is for the first step of a test. Later changes of screen
    // click the panel's Close and then a menu button.
    void openScreen(const char* menuButton) {
        app.click(app.child(&GameManager::canvasInicio, "StartButton"));
        app.click(app.child(&GameManager::canvasMenu, menuButton));
    }
    [[nodiscard]] QPoint centreOf(const scene::Object& object) const {
        return app.view.widgetRectOf(object).center().toPoint();
    }
    [[nodiscard]] scene::Object& weaponsSelector(std::string_view name) const {
        return app.child(&GameManager::canvasWeapons, name);
    }
    // The key goes to the view itself, which has to pass it on to the focused control or the open
    // popup.
    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&app.view, which, modifiers);
    }

    CatalogueApp app;
};

// The second case shows the arithmetic. The frame leaves 1364 x 705 of the 1366 x 736 available;
// the largest whole multiple of 9 x 16 in that is 44, giving 396 x 704. With its frame the window
// is 398 x 735, so centring puts the frame at x 484, y 32 and the content at 485, 62. The first
// case shows the cap: 1200 pixels of height would allow more, yet the size stays 540 x 960.
TEST(WindowGeometry, TheFirstWindowIsTheLargestNineBySixteenThatFitsItsScreen) {
    const struct {
        const char* name;
        QRect available;
        QMargins frame;
        // Position and size of the content, without the frame around it.
        QRect expected;
    } cases[] = {
        {"a large screen", {0, 0, 1920, 1200}, {}, {690, 120, 540, 960}},
        {"1366 x 768 under a panel, with a title bar", {0, 32, 1366, 736}, {1, 30, 1, 1}, {485, 62, 396, 704}},
        {"1920 x 1200 at scale 2", {0, 0, 960, 600}, {}, {313, 4, 333, 592}},
        {"a second screen to the right", {1920, 0, 1280, 1024}, {}, {2290, 32, 540, 960}},
        {"smaller than the smallest window: its title bar stays on the screen", {0, 0, 100, 100}, {0, 20, 0, 0},
         {0, 20, 135, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host::firstWindowGeometry(c.available, c.frame), c.expected);
    }
}

TEST(WindowGeometry, TheAppsWindowOpensWithinItsScreen) {
    fixtures::RecordingPlatform platform;
    scene::Scene scene;
    host::SceneView view(scene, platform);
    // Placed before it is shown, so the window opens at its final size and position.
    host::placeOnItsScreen(view);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QRect available = view.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(view.frameGeometry())) << "the offscreen screen is 800 x 600";
    // Multiplying crosswise checks the ratio in whole numbers: 333 x 592 gives 5328 on both sides.
    // It holds exactly only for whole multiples of 9 x 16.
    EXPECT_EQ(view.width() * 16, view.height() * 9);
    EXPECT_EQ(view.frameGeometry().center(), available.center());
}

TEST_F(Desktop, LongCaptionsShowWholeInTheirSelectorsAndPopups) {
    openScreen("WeaponsButton");
    const QRectF selector = app.view.widgetRectOf(weaponsSelector("CategorySelector"));
    // The caption stands left of the chevron: 28 canvas units in from the left, 90 from the right.
    const double scale = app.view.canvasScale();
    const QRectF caption = selector.adjusted(28 * scale, 0, -90 * scale, 0);
    for (const auto& [index, shot] : {std::pair{10, "caption-special-ammunition"},
                                      std::pair{12, "caption-weapon-accessories"}}) {
        app.chooseOption(weaponsSelector("CategorySelector"), index);
        EXPECT_FALSE(inkAtRightEdge(app.view.grab().toImage(), caption)) << shot;
        app.screenshot(shot);
    }

    app.click(app.child(&GameManager::canvasWeapons, "Close"));
    app.click(app.child(&GameManager::canvasMenu, "ComputersButton"));
    scene::Object& computers = app.child(&GameManager::canvasComputer, "CategorySelector");
    app.click(computers);
    ASSERT_TRUE(app.view.popupOpen());
    // One image serves all five rows, since nothing changes the popup while they are examined.
    const QImage popup = app.view.grab().toImage();
    for (int row = 0; row < 5; ++row) {
        const QRectF text = app.view.popupOptionRect(row).adjusted(16 * scale, 0, -16 * scale, 0);
        EXPECT_FALSE(inkAtRightEdge(popup, text)) << "row " << row;
    }
    app.screenshot("computers-category-popup");
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier, app.view.popupOptionRect(4).center().toPoint());
    // The rectangle was measured on the weapons selector, so this check relies on the selector of
    // the computers screen standing in the same place.
    EXPECT_FALSE(inkAtRightEdge(app.view.grab().toImage(), caption));
    app.screenshot("caption-computer-countermeasures");
}

TEST_F(Desktop, ADoubleClickOnASelectorLeavesItsValueAndTheList) {
    openScreen("WeaponsButton");
    app.chooseOption(weaponsSelector("CategorySelector"), 1);
    ASSERT_EQ(app.cardNames(&GameManager::padreWeapon).size(), 286U);
    // Taken once and used for all four events, so that the second press meets whatever the popup
    // has put at that point.
    const QPoint level = centreOf(weaponsSelector("LevelSelector"));
    // As the window system delivers one: press, release, double-click, release.
    QTest::mousePress(&app.view, Qt::LeftButton, Qt::NoModifier, level);
    QTest::mouseRelease(&app.view, Qt::LeftButton, Qt::NoModifier, level);
    EXPECT_TRUE(app.view.popupOpen()) << "the release of the press that opened it keeps the popup open";
    QTest::mouseDClick(&app.view, Qt::LeftButton, Qt::NoModifier, level);
    QTest::mouseRelease(&app.view, Qt::LeftButton, Qt::NoModifier, level);
    // Index 0 is where the selector stood before, so neither the second press nor its release has
    // chosen a row.
    EXPECT_EQ(weaponsSelector("LevelSelector").selector()->selectedIndex(), 0);
    EXPECT_EQ(app.cardNames(&GameManager::padreWeapon).size(), 286U);
    EXPECT_TRUE(app.view.popupOpen());

    // A press on one row released on another chooses neither; a press and release on one does.
    QTest::mousePress(&app.view, Qt::LeftButton, Qt::NoModifier, app.view.popupOptionRect(5).center().toPoint());
    QTest::mouseRelease(&app.view, Qt::LeftButton, Qt::NoModifier, app.view.popupOptionRect(6).center().toPoint());
    EXPECT_EQ(weaponsSelector("LevelSelector").selector()->selectedIndex(), 0);
    // The popup is not opened again: the click can choose row 6 only because the mismatched press
    // and release left it open.
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier, app.view.popupOptionRect(6).center().toPoint());
    EXPECT_EQ(weaponsSelector("LevelSelector").selector()->selectedIndex(), 6);
    EXPECT_FALSE(app.view.popupOpen());
}

TEST_F(Desktop, APressOnASelectorDraggedOntoARowChoosesIt) {
    openScreen("WeaponsButton");
    const QPoint category = centreOf(weaponsSelector("CategorySelector"));
    QTest::mousePress(&app.view, Qt::LeftButton, Qt::NoModifier, category);
    ASSERT_TRUE(app.view.popupOpen()) << "the popup opens on the press";
    const QPoint row = app.view.popupOptionRect(3).center().toPoint();
    // A stop halfway makes this a drag and not a jump. That separates it from the plain click,
    // where the release comes at the point of the press and the popup stays open.
    QTest::mouseMove(&app.view, (category + row) / 2);
    QTest::mouseMove(&app.view, row);
    QTest::mouseRelease(&app.view, Qt::LeftButton, Qt::NoModifier, row);
    EXPECT_FALSE(app.view.popupOpen());
    EXPECT_EQ(weaponsSelector("CategorySelector").selector()->selectedIndex(), 3);
    EXPECT_FALSE(app.cardNames(&GameManager::padreWeapon).empty());
}

TEST(SelectorPopup, APopupThatMustCoverItsSelectorPutsTheCurrentRowOverIt) {
    const std::vector<std::string> options{"Level", "1", "2", "3", "4", "5"};
    const auto width = [](std::string_view, double, bool) { return 100.0; };
    const QRectF low(40, 1250, 490, 110);  // too low for the popup's 6 rows to fit under it
    for (int current : {0, 3, 5}) {
        const host::PopupLayout layout = host::layoutPopup(low, options, current, width);
        // The selector spans y 1250 to 1360, so the current row must be centred at 1305, whether
        // it is the first, a middle or the last one.
        EXPECT_DOUBLE_EQ(layout.rows[static_cast<std::size_t>(current)].center().y(), low.center().y()) << current;
    }
    const QRectF high(40, 190, 490, 110);
    EXPECT_DOUBLE_EQ(host::layoutPopup(high, options, 3, width).box.top(), high.bottom())
        << "one that fits opens below";
    const auto wide = [](std::string_view text, double, bool) { return text == "3" ? 800.0 : 100.0; };
    // The box is 68 units wider than the 800 of its widest text. Only the option "3" is wide, and
    // it is not the current one, so all options have to be measured.
    EXPECT_DOUBLE_EQ(host::layoutPopup(high, options, 0, wide).box.width(), 868.0) << "as wide as its widest option";
    const auto huge = [](std::string_view, double, bool) { return 5000.0; };
    EXPECT_DOUBLE_EQ(host::layoutPopup(high, options, 0, huge).box.width(), 1000.0)
        << "and never wider than the canvas allows";
}

TEST_F(Desktop, AnEmptiedListStartsAtItsTopWithNothingToScroll) {
    openScreen("WeaponsButton");
    app.chooseOption(weaponsSelector("CategorySelector"), 1);
    const scene::Object& list = app.object(&GameManager::padreWeapon);
    key(Qt::Key_End);
    // Makes sure there is an offset to lose; with a list that did not scroll, the later checks for
    // 0 would prove nothing.
    ASSERT_GT(app.view.scrollOffset(list), 0.0);

    app.click(app.child(&GameManager::canvasWeapons, "Close"));
    app.click(app.child(&GameManager::canvasMenu, "WeaponsButton"));
    ASSERT_TRUE(app.cardNames(&GameManager::padreWeapon).empty());
    EXPECT_EQ(app.view.scrollOffset(list), 0.0);
    // Three notches down would move a list that still believed in its former height.
    app.wheel(list, -3);
    EXPECT_EQ(app.view.scrollOffset(list), 0.0);
    const host::SceneGeometry placed = app.view.sceneGeometry();
    EXPECT_TRUE(std::none_of(placed.items.begin(), placed.items.end(),
                             [](const host::Placed& item) { return item.role == host::Role::ScrollBar; }));
}

TEST_F(Desktop, APopupClosesWhenItsScreenCloses) {
    openScreen("WeaponsButton");
    app.click(weaponsSelector("CategorySelector"));
    ASSERT_TRUE(app.view.popupOpen());
    // Read while the popup is open, because the point is needed after it has closed.
    const QPoint firstRow = app.view.popupOptionRect(1).center().toPoint();
    // Calling the manager closes the screen without any pointer event, so the popup has to go
    // because its screen did and not because of a click elsewhere.
    app.view.deliver([&] { app.manager.cerrarWeapon(); });
    app.click(app.child(&GameManager::canvasMenu, "WeaponsButton"));
    EXPECT_FALSE(app.view.popupOpen());
    // A popup left over from before would take this click as a choice of row 1 and fill the list.
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier, firstRow);
    EXPECT_TRUE(app.cardNames(&GameManager::padreWeapon).empty());
    EXPECT_EQ(weaponsSelector("CategorySelector").selector()->selectedIndex(), 0);
}

TEST_F(Desktop, ButtonsTintUnderThePointerAndWhilePressed) {
    openScreen("WeaponsButton");
    app.click(app.child(&GameManager::canvasWeapons, "Close"));
    const scene::Object& armor = app.child(&GameManager::canvasMenu, "ArmorButton");
    const QPoint centre = centreOf(armor);
    const QPoint inside = centre + QPoint(-150, 0);  // beside the caption, on the button's fill
    const QColor plain = pixelAt(app, inside);
    EXPECT_EQ(plain, host::style::kButton);

    // The pointer goes to the centre while the colour is read 150 pixels to its left, so the tint
    // has to cover the fill and not just the spot under the pointer.
    hover(app.view, centre);
    const QColor hovered = pixelAt(app, inside);
    EXPECT_NE(hovered, plain);
    app.screenshot("menu-button-hovered");

    QTest::mousePress(&app.view, Qt::LeftButton, Qt::NoModifier, centre);
    const QColor pressed = pixelAt(app, inside);
    EXPECT_NE(pressed, plain);
    EXPECT_NE(pressed, hovered);
    app.screenshot("menu-button-pressed");

    // Dragged off before the release: the tint goes and nothing runs.
    const QPoint title = centreOf(app.child(&GameManager::canvasMenu, "Title"));
    QTest::mouseMove(&app.view, title);
    EXPECT_EQ(pixelAt(app, inside), plain);
    QTest::mouseRelease(&app.view, Qt::LeftButton, Qt::NoModifier, title);
    // The menu is still the one panel shown, so the release away from the button did not open the
    // armor screen.
    EXPECT_EQ(app.shownPanels(), std::vector<std::string>{"Menu"});

    hover(app.view, centreOf(app.child(&GameManager::canvasMenu, "QuitButton")));
    EXPECT_EQ(pixelAt(app, inside), plain) << "the tint follows the pointer";
}

TEST_F(Desktop, SelectorsAndPopupRowsTintUnderThePointer) {
    openScreen("WeaponsButton");
    const scene::Object& level = weaponsSelector("LevelSelector");
    const QPoint inside = app.view.widgetRectOf(level).topLeft().toPoint() + QPoint(60, 10);
    // The plain colour must be read before the pointer arrives, as it is the reference for the
    // comparison.
    const QColor plain = pixelAt(app, inside);
    hover(app.view, centreOf(level));
    EXPECT_NE(pixelAt(app, inside), plain);

    app.click(weaponsSelector("CategorySelector"));
    // A point six pixels in from the row's top right corner, away from the option's text.
    const QPoint rowEdge = app.view.popupOptionRect(4).topRight().toPoint() + QPoint(-6, 6);
    const QColor row = pixelAt(app, rowEdge);
    hover(app.view, app.view.popupOptionRect(4).center().toPoint());
    EXPECT_NE(pixelAt(app, rowEdge), row);
    QTest::mousePress(&app.view, Qt::LeftButton, Qt::NoModifier, app.view.popupOptionRect(4).center().toPoint());
    EXPECT_NE(pixelAt(app, rowEdge), row);
}

TEST_F(Desktop, TabWalksTheTopmostPanelsControlsAndEnterPressesThem) {
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    EXPECT_FALSE(app.view.focusRingShown()) << "no ring before a key moves the focus";
    const std::vector<std::string> order{"WeaponsButton", "ArmorButton", "ComputersButton", "VariosButton",
                                         "MagicButton",   "AumentosButton", "TecnoButton",     "MedicalButton",
                                         "AboutButton",   "QuitButton",     "Close"};
    std::vector<std::string> visited;
    // Goes round once more than there are controls: the twelfth Tab has to come back to the first
    // of the eleven.
    for (std::size_t i = 0; i <= order.size(); ++i) {
        key(Qt::Key_Tab);
        ASSERT_TRUE(app.view.focusRingShown());
        visited.push_back(app.view.focusedControl()->name());
    }
    std::vector<std::string> expected = order;
    expected.push_back(order.front());
    EXPECT_EQ(visited, expected) << "reading order, around and around";
    key(Qt::Key_Backtab);
    EXPECT_EQ(app.view.focusedControl()->name(), order.back());
    // From "Close" the first Tab wraps to "WeaponsButton" and the second reaches "ArmorButton",
    // which is why Return then opens the armor screen.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    app.screenshot("menu-focus-ring");

    key(Qt::Key_Return);
    EXPECT_EQ(app.shownPanels(), std::vector<std::string>{"Armor"});
    key(Qt::Key_Tab);
    EXPECT_EQ(app.view.focusedControl()->name(), "Close") << "the screen's title row comes first";
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    ASSERT_TRUE(app.view.popupOpen());
    EXPECT_EQ(app.view.popupCurrentRow(), 0);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    // Two steps down and one up from row 0 end on row 1, which Enter then chooses.
    EXPECT_EQ(app.view.popupCurrentRow(), 1);
    key(Qt::Key_Enter);
    EXPECT_FALSE(app.view.popupOpen());
    EXPECT_EQ(app.child(&GameManager::canvasArmor, "CategorySelector").selector()->selectedIndex(), 1);
    EXPECT_FALSE(app.cardNames(&GameManager::padreArmor).empty());

    // The selector keeps the focus after a choice, so Space opens it again. The step down followed
    // by Escape shows that moving through the rows does not choose one.
    key(Qt::Key_Space);
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    EXPECT_FALSE(app.view.popupOpen());
    EXPECT_EQ(app.child(&GameManager::canvasArmor, "CategorySelector").selector()->selectedIndex(), 1);
    EXPECT_TRUE(app.shown(&GameManager::canvasArmor)) << "Escape closed the popup only";

    app.click(app.child(&GameManager::canvasArmor, "LevelSelector"));
    EXPECT_FALSE(app.view.focusRingShown()) << "a click hides the ring";
}

TEST_F(Desktop, HoldingTheTrackPagesUntilTheThumbReachesThePointer) {
    openScreen("WeaponsButton");
    app.chooseOption(weaponsSelector("CategorySelector"), 4);  // grenades: a list of a few pages
    const scene::Object& list = app.object(&GameManager::padreWeapon);
    const host::ListView before = *app.view.sceneGeometry().list(list);
    // The pointer is aimed more than four pages down, so the list must be long enough to scroll
    // that far.
    ASSERT_GT(before.maxScroll, 4 * before.page());
    // Four pages and a half below the thumb's end.
    const double perPage = (before.track.height() - before.thumb.height()) * before.page() / before.maxScroll;
    const QPoint pointer =
        app.view.toWidget(QPointF(before.track.center().x(), before.thumb.bottom() + 4.5 * perPage)).toPoint();
    // The style's own wait in milliseconds before a held button starts to repeat, so the timings
    // below follow the style in use.
    const int delay = app.view.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold);

    QTest::mousePress(&app.view, Qt::LeftButton, Qt::NoModifier, pointer);
    EXPECT_DOUBLE_EQ(app.view.scrollOffset(list), before.page()) << "the press pages once at once";
    // Half the wait is too short for a repeat, so the offset must still be the single page of the
    // press.
    QTest::qWait(delay / 2);
    EXPECT_DOUBLE_EQ(app.view.scrollOffset(list), before.page());
    // The geometry is fetched anew on each try, since `before` is a copy from before the press.
    // The wait runs the event loop, which lets the repeats happen, and gives up after five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app.view.sceneGeometry().list(list)->thumb.contains(app.view.toCanvas(pointer)); }, 5000));
    const double reached = app.view.scrollOffset(list);
    EXPECT_GE(reached, 4 * before.page());
    // The button is still held during this further wait, so an unchanged offset means that the
    // paging itself has stopped.
    QTest::qWait(delay);
    EXPECT_EQ(app.view.scrollOffset(list), reached) << "paging stops where the thumb meets the pointer";
    QTest::mouseRelease(&app.view, Qt::LeftButton, Qt::NoModifier, pointer);
    EXPECT_TRUE(app.cardNames(&GameManager::padreWeapon).size() > 1);
}

}  // namespace
}  // namespace quellarion::hosttest
