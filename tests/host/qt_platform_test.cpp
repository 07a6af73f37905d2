// The platform services on Qt: data folder, links, quit, debug log.

#include "host/qt_platform.h"

#include "browser/game_manager.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace quellarion::host

#include "qt_platform_test.moc"
