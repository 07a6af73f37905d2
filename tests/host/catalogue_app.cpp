/*
 * Starts the application in a window and lets tests find controls, send input and read back the
 * scene. A control is found through a member pointer into the manager or by name in an object
 * tree; the view then gives its rectangle, and a click goes to the centre. A step that cannot be
 * carried out, such as a name not found, throws and so ends the test there. A QApplication must
 * exist first, since the view is a widget.
 */
#include "catalogue_app.h"

#include "app/layout.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace quellarion::hosttest {

namespace {

// The root itself is compared first, then each child's whole subtree in order, so with duplicate
// names the earliest wins.
const scene::Object* findUnder(const scene::Object& root, std::string_view name) {
    if (root.name() == name) {
        return &root;
    }
    for (const auto& c : root.children()) {
        if (const scene::Object* found = findUnder(*c, name)) {
            return found;
        }
    }
    return nullptr;
}

QPoint centreOf(const QRectF& rect) {
    // Without this stop, a click on an object with no area would land on some unrelated point of
    // the window.
    if (rect.isEmpty()) {
        throw std::logic_error("the host does not draw the object that the test clicks");
    }
    return rect.center().toPoint();
}

}  // namespace

CatalogueApp::CatalogueApp(browser::TableOverrides tables)
    : manager(scene, platform, std::move(tables)), view(scene, platform) {
    app::buildAndStart(scene, manager);
    view.resize(540, 960);
    view.show();
    // Showing a window is asynchronous, so input waits until the window system has exposed it.
    if (!QTest::qWaitForWindowExposed(&view)) {
        throw std::runtime_error("the window was not exposed");
    }
}

scene::Object& CatalogueApp::object(RefField field) const { return (manager.*field).get(); }

scene::Object& CatalogueApp::child(const scene::Object& root, std::string_view name) const {
    if (const scene::Object* found = findUnder(root, name)) {
        // Restores the write access that the const search took away; the language allows writing
        // through it if the object was not created const.
        return const_cast<scene::Object&>(*found);
    }
    throw std::logic_error("no object named " + std::string(name) + " under " + root.name());
}

scene::Object& CatalogueApp::child(RefField panel, std::string_view name) const { return child(object(panel), name); }

bool CatalogueApp::shown(RefField panel) const { return object(panel).isShown(); }

std::vector<std::string> CatalogueApp::shownPanels() const {
    std::vector<std::string> names;
    for (const auto& root : scene.roots()) {
        // A root has no parent that could hide it, so its own flag decides.
        if (root->ownFlag()) {
            names.push_back(root->name());
        }
    }
    return names;
}

void CatalogueApp::click(const scene::Object& target) {
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centreOf(view.widgetRectOf(target)));
}

void CatalogueApp::chooseOption(const scene::Object& selectorObject, int index) {
    click(selectorObject);
    if (!view.popupOpen()) {
        throw std::logic_error("a click on " + selectorObject.name() + " opened no popup");
    }
    // The row's rectangle is read after the popup has opened, because its place depends on the
    // popup's layout.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centreOf(view.popupOptionRect(index)));
}

void CatalogueApp::chooseOption(RefField panel, std::string_view selectorName, int index) {
    chooseOption(child(panel, selectorName), index);
}

void CatalogueApp::wheel(const scene::Object& over, int notches) {
    const QPointF at = view.widgetRectOf(over).center();
    // Qt counts 120 units of angle to a wheel notch, and negative values turn towards the user: -3
    // notches send -360, which scrolls down.
    QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);
}

// A drag in small steps, as a finger moves: upwards for positive pixels.
void CatalogueApp::drag(const scene::Object& over, int pixels) {
    const QPoint start = centreOf(view.widgetRectOf(over));
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the release point: 100
        // pixels give 12, 25, 37, 50, 62, 75, 87 and 100.
        QTest::mouseMove(&view, start - QPoint(0, pixels * i / steps));
    }
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, pixels));
}

void CatalogueApp::pressEscape() { QTest::keyClick(&view, Qt::Key_Escape); }

std::vector<std::string> CatalogueApp::cardNames(RefField container) const {
    std::vector<std::string> names;
    for (const auto& card : object(container).children()) {
        names.push_back(card->name());
    }
    return names;
}

float CatalogueApp::listHeight(RefField container) const { return object(container).rectSize()->sizeDelta.y; }

std::string CatalogueApp::screenshot(const std::string& name) {
    const QString folder = QStringLiteral(QUELLARION_SCREENSHOT_DIR);
    // This also succeeds when the folder exists already; if it cannot be made, the save below
    // fails and throws.
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
    if (!view.grab().save(path)) {
        throw std::runtime_error("could not save " + path.toStdString());
    }
    return path.toStdString();
}

int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Keeps the worst single channel, not a sum: differences of 10, 3 and 0 give 10.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

std::size_t rowsWith(const catalogue::ItemTable& table, std::size_t column, std::string_view value) {
    return static_cast<std::size_t>(
        std::count_if(table.begin(), table.end(), [&](const catalogue::ItemRow& row) { return row.at(column) == value; }));
}

}  // namespace quellarion::hosttest
