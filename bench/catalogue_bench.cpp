// Building the weapons screen's 13 tables against the floor of allocating the same row
// vectors and filling them with the cell views. Run by hand and compare in one run:
//   build/test/bench/quellarion_catalogue_bench

#include "catalogue/registry.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quellarion::catalogue {
namespace {

std::vector<const TableEntry*> weaponTables() {
    std::vector<const TableEntry*> tables;
    for (const TableEntry& entry : tableRegistry()) {
        if (entry.builder == TableBuilder::Weapon) {
            tables.push_back(&entry);
        }
    }
    return tables;
}

void OpenWeaponTables(benchmark::State& state) {
    const auto tables = weaponTables();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const TableEntry* entry : tables) {
            const ItemTable table = entry->build();
            rows += table.size();
            benchmark::DoNotOptimize(table.data());
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(OpenWeaponTables)->Unit(benchmark::kMicrosecond);

// The floor: the same number of row vectors, each filled with the same cell views.
void OpenWeaponTablesFloor(benchmark::State& state) {
    std::vector<ItemTable> sources;
    for (const TableEntry* entry : weaponTables()) {
        sources.push_back(entry->build());
    }
    for (auto _ : state) {
        for (const ItemTable& source : sources) {
            ItemTable table;
            table.reserve(source.size());
            for (const ItemRow& row : source) {
                table.emplace_back(row.begin(), row.end());
            }
            benchmark::DoNotOptimize(table.data());
        }
    }
}
BENCHMARK(OpenWeaponTablesFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellarion::catalogue

BENCHMARK_MAIN();
