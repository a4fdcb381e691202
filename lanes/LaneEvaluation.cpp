// Sixteen digit sets evaluated at once: a portable kernel, and SSE2 and AVX2 kernels that
// compute the same lanes bit for bit.
//
// Three jobs, each done by each kernel over one run of nodes of one operator (ForEachRun):
//
//   job (the function that asks for it)     portable               SSE2               AVX2
//   the nodes' values                       EvaluateRunPortable    EvaluateRunSse2    EvaluateRunAvx2
//     (EvaluateLanes, EvaluateLaneNodes)
//   the survey's marks of two values        MarkVisitRunPortable   MarkVisitRunSse2   MarkVisitRunAvx2
//     (MarkVisitChunk)
//   the table's marks of one value          MarkValueRunPortable   MarkValueRunSse2   MarkValueRunAvx2
//     (MarkRootsOfValue)
//
// Each kernel's three sit together, after its own step (CombinePortable, CombineSse2,
// CombineAvx2: CombineUnreduced on its lanes); the functions at the end pick the kernel.
//
// Why a mark can be wrong. Every node's numerator and denominator is exact in 16 bits (none
// exceeds 6561 in absolute value), but value × den need not be. MarkVisitChunk takes it
// modulo 2^16, as the lanes do, and marks a lane where den ≠ 0 and num ≡ ±value × den
// (mod 2^16): every lane where the template has absolute value value is marked. A mark is
// exact where |num| + |value × den| < 2^16, as the two sides then differ by less than 2^16;
// that is every lane for |value| ≤ 8 (6561 + 8 × 6561 < 2^16). Elsewhere a set bit needs the
// exact test, LaneValueIs: 65546 × 1 is 10 modulo 2^16. nextMasks are the same for value + 1.
// MarkRootsOfValue takes value × |den| in 32 bits, as a low and a high half (0 ≤ value ≤
// BoundMax, 16 bits), and marks a lane where the low half is the judged numerator and the
// high half is that numerator's sign extended: exact, a negative numerator n included, whose
// low half alone would equal that of value × |den| = 2^16 + n (-1/15 at 4369 for 0135).
#include "lanes/LaneEvaluation.h"

#include <algorithm>
#include <type_traits>

#include "catalogue/Limits.h"
#include "lanes/ProcessorFeatures.h"

// Emscripten's SSE2 header, with -msimd128 -msse2, turns each instruction into WebAssembly
// SIMD.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// AVX2 is built in on x86-64 with GCC or Clang, for processors found to have it at run time.
#if defined(__x86_64__) && defined(__GNUC__)
#define ZELKA_HAS_AVX2 1
#include <immintrin.h>
#else
#define ZELKA_HAS_AVX2 0
#endif

namespace zelka {

namespace {

template <char Op>
using TOperator = std::integral_constant<char, Op>;

// Calls step(TOperator<Op>{}, begin, end) for each run of nodes that share one operator, Op,
// in segments: each kernel's loops then hold one formula alone.
template <typename TStep>
void ForEachRun(std::span<const TCatalogueSegment> segments, TStep step)
{
    for (const TCatalogueSegment& segment : segments) {
        if (segment.Begin == segment.End)
            continue;
        switch (segment.Operator) {
        case '+': step(TOperator<'+'>{}, segment.Begin, segment.End); break;
        case '-': step(TOperator<'-'>{}, segment.Begin, segment.End); break;
        case '*': step(TOperator<'*'>{}, segment.Begin, segment.End); break;
        default: step(TOperator<'/'>{}, segment.Begin, segment.End); break;
        }
    }
}

// The portable kernel: plain C++, a lane at a time.

// Arithmetic modulo 2^16 on lanes, without signed overflow.
std::uint32_t Bits(std::int16_t x)
{
    return static_cast<std::uint16_t>(x);
}

std::int16_t Lane(std::uint32_t bits)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
}

// The unreduced step lane by lane, in 32 bits that wrap, kept to 16.
template <char Op>
void CombinePortable(const TLaneValue& l, const TLaneValue& r, TLaneValue& out)
{
    for (std::size_t lane = 0; lane < LaneCount; ++lane) {
        std::uint32_t num, den;
        CombineUnreduced<Op>(Bits(l.Num[lane]), Bits(l.Den[lane]), Bits(r.Num[lane]), Bits(r.Den[lane]), num, den);
        out.Num[lane] = Lane(num);
        out.Den[lane] = Lane(den);
    }
}

// Each kernel's run: nodes begin to end - 1 from operands in v, node k written at out[k - begin].
template <char Op>
void EvaluateRunPortable(const TCatalogueNode* nodes, const TLaneValue* v, std::size_t begin, std::size_t end,
                         TLaneValue* out)
{
    for (std::size_t node = begin; node < end; ++node) {
        TLaneValue x;
        CombinePortable<Op>(v[nodes[node].Left], v[nodes[node].Right], x);
        out[node - begin] = x;
    }
}

// The roots from begin to end, each computed and tested; see MarkVisitChunk.
template <char Op>
void MarkVisitRunPortable(const TSharedNodeCatalogue& catalogue, const TLaneValue* v, std::size_t begin,
                          std::size_t end, std::int32_t value, TLaneByteMask* masks, TLaneByteMask* nextMasks)
{
    const TCatalogueNode* nodes = catalogue.NodeList().data();
    const std::uint32_t times = static_cast<std::uint16_t>(value);
    for (std::size_t node = begin; node < end; ++node) {
        TLaneValue x;
        CombinePortable<Op>(v[nodes[node].Left], v[nodes[node].Right], x);
        TLaneByteMask mask = 0, nextMask = 0;
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            const std::int16_t target = Lane(Bits(x.Den[lane]) * times);
            const std::int16_t nextTarget = Lane(Bits(target) + Bits(x.Den[lane]));
            const bool equal = x.Num[lane] == target || x.Num[lane] == Lane(0u - Bits(target));
            const bool nextEqual = x.Num[lane] == nextTarget || x.Num[lane] == Lane(0u - Bits(nextTarget));
            if (equal && x.Den[lane] != 0)
                mask |= LaneByteMaskOf(lane);
            if (nextEqual && x.Den[lane] != 0)
                nextMask |= LaneByteMaskOf(lane);
        }
        const std::size_t visit = catalogue.VisitOfRoot(node - catalogue.FirstRoot());
        masks[visit] = mask;
        nextMasks[visit] = nextMask;
    }
}

// The roots from begin to end, each computed and tested; see MarkRootsOfValue. Node k's mask
// is written at masks[k - begin].
template <char Op>
void MarkValueRunPortable(const TCatalogueNode* nodes, const TLaneValue* v, std::size_t begin, std::size_t end,
                          std::int32_t value, TSearchRule rule, TLaneBitMask* masks)
{
    for (std::size_t node = begin; node < end; ++node) {
        TLaneValue x;
        CombinePortable<Op>(v[nodes[node].Left], v[nodes[node].Right], x);
        TLaneBitMask mask = 0;
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            const std::int32_t num = x.Num[lane], den = x.Den[lane];
            const std::int32_t numerator = JudgedNumerator(num, den, rule);
            if (den != 0 && numerator == value * std::abs(den))
                mask = static_cast<TLaneBitMask>(mask | 1u << lane);
        }
        masks[node - begin] = mask;
    }
}

// The SSE2 kernel: eight lanes an instruction, each job in two halves.
#if defined(__SSE2__)

// The compiler's vectors of unsigned 16-bit lanes, whose arithmetic wraps lane by lane
// (a multiplication keeps the low 16 bits, as _mm_mullo_epi16 does).
using TLanes8 = std::uint16_t __attribute__((vector_size(16)));

// The unreduced step, eight lanes an instruction.
template <char Op>
void CombineSse2(__m128i ln, __m128i ld, __m128i rn, __m128i rd, __m128i& num, __m128i& den)
{
    TLanes8 n, d;
    CombineUnreduced<Op>((TLanes8)ln, (TLanes8)ld, (TLanes8)rn, (TLanes8)rd, n, d);
    num = (__m128i)n;
    den = (__m128i)d;
}

// Lanes first to first + 7.
__m128i Load(const std::array<std::int16_t, LaneCount>& lanes, std::size_t first)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(lanes.data() + first));
}

void Store(std::array<std::int16_t, LaneCount>& lanes, std::size_t first, __m128i x)
{
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes.data() + first), x);
}

template <char Op>
void EvaluateRunSse2(const TCatalogueNode* nodes, const TLaneValue* v, std::size_t begin, std::size_t end,
                     TLaneValue* out)
{
    for (std::size_t node = begin; node < end; ++node) {
        const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
        for (std::size_t first = 0; first < LaneCount; first += 8) {
            __m128i num, den;
            CombineSse2<Op>(Load(l.Num, first), Load(l.Den, first), Load(r.Num, first), Load(r.Den, first), num, den);
            Store(out[node - begin].Num, first, num);
            Store(out[node - begin].Den, first, den);
        }
    }
}

template <char Op>
void MarkVisitRunSse2(const TSharedNodeCatalogue& catalogue, const TLaneValue* v, std::size_t begin, std::size_t end,
                      std::int32_t value, TLaneByteMask* masks, TLaneByteMask* nextMasks)
{
    const TCatalogueNode* nodes = catalogue.NodeList().data();
    const std::uint16_t* visitOfRoot = catalogue.VisitsInRootOrder().data() - catalogue.FirstRoot();
    const __m128i times = _mm_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t node = begin; node < end; ++node) {
        const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
        TLaneByteMask mask = 0, nextMask = 0;
        for (std::size_t first = 0; first < LaneCount; first += 8) {
            __m128i num, den;
            CombineSse2<Op>(Load(l.Num, first), Load(l.Den, first), Load(r.Num, first), Load(r.Den, first), num, den);
            const __m128i undefined = _mm_cmpeq_epi16(den, zero);
            const __m128i target = _mm_mullo_epi16(den, times);
            const __m128i nextTarget = _mm_add_epi16(target, den);
            const __m128i equal = _mm_or_si128(_mm_cmpeq_epi16(num, target), _mm_cmpeq_epi16(num, _mm_sub_epi16(zero, target)));
            const __m128i nextEqual =
                _mm_or_si128(_mm_cmpeq_epi16(num, nextTarget), _mm_cmpeq_epi16(num, _mm_sub_epi16(zero, nextTarget)));
            // Each lane's all-ones or zero gives its two bytes' top bits.
            mask |= static_cast<TLaneByteMask>(_mm_movemask_epi8(_mm_andnot_si128(undefined, equal))) << (2 * first);
            nextMask |= static_cast<TLaneByteMask>(_mm_movemask_epi8(_mm_andnot_si128(undefined, nextEqual))) << (2 * first);
        }
        masks[visitOfRoot[node]] = mask;
        nextMasks[visitOfRoot[node]] = nextMask;
    }
}

template <char Op>
void MarkValueRunSse2(const TCatalogueNode* nodes, const TLaneValue* v, std::size_t begin, std::size_t end,
                      std::int32_t value, TSearchRule rule, TLaneBitMask* masks)
{
    const __m128i times = _mm_set1_epi16(static_cast<std::int16_t>(value));
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t node = begin; node < end; ++node) {
        const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
        __m128i passed[2];  // a plain array: std::array would drop the vector type's alignment attribute
        for (std::size_t half = 0; half < 2; ++half) {
            __m128i num, den;
            const std::size_t first = 8 * half;
            CombineSse2<Op>(Load(l.Num, first), Load(l.Den, first), Load(r.Num, first), Load(r.Den, first), num, den);
            // x with the sign of s moved onto it, or x's absolute value: (x ^ m) - m for the
            // mask m of all ones where s is negative.
            const auto signedBy = [](__m128i x, __m128i s) {
                const __m128i negative = _mm_srai_epi16(s, 15);
                return _mm_sub_epi16(_mm_xor_si128(x, negative), negative);
            };
            const __m128i numerator = signedBy(num, TakesValueItself(rule) ? den : num);
            const __m128i denominator = signedBy(den, den);
            // value * |den| in 32 bits, as its low and high halves: equal to the numerator when
            // the low half is and the high half is the numerator's sign extended (0 or -1). The
            // low half alone would take a negative numerator n for a product of 2^16 + n.
            const __m128i low = _mm_mullo_epi16(denominator, times), high = _mm_mulhi_epi16(denominator, times);
            const __m128i equal =
                _mm_and_si128(_mm_cmpeq_epi16(numerator, low), _mm_cmpeq_epi16(high, _mm_srai_epi16(numerator, 15)));
            passed[half] = _mm_andnot_si128(_mm_cmpeq_epi16(den, zero), equal);
        }
        // All-ones or zero in each 16-bit lane, packed to a byte each: one bit a lane.
        masks[node - begin] = static_cast<TLaneBitMask>(_mm_movemask_epi8(_mm_packs_epi16(passed[0], passed[1])));
    }
}

#endif

// The AVX2 kernel: all sixteen lanes an instruction.
#if ZELKA_HAS_AVX2

// All sixteen lanes in one register.
using TLanes16 = std::uint16_t __attribute__((vector_size(32)));

// The unreduced step, all sixteen lanes an instruction; built for AVX2 whatever the target,
// and called only when the processor has it.
template <char Op>
__attribute__((target("avx2"))) void CombineAvx2(const TLaneValue& l, const TLaneValue& r, __m256i& num, __m256i& den)
{
    const auto ln = (TLanes16)_mm256_load_si256(reinterpret_cast<const __m256i*>(l.Num.data()));
    const auto ld = (TLanes16)_mm256_load_si256(reinterpret_cast<const __m256i*>(l.Den.data()));
    const auto rn = (TLanes16)_mm256_load_si256(reinterpret_cast<const __m256i*>(r.Num.data()));
    const auto rd = (TLanes16)_mm256_load_si256(reinterpret_cast<const __m256i*>(r.Den.data()));
    TLanes16 n, d;
    CombineUnreduced<Op>(ln, ld, rn, rd, n, d);
    num = (__m256i)n;
    den = (__m256i)d;
}

template <char Op>
__attribute__((target("avx2"))) void EvaluateRunAvx2(const TCatalogueNode* nodes, const TLaneValue* v,
                                                     std::size_t begin, std::size_t end, TLaneValue* out)
{
    for (std::size_t node = begin; node < end; ++node) {
        __m256i num, den;
        CombineAvx2<Op>(v[nodes[node].Left], v[nodes[node].Right], num, den);
        _mm256_store_si256(reinterpret_cast<__m256i*>(out[node - begin].Num.data()), num);
        _mm256_store_si256(reinterpret_cast<__m256i*>(out[node - begin].Den.data()), den);
    }
}

template <char Op>
__attribute__((target("avx2"))) void MarkVisitRunAvx2(const TSharedNodeCatalogue& catalogue, const TLaneValue* v,
                                                      std::size_t begin, std::size_t end, std::int32_t value,
                                                      TLaneByteMask* masks, TLaneByteMask* nextMasks)
{
    const TCatalogueNode* nodes = catalogue.NodeList().data();
    const std::uint16_t* visitOfRoot = catalogue.VisitsInRootOrder().data() - catalogue.FirstRoot();
    const __m256i times = _mm256_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    const __m256i zero = _mm256_setzero_si256();
    for (std::size_t node = begin; node < end; ++node) {
        __m256i num, den;
        CombineAvx2<Op>(v[nodes[node].Left], v[nodes[node].Right], num, den);
        // num = ±target exactly when |num| = |target|: neither is -32768, as |num| <= 6561.
        const __m256i undefined = _mm256_cmpeq_epi16(den, zero);
        const __m256i absNum = _mm256_abs_epi16(num);
        const __m256i target = _mm256_mullo_epi16(den, times);
        const __m256i nextTarget = _mm256_add_epi16(target, den);
        const __m256i equal = _mm256_cmpeq_epi16(absNum, _mm256_abs_epi16(target));
        const __m256i nextEqual = _mm256_cmpeq_epi16(absNum, _mm256_abs_epi16(nextTarget));
        masks[visitOfRoot[node]] = static_cast<TLaneByteMask>(_mm256_movemask_epi8(_mm256_andnot_si256(undefined, equal)));
        nextMasks[visitOfRoot[node]] = static_cast<TLaneByteMask>(_mm256_movemask_epi8(_mm256_andnot_si256(undefined, nextEqual)));
    }
}

template <char Op>
__attribute__((target("avx2"))) void MarkValueRunAvx2(const TCatalogueNode* nodes, const TLaneValue* v,
                                                      std::size_t begin, std::size_t end, std::int32_t value,
                                                      TSearchRule rule, TLaneBitMask* masks)
{
    const __m256i times = _mm256_set1_epi16(static_cast<std::int16_t>(value));
    const __m256i zero = _mm256_setzero_si256();
    for (std::size_t node = begin; node < end; ++node) {
        __m256i num, den;
        CombineAvx2<Op>(v[nodes[node].Left], v[nodes[node].Right], num, den);
        // The value itself moves the denominator's sign to the numerator (a zero denominator
        // gives zero, which the last test drops).
        const __m256i numerator = TakesValueItself(rule) ? _mm256_sign_epi16(num, den) : _mm256_abs_epi16(num);
        const __m256i denominator = _mm256_abs_epi16(den);
        // value * |den| in 32 bits, as its low and high halves: equal to the numerator when
        // the low half is and the high half is the numerator's sign extended (0 or -1). The
        // low half alone would take a negative numerator n for a product of 2^16 + n.
        const __m256i low = _mm256_mullo_epi16(denominator, times), high = _mm256_mulhi_epi16(denominator, times);
        const __m256i equal = _mm256_and_si256(_mm256_cmpeq_epi16(numerator, low),
                                               _mm256_cmpeq_epi16(high, _mm256_srai_epi16(numerator, 15)));
        const __m256i passed = _mm256_andnot_si256(_mm256_cmpeq_epi16(den, zero), equal);
        // Packed to a byte a lane within each 128-bit half, as quarters 0 to 3: lanes 0 to 7 in
        // quarters 0 and 1, lanes 8 to 15 in 2 and 3; quarters 0 and 2 brought together give
        // one bit a lane.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packs_epi16(passed, passed), 0b00'00'10'00);
        masks[node - begin] = static_cast<TLaneBitMask>(_mm256_movemask_epi8(bytes));
    }
}

#endif

// The kernels at hand, and each job done by the kernel asked for.

std::vector<TLaneKernel> FindKernels()
{
    std::vector<TLaneKernel> kernels{TLaneKernel::Portable};
#if defined(__SSE2__)
    kernels.push_back(TLaneKernel::Sse2);
#endif
#if ZELKA_HAS_AVX2
    if (ProcessorHasAvx2())
        kernels.push_back(TLaneKernel::Avx2);
#endif
    return kernels;
}

// Runs the kernel over each run of segments within first to end - 1, node k written at
// out[k - first]; out may be values' own storage, for nodes whose operands come before them.
void EvaluateNodes(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, std::span<const TCatalogueSegment> segments,
                   const TLaneValue* v, std::size_t first, std::size_t end, TLaneValue* out)
{
    const TCatalogueNode* nodes = catalogue.NodeList().data();
    ForEachRun(segments, [&](auto op, std::size_t begin, std::size_t stop) {
        constexpr char Op = decltype(op)::value;
        begin = std::max(begin, first);
        stop = std::min(stop, end);
        if (begin >= stop)
            return;
        TLaneValue* runOut = out + (begin - first);
        switch (kernel) {
#if defined(__SSE2__)
        case TLaneKernel::Sse2: return EvaluateRunSse2<Op>(nodes, v, begin, stop, runOut);
#endif
#if ZELKA_HAS_AVX2
        case TLaneKernel::Avx2: return EvaluateRunAvx2<Op>(nodes, v, begin, stop, runOut);
#endif
        default: return EvaluateRunPortable<Op>(nodes, v, begin, stop, runOut);
        }
    });
}

}  // namespace

std::span<const TLaneKernel> AvailableLaneKernels()
{
    static const std::vector<TLaneKernel> kernels = FindKernels();
    return kernels;
}

TLaneKernel SearchLaneKernel()
{
#if ZELKA_SIMD
    return AvailableLaneKernels().back();
#else
    return TLaneKernel::Portable;
#endif
}

void EvaluateLanes(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, const TLaneDigitSets& digitSets,
                   TLaneValues& values)
{
    for (const TDigitSet& digits : digitSets)
        CheckDigitSet(digits);
    values.resize(catalogue.FirstRoot());
    for (std::size_t letter = 0; letter < 4; ++letter)
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            values[letter].Num[lane] = digitSets[lane][letter];
            values[letter].Den[lane] = 1;
        }
    // Each node's operands come before it: the nodes are written in place, in order.
    EvaluateNodes(kernel, catalogue, catalogue.SegmentList(), values.data(), 4, catalogue.FirstRoot(), values.data() + 4);
}

void EvaluateLaneNodes(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, const TLaneValues& values,
                       std::size_t first, std::span<TLaneValue> out)
{
    EvaluateNodes(kernel, catalogue, catalogue.SegmentList(), values.data(), first, first + out.size(), out.data());
}

void MarkVisitChunk(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, const TLaneValues& values, std::int32_t value,
                    std::size_t chunk, std::span<TLaneByteMask> masks, std::span<TLaneByteMask> nextMasks)
{
    const TLaneValue* v = values.data();
    TLaneByteMask* m = masks.data();
    TLaneByteMask* n = nextMasks.data();
    ForEachRun(catalogue.ChunkSegmentList(chunk), [&](auto op, std::size_t begin, std::size_t end) {
        constexpr char Op = decltype(op)::value;
        switch (kernel) {
#if defined(__SSE2__)
        case TLaneKernel::Sse2: return MarkVisitRunSse2<Op>(catalogue, v, begin, end, value, m, n);
#endif
#if ZELKA_HAS_AVX2
        case TLaneKernel::Avx2: return MarkVisitRunAvx2<Op>(catalogue, v, begin, end, value, m, n);
#endif
        default: return MarkVisitRunPortable<Op>(catalogue, v, begin, end, value, m, n);
        }
    });
}

void MarkRootsOfValue(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, const TLaneValues& values,
                      std::int32_t value, TSearchRule rule, std::span<TLaneBitMask> rootMasks)
{
    const TCatalogueNode* nodes = catalogue.NodeList().data();
    const TLaneValue* v = values.data();
    const std::span<const TCatalogueSegment> segments = catalogue.SegmentList();
    const auto roots = std::find_if(segments.begin(), segments.end(),
                                    [&](const TCatalogueSegment& s) { return s.Begin >= catalogue.FirstRoot(); });
    ForEachRun(std::span(roots, segments.end()), [&](auto op, std::size_t begin, std::size_t end) {
        constexpr char Op = decltype(op)::value;
        TLaneBitMask* masks = rootMasks.data() + (begin - catalogue.FirstRoot());
        switch (kernel) {
#if defined(__SSE2__)
        case TLaneKernel::Sse2: return MarkValueRunSse2<Op>(nodes, v, begin, end, value, rule, masks);
#endif
#if ZELKA_HAS_AVX2
        case TLaneKernel::Avx2: return MarkValueRunAvx2<Op>(nodes, v, begin, end, value, rule, masks);
#endif
        default: return MarkValueRunPortable<Op>(nodes, v, begin, end, value, rule, masks);
        }
    });
}

TUnreducedFraction LaneRootValue(const TSharedNodeCatalogue& catalogue, const TLaneValues& values, std::size_t root,
                                std::size_t lane)
{
    // In 64 bits, where the unreduced step over 16-bit values is exact.
    const TCatalogueNode& node = catalogue.NodeList()[catalogue.FirstRoot() + root];
    const std::int64_t ln = values[node.Left].Num[lane], ld = values[node.Left].Den[lane];
    const std::int64_t rn = values[node.Right].Num[lane], rd = values[node.Right].Den[lane];
    std::int64_t num = 0, den = 0;
    switch (node.Operator) {
    case '+': CombineUnreduced<'+'>(ln, ld, rn, rd, num, den); break;
    case '-': CombineUnreduced<'-'>(ln, ld, rn, rd, num, den); break;
    case '*': CombineUnreduced<'*'>(ln, ld, rn, rd, num, den); break;
    default: CombineUnreduced<'/'>(ln, ld, rn, rd, num, den); break;
    }
    return {static_cast<std::int32_t>(num), static_cast<std::int32_t>(den)};
}

}  // namespace zelka
