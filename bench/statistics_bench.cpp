// Speed of the target statistics and the table of digit sets in process: every target of all
// 715 digit sets, and the counts of each set and of each digit string.
#include <benchmark/benchmark.h>

#include "reference/ReferenceSearch.h"
#include "stats/SetsTable.h"
#include "stats/TargetStatistics.h"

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

void CountTargetsInOrder(benchmark::State& state)
{
    std::vector<zelka::TTargetCount> counts;
    for (auto _ : state) {
        zelka::CountTargetsInOrder(10, 10, counts);
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(CountTargetsInOrder)->Unit(benchmark::kMillisecond);

// The table at 10, from the lanes and (as a yardstick) the plain way; the argument is 1 for
// the ticket rule's 10,000 strings.
// Argument 0: the catalogue's rule; 1: the ticket rule.
zelka::TSearchRule RuleOf(const benchmark::State& state)
{
    return state.range(0) != 0 ? zelka::TSearchRule::InOrder : zelka::TSearchRule::Catalogue;
}

void TabulateSets(benchmark::State& state)
{
    std::vector<zelka::TSetRow> rows;
    for (auto _ : state) {
        zelka::TabulateSets(10, 10, RuleOf(state), rows);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(TabulateSets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ReferenceTabulateSets(benchmark::State& state)
{
    std::vector<zelka::TSetRow> rows;
    for (auto _ : state) {
        zelka::ReferenceTabulateSets(10, 10, RuleOf(state), rows);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(ReferenceTabulateSets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
