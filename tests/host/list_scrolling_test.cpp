// A long card list scrolled as a desktop list is: the scroll thumb dragged, the track clicked
// beside it, and the paging keys, always within the list's two ends.

#include "catalogue_app.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace quellarion::hosttest {
namespace {

using browser::GameManager;

// The weapons screen with every category's cards of the first table: 286 weapon cards.
struct LongList : testing::Test {
    // Goes in as a user does, through the start panel and the menu. Option 1 is the first category
    // after the heading.
    LongList() {
        app.click(app.child(&GameManager::canvasInicio, "StartButton"));
        app.click(app.child(&GameManager::canvasMenu, "WeaponsButton"));
        app.chooseOption(&GameManager::canvasWeapons, "CategorySelector", 1);
    }

    // A fresh copy of the geometry at each call, in canvas units. A test that keeps one, as the
    // drag test does, holds the positions from before the scroll.
    [[nodiscard]] host::ListView view() const { return *app.view.sceneGeometry().list(list); }
    [[nodiscard]] double scroll() const { return app.view.scrollOffset(list); }
    // Names of the cards the view has placed, in the order of its items, so front() is the topmost
    // card and back() the lowest.
    [[nodiscard]] std::vector<std::string> cardsInView() const {
        std::vector<std::string> names;
        for (const host::Placed& item : app.view.sceneGeometry().items) {
            if (item.role == host::Role::Card) {
                names.push_back(item.object->name());
            }
        }
        return names;
    }
    void key(Qt::Key which, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(&app.view, which);
        }
    }
    // In widget pixels, as mouse events need. It has to be asked for again after a scroll, because
    // the thumb has moved.
    [[nodiscard]] QPoint thumbCentre() const { return app.view.toWidget(view().thumb).center().toPoint(); }

    // Must stay above list, which is bound to an object inside app.
    CatalogueApp app;
    const scene::Object& list = app.object(&GameManager::padreWeapon);
};

TEST_F(LongList, EndAndHomeShowTheLastAndTheFirstCard) {
    ASSERT_EQ(list.children().size(), 286U);
    key(Qt::Key_End);
    EXPECT_DOUBLE_EQ(scroll(), view().maxScroll);
    // Cards are numbered from 0, so the last of 286 is 285.
    EXPECT_EQ(cardsInView().back(), "Arma285");
    app.screenshot("weapons-scrolled-to-end");
    key(Qt::Key_Home);
    EXPECT_EQ(scroll(), 0.0);
    EXPECT_EQ(cardsInView().front(), "Arma0");
}

// Starts at the top and follows one running offset, so each expected value builds on the keys
// before it. One arrow key is worth 320 units, as is one wheel notch: two of them make the 640.
TEST_F(LongList, PagingKeysStepByAPageOrAWheelStepAndStopAtBothEnds) {
    const double page = view().page();
    EXPECT_GT(page, 0.8 * view().viewport.height()) << "a page is the viewport less a little overlap";
    EXPECT_LT(page, view().viewport.height());
    key(Qt::Key_PageUp);
    key(Qt::Key_Up);
    EXPECT_EQ(scroll(), 0.0) << "never above the first card";
    key(Qt::Key_PageDown, 3);
    EXPECT_DOUBLE_EQ(scroll(), 3 * page);
    key(Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(scroll(), 2 * page);
    key(Qt::Key_Down, 2);
    EXPECT_DOUBLE_EQ(scroll(), 2 * page + 640.0) << "Down moves as a wheel notch does";
    key(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(scroll(), 2 * page + 320.0);
    key(Qt::Key_End);
    key(Qt::Key_PageDown);
    key(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(scroll(), view().maxScroll) << "never past the last card";
}

TEST_F(LongList, DraggingTheThumbMovesTheViewInProportion) {
    const host::ListView before = view();
    // Measured in pixels, not units. The list is 431850 units long, over two hundred times the
    // height of the canvas, so a thumb in strict proportion would be too thin to take hold of.
    EXPECT_GE(app.view.toWidget(before.thumb).height(), 40.0) << "a thumb a pointer can still take";
    EXPECT_LT(before.thumb.height(), before.track.height());

    // Half the thumb's travel is half the list.
    const double travel = app.view.toWidget(before.track).height() - app.view.toWidget(before.thumb).height();
    const QPoint start = thumbCentre();
    QTest::mousePress(&app.view, Qt::LeftButton, Qt::NoModifier, start);
    // The cast drops part of a pixel, and the pointer moves in whole pixels anyway. Hence the
    // tolerance below: maxScroll / travel is the scroll that one pixel of thumb is worth, about
    // 614 units for a travel of 700 pixels and a maxScroll of 430000.
    QTest::mouseMove(&app.view, start + QPoint(0, static_cast<int>(travel / 2)));
    QTest::mouseRelease(&app.view, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, static_cast<int>(travel / 2)));
    EXPECT_NEAR(scroll(), before.maxScroll / 2, before.maxScroll / travel) << "within one pixel of thumb travel";

    // Past the bottom of the window: the last card, and no further.
    const QPoint from = thumbCentre();
    // 200 pixels below the widget's edge, so the drag asks for more than the list has and must be
    // held at maxScroll.
    const QPoint below(from.x(), app.view.height() + 200);
    QTest::mousePress(&app.view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&app.view, below);
    QTest::mouseRelease(&app.view, Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_DOUBLE_EQ(scroll(), before.maxScroll);
    EXPECT_EQ(cardsInView().back(), "Arma285");
    EXPECT_EQ(list.children().size(), 286U) << "a thumb drag runs no operation";
}

TEST_F(LongList, AClickInTheTrackPagesTowardIt) {
    const double page = view().page();
    const QRectF track = app.view.toWidget(view().track);
    // Four pixels inside the track's end, far below a thumb that is still near the top.
    const QPoint nearBottom(static_cast<int>(track.center().x()), static_cast<int>(track.bottom()) - 4);
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier, nearBottom);
    EXPECT_DOUBLE_EQ(scroll(), page);
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier, nearBottom);
    EXPECT_DOUBLE_EQ(scroll(), 2 * page);
    const QPoint nearTop(nearBottom.x(), static_cast<int>(track.top()) + 4);
    // Works because the list was paged down first. At scroll 0 the thumb covers the top of the
    // track, and a click here would take hold of it instead of paging.
    QTest::mouseClick(&app.view, Qt::LeftButton, Qt::NoModifier, nearTop);
    EXPECT_DOUBLE_EQ(scroll(), page);
}

}  // namespace
}  // namespace quellarion::hosttest
