/*
 * Times a work and its floor back to back in each iteration and reports their means and ratio.
 * Three clock readings bound the two, the middle one ending the work and starting the floor.
 */
#include "against_floor.h"

#include <chrono>

namespace quellarion::bench {

WorkAndFloor timeAgainstFloor(benchmark::State& state, const std::function<void()>& work,
                              const std::function<void()>& floor, const std::function<void()>& before) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Seconds worked{0};
    Seconds floored{0};
    for (auto _ : state) {
        // An empty function tests false, so callers may leave it out.
        if (before) {
            before();
        }
        const Clock::time_point start = Clock::now();
        work();
        const Clock::time_point workDone = Clock::now();
        floor();
        const Clock::time_point floorDone = Clock::now();
        state.SetIterationTime(Seconds(workDone - start).count());
        worked += workDone - start;
        floored += floorDone - workDone;
    }
    const double runs = static_cast<double>(state.iterations());
    const WorkAndFloor mean{worked.count() / runs, floored.count() / runs};
    state.counters["floor_us"] = mean.floor * 1e6;
    // A work of 3 us over a floor of 2 us gives 1.5.
    state.counters["x_floor"] = mean.work / mean.floor;
    return mean;
}

}  // namespace quellarion::bench
