#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Times first and second in every iteration, so that their ratio is taken under the same
// conditions however the machine's load varies, and sets the counter named to the time of
// second over the time of first. prepare runs before both, untimed.
template <typename Prepare, typename First, typename Second>
void sideBySide(benchmark::State& state, const char* counter, Prepare prepare, First first,
                Second second) {
    using Clock = std::chrono::steady_clock;
    Clock::duration firstTime{};
    Clock::duration secondTime{};
    for (auto _ : state) {
        prepare();
        auto t0 = Clock::now();
        first();
        auto t1 = Clock::now();
        second();
        auto t2 = Clock::now();
        firstTime += t1 - t0;
        secondTime += t2 - t1;
    }
    state.counters[counter] =
        static_cast<double>(secondTime.count()) / static_cast<double>(firstTime.count());
    state.counters["second_ms"] =
        benchmark::Counter(std::chrono::duration<double, std::milli>(secondTime).count(),
                           benchmark::Counter::kAvgIterations);
}

template <typename First, typename Second>
void sideBySide(benchmark::State& state, const char* counter, First first, Second second) {
    sideBySide(
        state, counter, [] {}, first, second);
}
