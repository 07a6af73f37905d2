// Start to the first painted frame: the application object, the platform, the scene and
// its layout, start-up, the window, and its first paint. The first start in the process is
// the cold one (the platform plugin and the fonts load then) and is reported apart, as the
// first_start_ms counter; the benchmark's time is that of the warm starts after it, however
// often it is repeated. One run:
//   QT_QPA_PLATFORM=offscreen build/release/bench/host/quellarion_host_startup_bench

#include "app/layout.h"
#include "browser/game_manager.h"
#include "host/qt_platform.h"
#include "host/scene_view.h"
#include "scene/scene.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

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

// Timed once, the first time it is asked for, before any warm start.
double firstStartMs() {
    static const double ms = [] {
        const auto start = std::chrono::steady_clock::now();
        startOnce();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }();
    return ms;
}

void StartToFirstPaintedFrame(benchmark::State& state) {
    state.counters["first_start_ms"] = firstStartMs();
    for (auto _ : state) {
        startOnce();
    }
}
BENCHMARK(StartToFirstPaintedFrame)->Unit(benchmark::kMillisecond);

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
