// The platform services on Qt: data folder, links, quit, debug log, the culture's text order.

#include "host/qt_platform.h"

#include "app/layout.h"
#include "browser/game_manager.h"
#include "scene/lookup.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QObject>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

namespace quellarion::host {
namespace {

// Takes the links the desktop would open.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> links;
public Q_SLOTS:
    void open(const QUrl& url) { links.push_back(url); }
};

TEST(QtPlatform, DataFolderIsTheApplicationDataLocationCreatedWhenMissing) {
    QStandardPaths::setTestModeEnabled(true);
    QtPlatform platform;
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Quellarion"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quellarion"));
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(location).removeRecursively();

    const std::filesystem::path folder = platform.dataFolder();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(folder, std::filesystem::path(location.toStdString()));
    EXPECT_EQ(folder.filename(), "Quellarion");
    QStandardPaths::setTestModeEnabled(false);
}

TEST(QtPlatform, LinksGoToTheDesktopServicesUnchanged) {
    LinkRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QtPlatform platform;
    platform.openLink(browser::kDeveloperPageLink);
    platform.openLink(browser::kSocialProfileLink);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(recorder.links.size(), 2);
    EXPECT_EQ(recorder.links[0].toString().toStdString(), browser::kDeveloperPageLink);
    EXPECT_EQ(recorder.links[1].toString().toStdString(), browser::kSocialProfileLink);
}

TEST(QtPlatform, QuitEndsTheRunningEventLoop) {
    QtPlatform platform;
    QTimer::singleShot(0, [&platform] { platform.quit(); });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(7); });  // a quit that did nothing
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(QtPlatform, DebugLogWritesOneLineToStandardError) {
    QtPlatform platform;
    testing::internal::CaptureStderr();
    platform.debugLog("event stopped:\nreference not set");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "event stopped: reference not set\n");
}

// Makes `name` the app's current culture while it lives.
class CurrentCulture {
public:
    explicit CurrentCulture(const char* name) : before_(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~CurrentCulture() { QLocale::setDefault(before_); }
    CurrentCulture(const CurrentCulture&) = delete;
    CurrentCulture& operator=(const CurrentCulture&) = delete;

private:
    QLocale before_;
};

bool generatedHere(const char* name) {
    try {
        std::locale{name};
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A culture orders texts by letter even where its locale is not generated here, and the C/POSIX
// culture, which has no collation of its own, by the root collation rather than by code units.
TEST(QtPlatform, OrdersTextsByTheCultureEvenWhereItsLocaleIsNotGenerated) {
    // Minimal installs generate no German locale, so the standard library could not collate it.
    RecordProperty("de_DE.UTF-8 generated here", generatedHere("de_DE.UTF-8") ? "yes" : "no");
    for (const char* culture : {"de_DE", "C"}) {
        SCOPED_TRACE(culture);
        const CurrentCulture current(culture);
        QtPlatform platform;
        // In code units "B" sorts before "a", and "é" after "f"; the culture puts them by letter.
        EXPECT_LT(platform.compareText("a", "B"), 0);
        EXPECT_LT(platform.compareText("e", "\u00e9"), 0);
        EXPECT_LT(platform.compareText("\u00e9", "f"), 0);
        EXPECT_LT(platform.compareText("-", "Biotech"), 0);
        EXPECT_GT(platform.compareText("Biotech", "-"), 0);
        EXPECT_NE(platform.compareText("a", "A"), 0) << "letter case is significant";
    }
}

TEST(QtPlatform, TheTypeOptionsOfTheStoredTableAreTheSameUnderEveryCulture) {
    const std::vector<std::string> expected{"Type", "-", "Biotech", "Cybernetic", "Magitech", "Necrograft"};
    for (const char* culture : {"de_DE", "sv_SE", "tr_TR", "lt_LT", "ja_JP", "en_US", "C"}) {
        const CurrentCulture current(culture);
        QtPlatform platform;
        scene::Scene scene;
        browser::GameManager manager(scene, platform);
        app::buildAndStart(scene, manager);
        manager.abrirMenu();
        manager.abrirAumentos();
        EXPECT_EQ(scene::selectorsUnder(manager.canvasAumento.get()).front()->options(), expected)
            << culture;
    }
}

}  // namespace
}  // namespace quellarion::host

#include "qt_platform_test.moc"
