// The catalogue app: one window showing the scene, the controller behind it.

#include "app/layout.h"
#include "browser/game_manager.h"
#include "host/qt_platform.h"
#include "host/scene_view.h"
#include "scene/scene.h"

#include <QApplication>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

// Qt would abort with a long message where no window system can be reached; say it in one line.
bool displayMissing() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quellarion;
    if (displayMissing()) {
        std::cerr << "quellarion: no display found; start it under a virtual one with: xvfb-run -a " << argv[0]
                  << '\n';
        return 1;
    }
    QApplication application(argc, argv);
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
    view.resize(view.sizeHint());
    view.show();
    return QApplication::exec();
}
