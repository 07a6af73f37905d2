// Building the weapons screen's 13 tables (1,294 rows) against its floor, in one run:
//   build/release/bench/quellarion_catalogue_bench
// The x_floor counter is the figure; target 1.5 at most.

#include "against_floor.h"
#include "catalogue/layouts.h"
#include "catalogue/registry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string_view>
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

// The floor of one table: its rows' cell views, held as one block per row of the layout's cell
// count. Filling makes the same row vectors as the build and copies each row's cells as one
// block of a count known beforehand, as the build copies its literal rows: only what a build
// cannot avoid, allocating the vectors and writing the views. A copy whose count is known only
// when it runs (from one row vector into another) takes about twice the instructions per row,
// enough to put a floor above the build it bounds.
template <typename Layout>
class RowBlocks {
public:
    explicit RowBlocks(const TableEntry& entry) {
        rows_.reserve(entry.rows);
        for (const ItemRow& row : entry.build()) {
            std::copy(row.begin(), row.end(), rows_.emplace_back().begin());
        }
    }

    void fill() const {
        ItemTable table;
        table.reserve(rows_.size());
        for (const auto& row : rows_) {
            table.emplace_back(row.begin(), row.end());
        }
        benchmark::DoNotOptimize(table.data());
    }

private:
    std::vector<std::array<std::string_view, Layout::cells>> rows_;
};

void OpenWeaponTables(benchmark::State& state) {
    const auto tables = weaponTables();
    // The twelve weapon tables, then the fusions: the registry's order.
    std::vector<RowBlocks<WeaponRow>> weapons;
    std::vector<RowBlocks<FusionRow>> fusions;
    for (const TableEntry* entry : tables) {
        if (entry->layout == FusionRow::layoutName) {
            fusions.emplace_back(*entry);
        } else {
            weapons.emplace_back(*entry);
        }
    }
    std::size_t rows = 0;
    bench::timeAgainstFloor(
        state,
        [&] {
            rows = 0;
            for (const TableEntry* entry : tables) {
                const ItemTable table = entry->build();
                rows += table.size();
                benchmark::DoNotOptimize(table.data());
            }
        },
        [&] {
            for (const RowBlocks<WeaponRow>& table : weapons) {
                table.fill();
            }
            for (const RowBlocks<FusionRow>& table : fusions) {
                table.fill();
            }
        });
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(OpenWeaponTables)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellarion::catalogue

BENCHMARK_MAIN();
