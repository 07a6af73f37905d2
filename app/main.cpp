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
#include <string>
#include <vector>

namespace {

// The exit status and the one line for a window system that cannot be reached: none set, a
// display without a server, or a platform Qt does not know. The README gives the same form.
constexpr int kNoDisplayStatus = 69;
constexpr const char* kNoDisplayLine =
    "quellarion: no display found; start it under a virtual one: xvfb-run -a -s '-screen 0 1080x1920x24' scripts/run";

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
    browser::GameManager manager(scene, platform);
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
