#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

// Our work beside its yardstick, each timed on its own clock in turn in every
// iteration, so that a drift of the machine's speed moves both alike.  The
// counters are both times (microseconds) and their ratio; read the ratio, as
// the machine is shared.
template <class Ours, class Reference>
void runPaired(benchmark::State& state, Ours&& ours, Reference&& reference,
               const std::string& oursName = "ours_us",
               const std::string& referenceName = "reference_us") {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration referenceTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        reference();
        const auto t1 = Clock::now();
        ours();
        oursTime += Clock::now() - t1;
        referenceTime += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[oursName] = std::chrono::duration<double, std::micro>(oursTime).count() / n;
    state.counters[referenceName] =
        std::chrono::duration<double, std::micro>(referenceTime).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(oursTime).count() /
                              std::chrono::duration<double>(referenceTime).count();
}
