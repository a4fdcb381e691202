// Screens the roots' values for whole numbers in range: a loop without branches that the
// compiler turns into SIMD code (see bench/search_bench.cpp).
#include "lanes/RootScreening.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "lanes/ProcessorFeatures.h"

// Where the compiler can, the loops that it turns into SIMD code are built twice, for every
// x86-64 processor and for those with AVX2, which does them in half the time: each loop is an
// inline function (...Loop) that a plain function and an AVX2 one take in, and the processor
// picks one (ProcessorHasAvx2). ScreenLaneRoots has AVX2 code of its own.
#if ZELKA_SIMD && defined(__x86_64__) && defined(__GNUC__)
#define ZELKA_AVX2_VERSIONS 1
#include <immintrin.h>
#else
#define ZELKA_AVX2_VERSIONS 0
#endif

namespace zelka {

// keys[root] := the key of each root's template, or NotListed, from the roots' values and the
// visit of each root; returns the bitwise or of the listed values. A loop without branches
// that the compiler turns into SIMD code: IntegerValueInRange made for the catalogue's values,
// whose numerators and denominators stay within 6561. A float division then gives a whole
// quotient exactly, and never rounds a fraction to a whole number: a fraction num / den is at
// least 1 / den away from one, while the rounding of a quotient below 6561 / den is at most
// 6561 / den * 2^-24.
namespace {

[[gnu::always_inline]] inline std::uint32_t ScreenRootsLoop(std::span<const TUnreducedFraction> rootValues,
                                                            std::span<const std::uint16_t> visits, std::int32_t min,
                                                            std::int32_t max, std::span<std::uint32_t> keys)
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

#if ZELKA_AVX2_VERSIONS
__attribute__((target("avx2"))) std::uint32_t ScreenRootsAvx2(std::span<const TUnreducedFraction> rootValues,
                                                              std::span<const std::uint16_t> visits, std::int32_t min,
                                                              std::int32_t max, std::span<std::uint32_t> keys)
{
    return ScreenRootsLoop(rootValues, visits, min, max, keys);
}
#endif

}  // namespace

std::uint32_t ScreenRoots(std::span<const TUnreducedFraction> rootValues, std::span<const std::uint16_t> visits,
                          std::int32_t min, std::int32_t max, std::span<std::uint32_t> keys)
{
#if ZELKA_AVX2_VERSIONS
    if (ProcessorHasAvx2())
        return ScreenRootsAvx2(rootValues, visits, min, max, keys);
#endif
    return ScreenRootsLoop(rootValues, visits, min, max, keys);
}

TLaneOffsets SparePlaces(std::int32_t min, std::int32_t max)
{
    TLaneOffsets spares;
    for (std::size_t lane = 0; lane < LaneCount; ++lane)
        spares[lane] = static_cast<std::int16_t>(max - min + 1 + static_cast<std::int32_t>(lane));
    return spares;
}

// ScreenRoots' test lane by lane, a loop the compiler turns into SIMD code as well: the plain
// way, which ScreenLaneRoots' AVX2 code is held to.
void PlainScreenLaneRoots(std::span<const TLaneValue> rootValues, std::int32_t min, std::int32_t max, TSearchRule rule,
                          std::span<TLaneOffsets> offsets)
{
    const TLaneValue* __restrict roots = rootValues.data();
    TLaneOffsets* __restrict offsetsOf = offsets.data();
    const TLaneOffsets spares = SparePlaces(min, max);
    for (std::size_t root = 0; root < rootValues.size(); ++root) {
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            const std::int32_t num = JudgedNumerator(roots[root].Num[lane], roots[root].Den[lane], rule);
            const std::int32_t den = std::abs(std::int32_t{roots[root].Den[lane]});
            const std::int32_t divisor = den + (den == 0);
            const float quotient = static_cast<float>(num) / static_cast<float>(divisor);
            const auto whole = static_cast<std::int32_t>(quotient);
            const bool inRange = (den != 0) & (static_cast<float>(whole) == quotient) & (whole >= min) & (whole <= max);
            offsetsOf[root][lane] = static_cast<std::int16_t>(inRange ? whole - min : std::int32_t{spares[lane]});
        }
    }
}

#if ZELKA_AVX2_VERSIONS

namespace {

// The same test in AVX2 instructions, without a division: a division of eight floats takes
// as long as a dozen other instructions, and was most of the screening's time. The nearest
// whole number to each quotient comes from the reciprocal of the denominator, and the lanes
// where it is the quotient exactly are those where it times the denominator is the numerator,
// a product that 16 bits hold. The two halves of sixteen 16-bit lanes, widened to 32 bits:
__attribute__((target("avx2"))) __m256i LowHalf(__m256i lanes)
{
    return _mm256_cvtepi16_epi32(_mm256_castsi256_si128(lanes));
}

__attribute__((target("avx2"))) __m256i HighHalf(__m256i lanes)
{
    return _mm256_cvtepi16_epi32(_mm256_extracti128_si256(lanes, 1));
}

// Sixteen 32-bit lanes, as two halves, narrowed to 16 bits in their order: the packing works
// within each 128-bit half, and the permutation puts the quarters back in order.
__attribute__((target("avx2"))) __m256i Narrowed(__m256i low, __m256i high)
{
    return _mm256_permute4x64_epi64(_mm256_packs_epi32(low, high), 0b11'01'10'00);
}

// The whole number nearest num / den in eight 32-bit lanes, for |num| up to 6561 and den from
// 1 to 6561. The processor's estimate of 1 / den is within 1.5 * 2^-12 of it; one Newton step,
// r (2 - den r), brings that to about 2^-22, so that a quotient up to 6561 is off by less than
// 0.01: when it is a whole number, that number is the nearest.
__attribute__((target("avx2"))) __m256i NearestQuotient(__m256i num, __m256i den)
{
    const __m256 divisor = _mm256_cvtepi32_ps(den);
    const __m256 estimate = _mm256_rcp_ps(divisor);
    const __m256 reciprocal = _mm256_mul_ps(estimate, _mm256_sub_ps(_mm256_set1_ps(2), _mm256_mul_ps(divisor, estimate)));
    return _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(num), reciprocal));
}

__attribute__((target("avx2"))) void ScreenLaneRootsAvx2(std::span<const TLaneValue> rootValues, std::int32_t min,
                                                         std::int32_t max, TSearchRule rule,
                                                         std::span<TLaneOffsets> offsets)
{
    const __m256i one = _mm256_set1_epi16(1), least = _mm256_set1_epi16(static_cast<std::int16_t>(min)),
                  most = _mm256_set1_epi16(static_cast<std::int16_t>(max));
    const TLaneOffsets sparePlaces = SparePlaces(min, max);
    const __m256i spares = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sparePlaces.data()));
    for (std::size_t root = 0; root < rootValues.size(); ++root) {
        const __m256i num = _mm256_load_si256(reinterpret_cast<const __m256i*>(rootValues[root].Num.data()));
        const __m256i den = _mm256_load_si256(reinterpret_cast<const __m256i*>(rootValues[root].Den.data()));
        // The value itself moves the denominator's sign to the numerator (a zero denominator
        // gives zero); a zero denominator is taken as 1 and its lane dropped below.
        const __m256i numerator = TakesValueItself(rule) ? _mm256_sign_epi16(num, den) : _mm256_abs_epi16(num);
        const __m256i denominator = _mm256_max_epi16(_mm256_abs_epi16(den), one);
        const __m256i whole = Narrowed(NearestQuotient(LowHalf(numerator), LowHalf(denominator)),
                                       NearestQuotient(HighHalf(numerator), HighHalf(denominator)));
        // whole * denominator is within denominator / 2 of the numerator: below 2^15.
        const __m256i exact = _mm256_cmpeq_epi16(_mm256_mullo_epi16(whole, denominator), numerator);
        const __m256i outside = _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi16(least, whole), _mm256_cmpgt_epi16(whole, most)),
                                                _mm256_cmpeq_epi16(den, _mm256_setzero_si256()));
        const __m256i listed = _mm256_andnot_si256(outside, exact);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(offsets[root].data()),
                            _mm256_blendv_epi8(spares, _mm256_sub_epi16(whole, least), listed));
    }
}

}  // namespace

#endif

void ScreenLaneRoots(std::span<const TLaneValue> rootValues, std::int32_t min, std::int32_t max, TSearchRule rule,
                     std::span<TLaneOffsets> offsets)
{
#if ZELKA_AVX2_VERSIONS
    if (ProcessorHasAvx2())
        return ScreenLaneRootsAvx2(rootValues, min, max, rule, offsets);
#endif
    PlainScreenLaneRoots(rootValues, min, max, rule, offsets);
}

// Products stay below 6561 * 6561, well inside 32 bits. (One value, the usual table at a
// target, has an exact test of its own that computes the roots as it goes: MarkRootsOfValue.)
namespace {

[[gnu::always_inline]] inline void MarkLaneRootsInRangeLoop(std::span<const TLaneValue> rootValues, std::int32_t min,
                                                            std::int32_t max, TSearchRule rule,
                                                            std::span<TLaneFlagArray> inRange,
                                                            std::span<std::uint8_t> anyInRange)
{
    const TLaneValue* __restrict roots = rootValues.data();
    TLaneFlagArray* __restrict flagsOf = inRange.data();
    std::uint8_t* __restrict anyOf = anyInRange.data();
    for (std::size_t root = 0; root < rootValues.size(); ++root)
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            const std::int32_t num = JudgedNumerator(roots[root].Num[lane], roots[root].Den[lane], rule);
            const std::int32_t den = std::abs(std::int32_t{roots[root].Den[lane]});
            flagsOf[root][lane] = static_cast<std::int16_t>((den != 0) & (num >= min * den) & (num <= max * den));
        }
    // Each root's sixteen flags read as four words: any flag set makes them nonzero. A loop of
    // its own, as the loop above is made SIMD code only alone.
    for (std::size_t root = 0; root < rootValues.size(); ++root) {
        std::array<std::uint64_t, 4> words;
        std::memcpy(words.data(), flagsOf[root].data(), sizeof words);
        anyOf[root] = (words[0] | words[1] | words[2] | words[3]) != 0;
    }
}

#if ZELKA_AVX2_VERSIONS
__attribute__((target("avx2"))) void MarkLaneRootsInRangeAvx2(std::span<const TLaneValue> rootValues,
                                                              std::int32_t min, std::int32_t max, TSearchRule rule,
                                                              std::span<TLaneFlagArray> inRange,
                                                              std::span<std::uint8_t> anyInRange)
{
    MarkLaneRootsInRangeLoop(rootValues, min, max, rule, inRange, anyInRange);
}
#endif

}  // namespace

void MarkLaneRootsInRange(std::span<const TLaneValue> rootValues, std::int32_t min, std::int32_t max, TSearchRule rule,
                          std::span<TLaneFlagArray> inRange, std::span<std::uint8_t> anyInRange)
{
#if ZELKA_AVX2_VERSIONS
    if (ProcessorHasAvx2())
        return MarkLaneRootsInRangeAvx2(rootValues, min, max, rule, inRange, anyInRange);
#endif
    MarkLaneRootsInRangeLoop(rootValues, min, max, rule, inRange, anyInRange);
}

}  // namespace zelka
