/*
 * Sets up the real layout in a shown view for the host benchmarks, and supplies their entry point
 * and a memory reading. An operation is delivered through the view and painted at once, so a
 * timing covers both.
 */
#include "bench_app.h"

#include "app/layout.h"
#include "scene/lookup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace quellarion::hostbench {

BenchApp::BenchApp() : manager(scene, platform), view(scene, platform) {
    app::buildAndStart(scene, manager);
    view.resize(540, 960);
    view.show();
    QApplication::processEvents();
}

void BenchApp::deliverAndPaint(const std::function<void()>& operation) {
    view.deliver(operation);
    view.repaint();
}

scene::Selector& BenchApp::selector(scene::Ref browser::GameManager::*panel, std::size_t k) const {
    const auto selectors = scene::selectorsUnder((manager.*panel).get());
    if (k >= selectors.size()) {
        throw std::logic_error("the panel is hidden or lacks the selector");
    }
    return *selectors[k];
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The second field counts resident pages: 25,600 pages of 4,096 bytes make 100 megabytes.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int runWithApplication(int argc, char** argv) {
    // Qt picks its platform when the application is constructed, so the default must be set before
    // that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace quellarion::hostbench
