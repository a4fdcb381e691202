// Counts, for each target, the digit sets and digit strings that make it under the catalogue's
// rule, from each set's whole values (SetWholeValues.cpp), with no evaluation of a template;
// a set's number of strings; and either rule's counts gathered into a vector. The ticket
// rule's counts are InOrderTargetStatistics.cpp's, the tallies both share TargetTallies.h's.
//
// The index spaces here, and what each index counts:
//   - targets: the whole numbers min to max; a set counts once for each it makes;
//   - words and bits: bit k % 64 of word k / 64 of TWholeValues is the number k; a set's
//     numbers lie in the words MakeSetWholeValues returns, and firstWord and lastWord are
//     the words of min and max;
//   - tallies: by target - 64 × firstWord, from the start of min's word, so that bit b of word
//     w is tally 64 × (w - firstWord) + b; the first % 64 below min are left out at the end;
//   - dense counts: the targets below 64 × DenseWords, eight to a vector, target k at
//     denseSets[k / 8][k % 8], bit k % 8 of byte k / 8 of the words (CountsOfByte);
//   - sets: the 715 of AllDigitSets; a set's strings, StringCountOfSet of its digits.
#include "stats/TargetStatistics.h"

#include <algorithm>
#include <array>
#include <bit>

#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "stats/SetWholeValues.h"
#include "stats/TargetTallies.h"

namespace zelka {

std::int32_t StringCountOfSet(const TDigitSet& digits)
{
    std::array<std::int32_t, 10> multiplicity{};
    for (const std::uint8_t digit : digits)
        ++multiplicity.at(digit);
    std::int32_t count = 24;  // 4!
    for (const std::int32_t m : multiplicity)
        for (std::int32_t factor = 2; factor <= m; ++factor)
            count /= factor;
    return count;
}

namespace {

// The first words of TWholeValues, which most sets fill in part, counted eight targets at a
// time in one SIMD register (a vector of GCC's and Clang's, SSE2 or WebAssembly's SIMD): the
// bits of each byte as eight counts of 0 or 1.
constexpr std::size_t DenseWords = 4;
using TEightCounts = std::uint16_t __attribute__((vector_size(16)));
constexpr std::array<TEightCounts, 256> CountsOfByte = [] {
    std::array<TEightCounts, 256> counts{};
    for (std::uint16_t bits = 0; bits < 256; ++bits)
        counts[bits] = TEightCounts{static_cast<std::uint16_t>(bits & 1), static_cast<std::uint16_t>(bits >> 1 & 1),
                                    static_cast<std::uint16_t>(bits >> 2 & 1), static_cast<std::uint16_t>(bits >> 3 & 1),
                                    static_cast<std::uint16_t>(bits >> 4 & 1), static_cast<std::uint16_t>(bits >> 5 & 1),
                                    static_cast<std::uint16_t>(bits >> 6 & 1), static_cast<std::uint16_t>(bits >> 7 & 1)};
    return counts;
}();

}  // namespace

void CountTargets(std::int32_t min, std::int32_t max, const TTargetCountsSink& onCounts)
{
    // The tallies start at a whole word of TWholeValues, for the bytes below.
    const auto first = static_cast<std::size_t>(std::max(min, 0)), last = static_cast<std::size_t>(std::max(max, 0));
    const std::size_t firstWord = first / 64, lastWord = last / 64;
    std::vector<TTally> tallies;
    if (!StartTallies(min, max, tallies, first % 64))
        return;
    // Each set's whole numbers, as bits (SetWholeValues.cpp): a set counts once for each
    // number it makes, however many of its expressions make it. Nine in ten of the numbers
    // lie in the first four words (below 256), which most sets fill in part: they are counted
    // eight targets at a time, a byte of bits at once, without a branch. In the others a set
    // makes a few numbers here and there: they are counted bit by bit, and the words without
    // any are passed over four at a time.
    TWholeValues values;
    // The first words' tallies apart, the sets' and the strings' eight at a time.
    std::array<TEightCounts, 8 * DenseWords> denseSets{}, denseStrings{};
    for (const TDigitSet& digits : AllDigitSets) {
        const std::size_t words = MakeSetWholeValues(digits, values);
        if (firstWord >= words)
            continue;  // the set makes no number so large
        const std::size_t setLastWord = std::min(lastWord, words - 1);
        values[firstWord] &= ~std::uint64_t{0} << (first % 64);
        if (setLastWord == lastWord)
            values[lastWord] &= ~std::uint64_t{0} >> (63 - last % 64);
        const auto strings = static_cast<std::uint16_t>(StringCountOfSet(digits));
        const TEightCounts stringsOfEach{strings, strings, strings, strings, strings, strings, strings, strings};
        std::size_t w = firstWord;
        for (; w < std::min(setLastWord + 1, DenseWords); ++w)
            for (std::size_t byte = 0; byte < 8; ++byte) {
                const TEightCounts& counts = CountsOfByte[(values[w] >> (8 * byte)) & 0xFF];
                denseSets[8 * w + byte] += counts;
                denseStrings[8 * w + byte] += counts * stringsOfEach;
            }
        for (std::size_t four = w / 4 * 4; four <= setLastWord; four += 4) {
            if ((values[four] | values[four + 1] | values[four + 2] | values[four + 3]) == 0)
                continue;  // the words past the set's may hold anything: the loop below stops at its last
            for (std::size_t word = std::max(four, w); word < four + 4 && word <= setLastWord; ++word)
                for (std::uint64_t bits = values[word]; bits != 0; bits &= bits - 1) {
                    TTally& tally = tallies[64 * (word - firstWord) + static_cast<std::size_t>(std::countr_zero(bits))];
                    ++tally.Sets;
                    tally.Strings = static_cast<std::uint16_t>(tally.Strings + strings);
                }
        }
    }
    for (std::size_t target = 64 * firstWord; target <= std::min(last, 64 * DenseWords - 1); ++target)
        tallies[target - 64 * firstWord] = {denseSets[target / 8][target % 8], denseStrings[target / 8][target % 8]};
    HandOverTallies(min, std::span(tallies).subspan(first % 64), onCounts);
}

namespace {

// A sink that appends the counts handed to it to made.
TTargetCountsSink Gathering(std::vector<TTargetCount>& made)
{
    return [&made](std::span<const TTargetCount> some) { made.insert(made.end(), some.begin(), some.end()); };
}

}  // namespace

void CountTargets(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts)
{
    std::vector<TTargetCount> made;  // counts is left as it was on an error
    CountTargets(min, max, Gathering(made));
    counts = std::move(made);
}

void CountTargetsInOrder(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts)
{
    std::vector<TTargetCount> made;
    CountTargetsInOrder(min, max, Gathering(made));
    counts = std::move(made);
}

}  // namespace zelka
