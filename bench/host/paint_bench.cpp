// From a selector change to the painted frame, with the largest list: 286 weapon cards.
// Each change clears the 286 cards of the one before, builds 286 new ones, ends the
// frame and paints it. Target: under one 60 Hz frame, 16 ms.

#include "bench_app.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace quellarion::hostbench {
namespace {

using browser::GameManager;

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

void openWeapons(BenchApp& app) {
    app.deliverAndPaint([&app] {
        app.manager.abrirMenu();
        app.manager.abrirWeapon();
    });
}

void SelectorChangeToPaintedFrame286Cards(benchmark::State& state) {
    BenchApp app;
    openWeapons(app);
    scene::Selector& category = app.selector(&GameManager::canvasWeapons, 0);
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.deliverAndPaint([&category] { category.choose(1); });
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double perFrame = totalMs / static_cast<double>(state.iterations());
    state.counters["cards"] = static_cast<double>(app.manager.padreWeapon.get("list").children().size());
    state.counters["ms_per_frame"] = perFrame;
    state.counters["share_of_16ms"] = perFrame / kFrameBudgetMs;
}
BENCHMARK(SelectorChangeToPaintedFrame286Cards)->Unit(benchmark::kMillisecond);

// The paint alone, over the same list: what a list of 286 cards costs to draw.
void PaintOfThe286CardList(benchmark::State& state) {
    BenchApp app;
    openWeapons(app);
    app.deliverAndPaint([&app] { app.selector(&GameManager::canvasWeapons, 0).choose(1); });
    for (auto _ : state) {
        app.view.repaint();
    }
}
BENCHMARK(PaintOfThe286CardList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellarion::hostbench

int main(int argc, char** argv) { return quellarion::hostbench::runWithApplication(argc, argv); }
