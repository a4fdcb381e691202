// Speed of the target statistics in process: every target of all 715 digit sets.
#include <benchmark/benchmark.h>

#include "search/TargetStatistics.h"

namespace {

void CountTargets(benchmark::State& state)
{
    const auto min = static_cast<std::int32_t>(state.range(0));
    const auto max = static_cast<std::int32_t>(state.range(1));
    std::vector<zelka::TTargetCount> counts;
    for (auto _ : state) {
        zelka::CountTargets(min, max, counts);
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(CountTargets)->Args({10, 10})->Args({0, 6561})->Unit(benchmark::kMillisecond);

}  // namespace
