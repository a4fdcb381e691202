// Screens the roots' values for whole numbers in range: a loop without branches that the
// compiler turns into SIMD code (see bench/search_bench.cpp).
#include "search/RootScreening.h"

#include <cstdlib>
#include <cstring>

namespace zelka {

// Where the compiler can, ScreenRoots is built twice, for every x86-64 processor and for those
// with AVX2, which does its loop in half the time; the processor picks one as the program loads.
#if ZELKA_SIMD && defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ZELKA_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define ZELKA_ALSO_FOR_AVX2
#endif

// keys[root] := the key of each root's template, or NotListed, from the roots' values and the
// visit of each root; returns the bitwise or of the listed values. A loop without branches
// that the compiler turns into SIMD code: IntegerValueInRange made for the catalogue's values,
// whose numerators and denominators stay within 6561. A float division then gives a whole
// quotient exactly, and never rounds a fraction to a whole number: a fraction num / den is at
// least 1 / den away from one, while the rounding of a quotient below 6561 / den is at most
// 6561 / den * 2^-24.
ZELKA_ALSO_FOR_AVX2 std::uint32_t ScreenRoots(std::span<const TUnreducedFraction> rootValues, std::span<const std::uint16_t> visits,
                                              std::int32_t min, std::int32_t max, std::span<std::uint32_t> keys)
{
    // Pointers, not spans: the compiler then sees that the loop writes nothing it reads.
    const TUnreducedFraction* __restrict values = rootValues.data();
    const std::uint16_t* __restrict visitOf = visits.data();
    std::uint32_t* __restrict keyOf = keys.data();
    std::uint32_t valueBits = 0;
    for (std::size_t root = 0; root < rootValues.size(); ++root) {
        const std::int32_t num = std::abs(values[root].Num), den = std::abs(values[root].Den);
        const std::int32_t divisor = den + (den == 0);
        const float quotient = static_cast<float>(num) / static_cast<float>(divisor);
        const auto whole = static_cast<std::int32_t>(quotient);
        const bool listed = (den != 0) & (static_cast<float>(whole) == quotient) & (whole >= min) & (whole <= max);
        const std::uint32_t key = static_cast<std::uint32_t>(whole) << KeyVisitBits | visitOf[root];
        keyOf[root] = listed ? key : NotListed;
        valueBits |= static_cast<std::uint32_t>(whole) & (0u - static_cast<std::uint32_t>(listed));  // no branch
    }
    return valueBits;
}

// ScreenRoots' test lane by lane, a loop the compiler turns into SIMD code as well.
ZELKA_ALSO_FOR_AVX2 void ScreenLaneRoots(std::span<const TLaneValue> rootValues, std::int32_t min, std::int32_t max,
                                         bool valueItself, std::span<TLaneOffsets> offsets)
{
    const TLaneValue* __restrict roots = rootValues.data();
    TLaneOffsets* __restrict offsetsOf = offsets.data();
    const std::int32_t spare = max - min + 1;
    for (std::size_t root = 0; root < rootValues.size(); ++root) {
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            // The value itself is num / den with the denominator's sign moved to the numerator.
            const std::int32_t signedNum = roots[root].Den[lane] < 0 ? -std::int32_t{roots[root].Num[lane]}
                                                                      : std::int32_t{roots[root].Num[lane]};
            const std::int32_t num = valueItself ? signedNum : std::abs(signedNum);
            const std::int32_t den = std::abs(std::int32_t{roots[root].Den[lane]});
            const std::int32_t divisor = den + (den == 0);
            const float quotient = static_cast<float>(num) / static_cast<float>(divisor);
            const auto whole = static_cast<std::int32_t>(quotient);
            const bool inRange = (den != 0) & (static_cast<float>(whole) == quotient) & (whole >= min) & (whole <= max);
            offsetsOf[root][lane] = static_cast<std::int16_t>(inRange ? whole - min : spare);
        }
    }
}

// Products stay below 6561 * 6561, well inside 32 bits. For one value, the usual table at a
// target, the test is num = value * den in 16-bit lanes that wrap, twice as many to an
// instruction: a value that equals passes, and the few that equal only modulo 2^16 are for the
// caller's exact test to drop.
ZELKA_ALSO_FOR_AVX2 void MarkLaneRootsInRange(std::span<const TLaneValue> rootValues, std::int32_t min,
                                              std::int32_t max, bool valueItself, std::span<TLaneFlags> inRange,
                                              std::span<std::uint8_t> anyInRange)
{
    const TLaneValue* __restrict roots = rootValues.data();
    TLaneFlags* __restrict flagsOf = inRange.data();
    std::uint8_t* __restrict anyOf = anyInRange.data();
    if (min == max) {
        const auto value = static_cast<std::uint16_t>(min);
        for (std::size_t root = 0; root < rootValues.size(); ++root)
            for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                const auto num = static_cast<std::uint16_t>(roots[root].Num[lane]);
                const auto den = static_cast<std::uint16_t>(roots[root].Den[lane]);
                // The value itself is value when num = value * den, and its absolute value when
                // num = -value * den as well.
                const auto target = static_cast<std::uint16_t>(den * value);
                const bool equal = num == target || (!valueItself && num == static_cast<std::uint16_t>(0u - target));
                flagsOf[root][lane] = static_cast<std::int16_t>(equal & (den != 0));
            }
    } else {
        for (std::size_t root = 0; root < rootValues.size(); ++root)
            for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                // The value itself is num / den with the denominator's sign moved to the numerator.
                const std::int32_t signedNum = roots[root].Den[lane] < 0 ? -std::int32_t{roots[root].Num[lane]}
                                                                          : std::int32_t{roots[root].Num[lane]};
                const std::int32_t num = valueItself ? signedNum : std::abs(signedNum);
                const std::int32_t den = std::abs(std::int32_t{roots[root].Den[lane]});
                flagsOf[root][lane] = static_cast<std::int16_t>((den != 0) & (num >= min * den) & (num <= max * den));
            }
    }
    // Each root's sixteen flags read as four words: any flag set makes them nonzero. A loop of
    // its own, as the loop above is made SIMD code only alone.
    for (std::size_t root = 0; root < rootValues.size(); ++root) {
        std::array<std::uint64_t, 4> words;
        std::memcpy(words.data(), flagsOf[root].data(), sizeof words);
        anyOf[root] = (words[0] | words[1] | words[2] | words[3]) != 0;
    }
}

}  // namespace zelka
