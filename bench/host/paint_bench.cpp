// From a selector change to the painted frame, with the largest list: 286 weapon cards.
// Each change clears the 286 cards of the one before, builds 286 new ones, ends the
// frame and paints it. Each part runs alternated with its floor, and its x_floor counter is
// its time as a multiple of the floor's: the change against writing the cards' label texts
// plus copying one frame of the size the view paints, the select against writing the texts,
// the paint against a blit. One run gives every figure:
//   QT_QPA_PLATFORM=offscreen build/release/bench/host/quellarion_host_paint_bench

#include "against_floor.h"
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
#include <functional>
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

// The weapons screen with the 286 advanced melee cards listed and painted.
void showLargestList(BenchApp& app) {
    openWeapons(app);
    app.deliverAndPaint([&app] { app.selector(&GameManager::canvasWeapons, 0).choose(1); });
}

// The weapon template's captions and the rows of the largest list, as the cards show them.
class WeaponLabelTexts {
public:
    explicit WeaponLabelTexts(const BenchApp& app) : rows_(*app.manager.table("advMeleeWeapons")) {
        for (const scene::TextLabel* label : scene::labelsUnder(app.manager.templateWeapon.get())) {
            captions_.push_back(label->text);
        }
    }

    // The 286 x 15 label texts written into new plain strings.
    void write() const {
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
        benchmark::DoNotOptimize(texts.data());
    }

private:
    std::vector<std::string> captions_;
    const catalogue::ItemTable& rows_;
};

// One frame of the size the view paints, its size in device pixels (540 x 960 at the default
// window and a device pixel ratio of 1), copied from one image into another.
class FrameCopy {
public:
    explicit FrameCopy(QWidget& view) : frame_(view.grab().toImage()), copy_(frame_.size(), frame_.format()) {}

    void operator()() {
        std::copy_n(frame_.constBits(), frame_.sizeInBytes(), copy_.bits());
        benchmark::DoNotOptimize(copy_.bits());
    }
    [[nodiscard]] double pixels() const { return static_cast<double>(frame_.width()) * frame_.height(); }

private:
    QImage frame_;
    QImage copy_;
};

// Times each change of the category selector to `category`, the frame painted, against its
// floor; `before`, if set, is chosen first in every iteration and not timed.
void timeChangesTo(benchmark::State& state, int category, int before = 0) {
    BenchApp app;
    showLargestList(app);
    scene::Selector& selector = app.selector(&GameManager::canvasWeapons, 0);
    const WeaponLabelTexts texts(app);
    FrameCopy frame(app.view);
    std::function<void()> chooseBefore;
    if (before != 0) {
        chooseBefore = [&app, &selector, before] { app.deliverAndPaint([&selector, before] { selector.choose(before); }); };
    }
    const bench::WorkAndFloor mean = bench::timeAgainstFloor(
        state, [&app, &selector, category] { app.deliverAndPaint([&selector, category] { selector.choose(category); }); },
        [&texts, &frame] {
            texts.write();
            frame();
        },
        chooseBefore);
    state.counters["cards"] = static_cast<double>(app.manager.padreWeapon.get().children().size());
    state.counters["floor_frame_pixels"] = frame.pixels();
    state.counters["share_of_16ms"] = mean.work * 1000.0 / kFrameBudgetMs;
}

void SelectorChangeToPaintedFrame286Cards(benchmark::State& state) { timeChangesTo(state, 1); }
BENCHMARK(SelectorChangeToPaintedFrame286Cards)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same change, to the 286 cards from another list: every label shown is then new to the
// paint and its text is laid out again (choosing the same list again finds the layouts of the
// texts it shows). The change back to the other list is not timed.
void SelectorChangeFromAnotherListToPaintedFrame286Cards(benchmark::State& state) { timeChangesTo(state, 1, 2); }
BENCHMARK(SelectorChangeFromAnotherListToPaintedFrame286Cards)->UseManualTime()->Unit(benchmark::kMillisecond);

// Choosing the largest list on the real layout and rows: the clear, 286 new cards and the
// end of the frame, without the paint, against writing the same 286 x 15 label texts into
// plain strings. Target: 3 x its floor at most.
void SelectLargestListOnTheRealLayout(benchmark::State& state) {
    BenchApp app;
    openWeapons(app);
    scene::Selector& category = app.selector(&GameManager::canvasWeapons, 0);
    const WeaponLabelTexts texts(app);
    const auto select = [&app, &category] {
        category.choose(1);
        app.scene.endFrame();
    };
    bench::timeAgainstFloor(state, select, [&texts] { texts.write(); });
    // Counted apart from the timing, which the floor's allocations would blur.
    constexpr int kCounted = 10;
    const std::size_t before = allocationsSoFar();
    for (int i = 0; i < kCounted; ++i) {
        select();
    }
    const double perSelect = static_cast<double>(allocationsSoFar() - before) / kCounted;
    state.counters["allocations_per_card"] =
        perSelect / static_cast<double>(app.manager.padreWeapon.get().children().size());
}
BENCHMARK(SelectLargestListOnTheRealLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

// The paint alone of the 286-card list, `pagesDown` pages down, against its floor: the frame
// of the list blitted into a window of the view's size. Target: 0.3 ms, or 2 x the floor where
// that is more.
void timePaint(benchmark::State& state, int pagesDown) {
    BenchApp app;
    showLargestList(app);
    BlitView blit(app.view.grab());
    blit.show();
    for (int page = 0; page < pagesDown; ++page) {
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&app.view, &pageDown);
    }
    QApplication::processEvents();
    bench::timeAgainstFloor(state, [&app] { app.view.repaint(); }, [&blit] { blit.repaint(); });
    state.counters["scroll"] = app.view.scrollOffset(app.manager.padreWeapon.get());
}

void PaintOfThe286CardList(benchmark::State& state) { timePaint(state, 0); }
BENCHMARK(PaintOfThe286CardList)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same list paged halfway down, where the scroll bar's thumb stands mid-track and the
// window cuts cards at both edges.
void PaintOfThe286CardListScrolled(benchmark::State& state) { timePaint(state, 140); }
BENCHMARK(PaintOfThe286CardListScrolled)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellarion::hostbench

int main(int argc, char** argv) { return quellarion::hostbench::runWithApplication(argc, argv); }
