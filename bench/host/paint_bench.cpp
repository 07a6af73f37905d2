// From a selector change to the painted frame, with the largest list: 286 weapon cards.
// Each change clears the 286 cards of the one before, builds 286 new ones, ends the
// frame and paints it. Target: under one 60 Hz frame, 16 ms.

#include "bench_app.h"
#include "catalogue/layouts.h"
#include "scene/lookup.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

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
    state.counters["cards"] = static_cast<double>(app.manager.padreWeapon.get().children().size());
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

// The same list paged halfway down, where the scroll bar's thumb stands mid-track and the
// window cuts cards at both edges.
void PaintOfThe286CardListScrolled(benchmark::State& state) {
    BenchApp app;
    openWeapons(app);
    app.deliverAndPaint([&app] { app.selector(&GameManager::canvasWeapons, 0).choose(1); });
    for (int page = 0; page < 140; ++page) {
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&app.view, &pageDown);
    }
    for (auto _ : state) {
        app.view.repaint();
    }
    state.counters["scroll"] = app.view.scrollOffset(app.manager.padreWeapon.get());
}
BENCHMARK(PaintOfThe286CardListScrolled)->Unit(benchmark::kMicrosecond);

// Choosing the largest list on the real layout and rows: the clear, 286 new cards and the
// end of the frame, without the paint. Compare with the floor below, in the same run.
void SelectLargestListOnTheRealLayout(benchmark::State& state) {
    BenchApp app;
    openWeapons(app);
    scene::Selector& category = app.selector(&GameManager::canvasWeapons, 0);
    for (auto _ : state) {
        category.choose(1);
        app.scene.endFrame();
    }
}
BENCHMARK(SelectLargestListOnTheRealLayout)->Unit(benchmark::kMicrosecond);

// The floor: the same 286 x 15 label texts (the weapon template's captions and the rows'
// cells, as the cards show them) written into new plain strings.
void SelectFloorTheSameLabelTexts(benchmark::State& state) {
    using catalogue::WeaponRow;
    BenchApp app;
    openWeapons(app);
    std::vector<std::string> captions;
    for (const scene::TextLabel* label : scene::labelsUnder(app.manager.templateWeapon.get())) {
        captions.push_back(label->text);
    }
    const catalogue::ItemTable& rows = *app.manager.table("advMeleeWeapons");
    constexpr std::size_t kShown[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15};
    for (auto _ : state) {
        std::vector<std::string> texts;
        texts.reserve(rows.size() * 15);
        for (const catalogue::ItemRow& row : rows) {
            texts.emplace_back(row[WeaponRow::name]);
            for (std::size_t k = 0; k < std::size(kShown); ++k) {
                texts.emplace_back(captions[k + 1]).append(row[kShown[k]]);
            }
            texts.emplace_back(captions[14])
                .append(row[WeaponRow::sourcebook])
                .append(" - ")
                .append(row[WeaponRow::sourcepage]);
        }
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(SelectFloorTheSameLabelTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellarion::hostbench

int main(int argc, char** argv) { return quellarion::hostbench::runWithApplication(argc, argv); }
