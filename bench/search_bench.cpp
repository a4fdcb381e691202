// Speed of the one-set search and the survey, in process.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "catalogue/ProgramCatalogues.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "lanes/LaneEvaluation.h"
#include "reference/ReferenceSearch.h"
#include "search/ZelkaSearch.h"

namespace {

// Counts the survey lines without keeping them, so only the search is measured.
class TCountingLines final : public zelka::TOutputLines {
public:
    void Clear() override { Count = 0; }
    void Append(std::string_view line) override { Count += !line.empty(); }
    std::size_t Count = 0;
};

// The range the benchmark's arguments give.
void SetRange(zelka::TZelkaSearch& search, const benchmark::State& state)
{
    search.FMin = static_cast<std::int32_t>(state.range(0));
    search.FMax = static_cast<std::int32_t>(state.range(1));
}

void SearchAllSets(benchmark::State& state)
{
    zelka::TZelkaSearch search;
    SetRange(search, state);
    TCountingLines lines;
    for (auto _ : state) {
        search.SearchAllSets(lines);
        benchmark::DoNotOptimize(lines.Count);
    }
}
BENCHMARK(SearchAllSets)->Args({10, 10})->Args({0, 6561})->Unit(benchmark::kMillisecond);

void SearchOneSet1357(benchmark::State& state)
{
    zelka::TZelkaSearch search;
    SetRange(search, state);
    for (auto _ : state) {
        search.SearchOneSet(1, 3, 5, 7);
        benchmark::DoNotOptimize(search.FResults.Count());
    }
}
BENCHMARK(SearchOneSet1357)->Args({10, 10})->Args({0, 6561})->Unit(benchmark::kMicrosecond);

// The yardsticks: the plain search and survey that the fast ones must equal.
void ReferenceSearchOneSet1357(benchmark::State& state)
{
    zelka::TZelkaSearch search;
    SetRange(search, state);
    for (auto _ : state) {
        zelka::ReferenceSearchOneSet(search, {1, 3, 5, 7});
        benchmark::DoNotOptimize(search.FResults.Count());
    }
}
BENCHMARK(ReferenceSearchOneSet1357)->Args({10, 10})->Args({0, 6561})->Unit(benchmark::kMicrosecond);

void ReferenceSearchAllSets(benchmark::State& state)
{
    zelka::TZelkaSearch search;
    SetRange(search, state);
    TCountingLines lines;
    for (auto _ : state) {
        zelka::ReferenceSearchAllSets(search, lines);
        benchmark::DoNotOptimize(lines.Count);
    }
}
BENCHMARK(ReferenceSearchAllSets)->Args({10, 10})->Unit(benchmark::kMillisecond);

// The catalogue's evaluation alone, for one digit set.
void EvaluateCatalogue(benchmark::State& state)
{
    const zelka::TSharedNodeCatalogue& catalogue = zelka::TemplatesCatalogue();
    zelka::TSharedNodeCatalogue::TNodeValues values;
    for (auto _ : state) {
        catalogue.Evaluate({1, 3, 5, 7}, values);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(EvaluateCatalogue)->Unit(benchmark::kMicrosecond);

// The catalogue's evaluation for LaneCount digit sets at once, by each kernel this
// processor has (0 portable, 1 SSE2, 2 AVX2).
void EvaluateLanes(benchmark::State& state)
{
    const auto kernel = static_cast<zelka::TLaneKernel>(state.range(0));
    const auto kernels = zelka::AvailableLaneKernels();
    if (std::find(kernels.begin(), kernels.end(), kernel) == kernels.end()) {
        state.SkipWithError("this processor lacks the kernel");
        return;
    }
    zelka::TLaneDigitSets sets;
    for (std::size_t lane = 0; lane < zelka::LaneCount; ++lane)
        sets[lane] = {1, 3, static_cast<std::uint8_t>(lane % 10), 7};
    zelka::TLaneValues values;
    for (auto _ : state) {
        zelka::EvaluateLanes(kernel, zelka::TemplatesCatalogue(), sets, values);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(EvaluateLanes)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
