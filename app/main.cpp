// The catalogue app: one window showing the scene, the controller behind it.

#include "app/layout.h"
#include "browser/game_manager.h"
#include "host/qt_platform.h"
#include "host/scene_view.h"
#include "host/window_geometry.h"
#include "scene/scene.h"

#include <QApplication>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The exit status and the one line for a window system that cannot be reached: none set, a
// display without a server, or a platform Qt does not know. The README gives the same form.
constexpr int kNoDisplayStatus = 69;
constexpr const char* kNoDisplayLine =
    "quellarion: no display found; start it under a virtual one: xvfb-run -a -s '-screen 0 1080x1920x24' scripts/run";

// The exit status when the program's own pieces do not fit together (EX_SOFTWARE).
constexpr int kBuildFaultStatus = 70;

std::vector<QString>& heldMessages() {
    static std::vector<QString> messages;
    return messages;
}

// Qt reports an unreachable window system in several lines and then aborts. Until the
// application stands its messages are held back, and the fatal one becomes our one line.
void holdStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::cerr << kNoDisplayLine << '\n';
        std::_Exit(kNoDisplayStatus);
    }
    heldMessages().push_back(message);
}

void releaseStartupMessages() {
    qInstallMessageHandler(nullptr);
    for (const QString& message : heldMessages()) {
        std::cerr << message.toStdString() << '\n';
    }
    heldMessages().clear();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quellarion;
    qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    releaseStartupMessages();
    host::QtPlatform platform;
    scene::Scene scene;
    std::optional<browser::GameManager> controller;
    try {
        controller.emplace(scene, platform);
    } catch (const std::logic_error& error) {
        // The program's own tables and fields disagree: a build fault, said in one line.
        platform.debugLog(std::string("quellarion: cannot start: ") + error.what());
        return kBuildFaultStatus;
    }
    browser::GameManager& manager = *controller;
    try {
        app::buildAndStart(scene, manager);
    } catch (const std::exception& error) {
        platform.debugLog(std::string("start-up stopped: ") + error.what());
    }

    host::SceneView view(scene, platform);
    view.setWindowTitle(QStringLiteral("Quellarion"));
    host::placeOnItsScreen(view);
    view.show();
    return QApplication::exec();
}
