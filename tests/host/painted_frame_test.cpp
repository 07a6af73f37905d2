// What the view shows, painted with its kept layouts and prepared pieces, is what painting
// the same scene from nothing shows: to the pixel in the default window, and within two
// levels of a colour channel where a window's scale puts outline corners across pixels
// (see frame_pixmaps_test.cpp).

#include "catalogue_app.h"

#include "host/scene_painter.h"
#include "host/style.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace quellarion::hosttest {
namespace {

using browser::GameManager;

// The frame as the view painted it before it kept anything: the whole window letterboxed,
// then the scene over it with empty caches, so every text and box is laid out and drawn anew.
QImage paintedFromNothing(const CatalogueApp& app) {
    QImage image(app.view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(host::style::kLetterbox);
    QPainter painter(&image);
    painter.translate(app.view.toWidget(QPointF(0.0, 0.0)));
    painter.scale(app.view.canvasScale(), app.view.canvasScale());
    painter.setClipRect(host::kCanvas);
    host::PaintCaches fresh;
    host::paintScene(painter, app.view.sceneGeometry(), fresh);
    return image;
}

QImage grabbed(CatalogueApp& app) {
    return app.view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Window {
    QSize size;
    int tolerance;  // colour levels a paint from prepared pieces may differ by
};

TEST(PaintedFrame, KeptLayoutsAndPreparedPiecesShowWhatPaintingAnewShows) {
    CatalogueApp app;
    app.click(app.child(&GameManager::canvasInicio, "StartButton"));
    app.click(app.child(&GameManager::canvasMenu, "WeaponsButton"));
    app.chooseOption(&GameManager::canvasWeapons, "CategorySelector", 1);
    for (const Window window : {Window{{540, 960}, 0}, Window{{601, 777}, 2}, Window{{333, 1001}, 2}}) {
        SCOPED_TRACE(std::to_string(window.size.width()) + "x" + std::to_string(window.size.height()));
        app.view.resize(window.size);
        const QImage expected = paintedFromNothing(app);
        EXPECT_TRUE(grabbed(app) == expected) << "the first paint at this size draws every box directly";
        EXPECT_LE(largestChannelDifference(grabbed(app), expected), window.tolerance)
            << "a paint from what the first one kept";
        app.wheel(app.object(&GameManager::padreWeapon), -3);
        grabbed(app);
        EXPECT_LE(largestChannelDifference(grabbed(app), paintedFromNothing(app)), window.tolerance) << "scrolled";
    }
}

}  // namespace
}  // namespace quellarion::hosttest
