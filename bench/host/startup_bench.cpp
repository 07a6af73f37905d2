// Cold start to the first painted frame: the application object, the platform, the
// scene and its layout, start-up, the window, and its first paint. The first run is the
// coldest one a process sees (fonts and the platform plugin load then); later runs in
// the same process show the steady cost.

#include "app/layout.h"
#include "browser/game_manager.h"
#include "host/qt_platform.h"
#include "host/scene_view.h"
#include "scene/scene.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace quellarion::hostbench {
namespace {

void startOnce() {
    int argc = 1;
    char name[] = "quellarion";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    host::QtPlatform platform;
    scene::Scene scene;
    browser::GameManager manager(scene, platform);
    app::buildAndStart(scene, manager);
    host::SceneView view(scene, platform);
    view.resize(view.sizeHint());
    view.show();
    view.repaint();
}

void ColdStartToFirstPaintedFrame(benchmark::State& state) {
    for (auto _ : state) {
        startOnce();
    }
}
BENCHMARK(ColdStartToFirstPaintedFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ColdStartToFirstPaintedFrame)->Name("RepeatedStartToFirstPaintedFrame")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellarion::hostbench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
