// From a selector change to the painted frame, with the largest list: 286 weapon cards.
// Each change clears the 286 cards of the one before, builds 286 new ones, ends the
// frame and paints it. Target: under one 60 Hz frame, 16 ms. Each part is compared in
// the same run with its floor: the change with writing the cards' label texts plus copying
// one canvas-sized frame, the select with writing the texts, the paint with a blit.

#include "allocation_count.h"
#include "bench_app.h"
#include "catalogue/layouts.h"
#include "scene/lookup.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace quellarion::hostbench {
namespace {

using browser::GameManager;
using host::kCanvasHeight;
using host::kCanvasWidth;

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

void openWeapons(BenchApp& app) {
    app.deliverAndPaint([&app] {
        app.manager.abrirMenu();
        app.manager.abrirWeapon();
    });
}

// The weapons screen with the 286 advanced melee cards listed and painted.
void showLargestList(BenchApp& app) {
    openWeapons(app);
    app.deliverAndPaint([&app] { app.selector(&GameManager::canvasWeapons, 0).choose(1); });
}

// Times each change of the category selector to `category`, the frame painted; `before`, if
// set, is chosen first in every iteration and not timed. Reports the frame time.
void timeChangesTo(benchmark::State& state, int category, int before = 0) {
    BenchApp app;
    openWeapons(app);
    scene::Selector& selector = app.selector(&GameManager::canvasWeapons, 0);
    double totalMs = 0.0;
    for (auto _ : state) {
        if (before != 0) {
            state.PauseTiming();
            app.deliverAndPaint([&selector, before] { selector.choose(before); });
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        app.deliverAndPaint([&selector, category] { selector.choose(category); });
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double perFrame = totalMs / static_cast<double>(state.iterations());
    state.counters["cards"] = static_cast<double>(app.manager.padreWeapon.get().children().size());
    state.counters["ms_per_frame"] = perFrame;
    state.counters["share_of_16ms"] = perFrame / kFrameBudgetMs;
}

void SelectorChangeToPaintedFrame286Cards(benchmark::State& state) { timeChangesTo(state, 1); }
BENCHMARK(SelectorChangeToPaintedFrame286Cards)->Unit(benchmark::kMillisecond);

// The same change, to the 286 cards from another list: every label shown is then new to the
// paint and its text is laid out again (choosing the same list again finds the layouts of the
// texts it shows). The change back to the other list is not timed.
void SelectorChangeFromAnotherListToPaintedFrame286Cards(benchmark::State& state) { timeChangesTo(state, 1, 2); }
BENCHMARK(SelectorChangeFromAnotherListToPaintedFrame286Cards)->Unit(benchmark::kMillisecond);

// The paint alone, over the same list: what a list of 286 cards costs to draw.
void PaintOfThe286CardList(benchmark::State& state) {
    BenchApp app;
    showLargestList(app);
    for (auto _ : state) {
        app.view.repaint();
    }
}
BENCHMARK(PaintOfThe286CardList)->Unit(benchmark::kMicrosecond);

// The same list paged halfway down, where the scroll bar's thumb stands mid-track and the
// window cuts cards at both edges.
void PaintOfThe286CardListScrolled(benchmark::State& state) {
    BenchApp app;
    showLargestList(app);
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
    const std::size_t before = allocationsSoFar();
    for (auto _ : state) {
        category.choose(1);
        app.scene.endFrame();
    }
    const double perSelect =
        static_cast<double>(allocationsSoFar() - before) / static_cast<double>(state.iterations());
    state.counters["allocations_per_card"] =
        perSelect / static_cast<double>(app.manager.padreWeapon.get().children().size());
}
BENCHMARK(SelectLargestListOnTheRealLayout)->Unit(benchmark::kMicrosecond);

// The weapon template's captions and the rows of the largest list, as the cards show them.
class WeaponLabelTexts {
public:
    explicit WeaponLabelTexts(const BenchApp& app) : rows_(*app.manager.table("advMeleeWeapons")) {
        for (const scene::TextLabel* label : scene::labelsUnder(app.manager.templateWeapon.get())) {
            captions_.push_back(label->text);
        }
    }

    // The 286 x 15 label texts written into new plain strings.
    [[nodiscard]] std::vector<std::string> write() const {
        using catalogue::WeaponRow;
        constexpr std::size_t kShown[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15};
        std::vector<std::string> texts;
        texts.reserve(rows_.size() * 15);
        for (const catalogue::ItemRow& row : rows_) {
            texts.emplace_back(row[WeaponRow::name]);
            for (std::size_t k = 0; k < std::size(kShown); ++k) {
                texts.emplace_back(captions_[k + 1]).append(row[kShown[k]]);
            }
            texts.emplace_back(captions_[14])
                .append(row[WeaponRow::sourcebook])
                .append(" - ")
                .append(row[WeaponRow::sourcepage]);
        }
        return texts;
    }

private:
    std::vector<std::string> captions_;
    const catalogue::ItemTable& rows_;
};

// The floor of the select: the same 286 x 15 label texts written into new plain strings.
void SelectFloorTheSameLabelTexts(benchmark::State& state) {
    BenchApp app;
    openWeapons(app);
    const WeaponLabelTexts texts(app);
    for (auto _ : state) {
        const std::vector<std::string> written = texts.write();
        benchmark::DoNotOptimize(written.data());
    }
}
BENCHMARK(SelectFloorTheSameLabelTexts)->Unit(benchmark::kMicrosecond);

// The floor of a selector change to the painted frame: the label texts written as above,
// plus one frame of the reference canvas (1080 x 1920) copied.
void SelectorChangeFloorTextsAndOneFrameCopy(benchmark::State& state) {
    BenchApp app;
    openWeapons(app);
    const WeaponLabelTexts texts(app);
    QImage frame(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QImage copy(frame.size(), frame.format());
    for (auto _ : state) {
        const std::vector<std::string> written = texts.write();
        std::copy_n(frame.constBits(), frame.sizeInBytes(), copy.bits());
        benchmark::DoNotOptimize(written.data());
        benchmark::DoNotOptimize(copy.bits());
    }
}
BENCHMARK(SelectorChangeFloorTextsAndOneFrameCopy)->Unit(benchmark::kMicrosecond);

// A window as large as the view whose paint is one blit of a prepared frame: the canvas as
// the view shows it, scaled to the window.
class BlitView : public QWidget {
public:
    explicit BlitView(QPixmap frame) : frame_(std::move(frame)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(frame_.deviceIndependentSize().toSize());
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, frame_);
    }

private:
    QPixmap frame_;
};

// The floor of the paint: the frame of the 286-card list blitted into a window of the view's size.
void BlitOfOnePreparedFrame(benchmark::State& state) {
    BenchApp app;
    showLargestList(app);
    BlitView blit(app.view.grab());
    blit.show();
    QApplication::processEvents();
    for (auto _ : state) {
        blit.repaint();
    }
}
BENCHMARK(BlitOfOnePreparedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellarion::hostbench

int main(int argc, char** argv) { return quellarion::hostbench::runWithApplication(argc, argv); }
