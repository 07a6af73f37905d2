#pragma once

// Times a figure's work against its floor in one benchmark: the two run alternately, one of
// each per iteration, so that a machine busy with other work slows both alike and the ratio
// holds where the times move. Register the benchmark with UseManualTime(): its time is then
// the work's alone, and its counters give the floor's time (floor_us) and the work's time as
// a multiple of the floor's (x_floor).

#include <benchmark/benchmark.h>

#include <functional>

namespace quellarion::bench {

// Mean seconds per run.
struct WorkAndFloor {
    double work = 0.0;
    double floor = 0.0;
};

// `before`, when given, runs ahead of each work untimed (to undo what the work did, say).
WorkAndFloor timeAgainstFloor(benchmark::State& state, const std::function<void()>& work,
                              const std::function<void()>& floor, const std::function<void()>& before = {});

}  // namespace quellarion::bench
