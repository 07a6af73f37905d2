// Resident memory after every screen has been opened with its largest list built (all
// eight lists at once), and how it moves over 1,000 further open, select and close
// cycles. Targets: under 60 MB; flat within 1 MB over the cycles. One run:
//   QT_QPA_PLATFORM=offscreen build/release/bench/host/quellarion_host_memory_bench

#include "bench_app.h"

#include <benchmark/benchmark.h>

namespace quellarion::hostbench {
namespace {

using browser::GameManager;
using Panel = scene::Ref GameManager::*;

// Each screen, and the selector index that lists its largest table.
struct LargestList {
    void (GameManager::*open)();
    void (GameManager::*close)();
    Panel panel;
    std::size_t selector;
    int index;
};

constexpr LargestList kLargest[] = {
    {&GameManager::abrirWeapon, &GameManager::cerrarWeapon, &GameManager::canvasWeapons, 0, 1},         // 286
    {&GameManager::abrirArmor, &GameManager::cerrarArmor, &GameManager::canvasArmor, 0, 3},             // 106
    {&GameManager::abrirComputer, &GameManager::cerrarComputer, &GameManager::canvasComputer, 0, 3},    // 11
    {&GameManager::abrirVarios, &GameManager::cerrarVarios, &GameManager::canvasVarios, 0, 3},          // 56
    {&GameManager::abrirMagic, &GameManager::cerrarMagic, &GameManager::canvasMagic, 0, 1},             // 136
    {&GameManager::abrirAumentos, &GameManager::cerrarAumentos, &GameManager::canvasAumento, 1, 0},     // 276
    {&GameManager::abrirTecno, &GameManager::cerrarTecno, &GameManager::canvasTecno, 0, 0},             // 152
    {&GameManager::abrirMedical, &GameManager::cerrarMedical, &GameManager::canvasMedicalHibri, 0, 2},  // 93
};

void openAndList(BenchApp& app, const LargestList& screen) {
    app.deliverAndPaint([&] {
        app.manager.abrirMenu();
        (app.manager.*screen.open)();
    });
    scene::Selector& selector = app.selector(screen.panel, screen.selector);
    app.deliverAndPaint([&selector, &screen] { selector.choose(screen.index); });
}

void ResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        BenchApp app;
        const double atStart = residentMegabytes();
        // Opening a screen hides only the menu, so every list stays built.
        for (const LargestList& screen : kLargest) {
            openAndList(app, screen);
        }
        const double allBuilt = residentMegabytes();
        for (const LargestList& screen : kLargest) {
            app.deliverAndPaint([&] { (app.manager.*screen.close)(); });
        }
        const double beforeCycles = residentMegabytes();
        for (int cycle = 0; cycle < 1000; ++cycle) {
            const LargestList& screen = kLargest[static_cast<std::size_t>(cycle) % std::size(kLargest)];
            openAndList(app, screen);
            app.deliverAndPaint([&] { (app.manager.*screen.close)(); });
        }
        const double afterCycles = residentMegabytes();
        state.counters["rss_mb_start"] = atStart;
        state.counters["rss_mb_all_lists_built"] = allBuilt;
        state.counters["rss_mb_before_cycles"] = beforeCycles;
        state.counters["rss_mb_after_1000_cycles"] = afterCycles;
        state.counters["growth_mb_over_cycles"] = afterCycles - beforeCycles;
        state.counters["errors_logged"] = static_cast<double>(app.platform.log.size());
    }
}
BENCHMARK(ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellarion::hostbench

int main(int argc, char** argv) { return quellarion::hostbench::runWithApplication(argc, argv); }
