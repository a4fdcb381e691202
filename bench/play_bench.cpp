// Speed of play in process: one answer check (reading, exact evaluation, the search and the
// naming of the line), for a set of distinct digits and for 1111, whose 24 matchings of the
// digits to the boxes are the most any check tries; the hints; a puzzle from a seed.
#include <benchmark/benchmark.h>

#include "play/AnswerCheck.h"
#include "play/Hints.h"
#include "play/Puzzles.h"

namespace {

void CheckAnswer1357(benchmark::State& state)
{
    zelka::TAnswerChecker checker;
    for (auto _ : state) {
        const zelka::TCheckResult result = checker.Check({{1, 3, 5, 7}, 10, 10}, "(5+1+7)-3");
        benchmark::DoNotOptimize(result.LineIndex);
    }
}
BENCHMARK(CheckAnswer1357)->Unit(benchmark::kMicrosecond);

void CheckAnswer1111(benchmark::State& state)
{
    zelka::TAnswerChecker checker;
    for (auto _ : state) {
        const zelka::TCheckResult result = checker.Check({{1, 1, 1, 1}, 0, 6561}, "（１＋１）×（１＋１）");
        benchmark::DoNotOptimize(result.LineIndex);
    }
}
BENCHMARK(CheckAnswer1111)->Unit(benchmark::kMicrosecond);

void CheckWrongAnswer(benchmark::State& state)
{
    zelka::TAnswerChecker checker;
    for (auto _ : state) {
        const zelka::TCheckResult result = checker.Check({{1, 3, 5, 7}, 10, 10}, "1+3+5/7");
        benchmark::DoNotOptimize(result.Reason);
    }
}
BENCHMARK(CheckWrongAnswer)->Unit(benchmark::kMicrosecond);

void Hints1158(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zelka::Hints({{1, 1, 5, 8}, 10, 10}).size());
}
BENCHMARK(Hints1158)->Unit(benchmark::kMicrosecond);

void RandomPuzzle(benchmark::State& state)
{
    std::uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(zelka::RandomPuzzle(++seed));
}
BENCHMARK(RandomPuzzle)->Unit(benchmark::kMillisecond);

}  // namespace
