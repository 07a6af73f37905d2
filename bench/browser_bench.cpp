// The controller's costs on the miniature fixture scene, in one run:
//   build/release/bench/quellarion_browser_bench
// The select's x_floor counter is its time as a multiple of its floor's; the product's
// figure for the select is measured on the real layout (quellarion_host_paint_bench).

#include "against_floor.h"
#include "catalogue/layouts.h"
#include "fixture_scene.h"
#include "fixture_tables.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace quellarion {
namespace {

constexpr std::size_t kLargestList = 286;
constexpr std::size_t kWeaponLabels = 15;
constexpr std::string_view kCaption = "c14: ";

browser::TableOverrides largestList() {
    browser::TableOverrides tables = fixtures::fixtureTables();
    tables["advMeleeWeapons"] = fixtures::fixtureTable("Weapon", catalogue::WeaponRow::cells,
                                                       catalogue::WeaponRow::level,
                                                       std::vector<std::string>(kLargestList, "1"));
    return tables;
}

void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fixtures::FixtureScene f;
        state.ResumeTiming();
        f.manager->start();
    }
}
BENCHMARK(StartUp);

// The floor of the select: the same 286 x 15 label texts (caption + cell) written into new
// plain strings.
void writePlainStrings(const catalogue::ItemTable& table) {
    std::vector<std::string> labels;
    labels.reserve(kLargestList * kWeaponLabels);
    for (const catalogue::ItemRow& row : table) {
        for (std::size_t k = 0; k < kWeaponLabels; ++k) {
            labels.emplace_back(kCaption).append(row[k]);
        }
    }
    benchmark::DoNotOptimize(labels.data());
}

// Choosing category 1 with 286 cards listed: the clear, 286 new cards, the end of the frame.
void SelectLargestList(benchmark::State& state) {
    const browser::TableOverrides tables = largestList();
    fixtures::FixtureScene f(tables);
    f.startUp();
    f.manager->abrirWeapon();
    f.choose("canvasWeapons", 0, 1);
    const catalogue::ItemTable& rows = tables.at("advMeleeWeapons");
    bench::timeAgainstFloor(
        state, [&f] { f.choose("canvasWeapons", 0, 1); }, [&rows] { writePlainStrings(rows); });
    state.counters["cards"] = static_cast<double>(f.cards("padreWeapon").size());
}
BENCHMARK(SelectLargestList)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 300 name lookups against a scene holding 286 cards of another screen.
void ClearAgainstAFullScene(benchmark::State& state) {
    fixtures::FixtureScene f(largestList());
    f.startUp();
    f.manager->abrirWeapon();
    f.choose("canvasWeapons", 0, 1);
    f.manager->abrirArmor();
    for (auto _ : state) {
        f.manager->cerrarArmor();
        f.scene.endFrame();
    }
}
BENCHMARK(ClearAgainstAFullScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellarion

BENCHMARK_MAIN();
