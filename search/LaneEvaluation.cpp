// Sixteen digit sets evaluated at once: a portable kernel, and SSE2 and AVX2 kernels that
// compute the same lanes bit for bit.
#include "LaneEvaluation.h"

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

// Arithmetic modulo 2^16 on lanes, without signed overflow.
std::uint32_t Bits(std::int16_t x)
{
    // Going through uint16_t stops sign extension: -1 becomes 65535, not 4294967295. Two such
    // numbers multiply to at most 65535 × 65535 = 4294836225, which still fits 32 bits, and a sum
    // or difference that passes the end wraps harmlessly because it is unsigned.
    return static_cast<std::uint16_t>(x);
}

std::int16_t Lane(std::uint32_t bits)
{
    // Keeps the low 16 bits and reads them as signed, so 65534 gives -2. This is the wrapping that
    // the 16-bit SIMD instructions do by themselves.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
}

// Raises TDigitRangeError for the first lane holding a digit above 9. The kernels do no checking
// of their own.
void CheckDigitSets(const TLaneDigitSets& digitSets)
{
    for (const TDigitSet& digits : digitSets)
        CheckDigitSet(digits);
}

// Turns the sets round: digitSets holds four digits per lane, values holds sixteen lanes per
// letter. Nodes 0 to 3 are the letters A to D, each a whole number over 1, and they must be filled
// before any segment is evaluated, since the operator nodes build on them.
void SetLetters(const TLaneDigitSets& digitSets, TLaneValues& values)
{
    for (std::size_t letter = 0; letter < 4; ++letter)
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            values[letter].Num[lane] = digitSets[lane][letter];
            values[letter].Den[lane] = 1;
        }
}

// The same formulas as TQuickCatalogue::Evaluate, lane by lane, for one segment's nodes;
// the operator is a template argument so that each loop holds its formula alone.
template <char Op>
void EvaluateSegmentPortable(const TCatalogueNode* nodes, TLaneValue* v, std::size_t begin, std::size_t end)
{
    // A node's index is also its place in v, so both operands must already have been worked out
    // when the loop reaches it.
    for (std::size_t node = begin; node < end; ++node) {
        const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
        TLaneValue out;
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            const std::uint32_t ln = Bits(l.Num[lane]), ld = Bits(l.Den[lane]);
            const std::uint32_t rn = Bits(r.Num[lane]), rd = Bits(r.Den[lane]);
            // An undefined value is a fraction with denominator 0. Sums, differences and products
            // pass it on unaided, as ld * rd is 0 when either side is. Division multiplies by the
            // right side's numerator instead, so it has to test rd: in 1/(2/0) the right side is 2
            // over 0, and without the test the result would be 0 over 2, a defined zero.
            if constexpr (Op == '+')
                out.Num[lane] = Lane(ln * rd + rn * ld), out.Den[lane] = Lane(ld * rd);
            else if constexpr (Op == '-')
                out.Num[lane] = Lane(ln * rd - rn * ld), out.Den[lane] = Lane(ld * rd);
            else if constexpr (Op == '*')
                out.Num[lane] = Lane(ln * rn), out.Den[lane] = Lane(ld * rd);
            else
                out.Num[lane] = Lane(ln * rd), out.Den[lane] = Lane(rd == 0 ? 0 : ld * rn);
        }
        v[node] = out;
    }
}

void EvaluatePortable(const TQuickCatalogue& catalogue, TLaneValues& values)
{
    // The segments are taken in the list's order, because a later one may read nodes that an
    // earlier one wrote. The operator is looked up once per segment rather than once per node, and
    // whatever is not +, - or * is taken as division.
    for (const TCatalogueSegment& segment : catalogue.SegmentList()) {
        const auto evaluate = segment.Operator == '+'   ? EvaluateSegmentPortable<'+'>
                              : segment.Operator == '-' ? EvaluateSegmentPortable<'-'>
                              : segment.Operator == '*' ? EvaluateSegmentPortable<'*'>
                                                        : EvaluateSegmentPortable<'/'>;
        evaluate(catalogue.NodeList().data(), values.data(), segment.Begin, segment.End);
    }
}

// For each visit, sets the bits of the lanes where that template's value is value or -value.
// Nothing is divided: num/den = value is tested as num = den × value, in 16 bits. So 3 - 5, which
// is -2 over 1, is found when looking for 2. masks needs room for one entry per template, and each
// entry is overwritten, not or-ed into.
void MarkPortable(const TQuickCatalogue& catalogue, const TLaneValues& values, std::int32_t value,
                  std::span<TLaneMask> masks)
{
    const std::uint32_t v = static_cast<std::uint16_t>(value);
    for (std::size_t visit = 0; visit < catalogue.TemplateCount(); ++visit) {
        // Roots are stored in their own order, not the visiting order, so each visit is mapped to
        // its root's place after FirstRoot.
        const TLaneValue& x = values[catalogue.FirstRoot() + catalogue.RootOfVisit(visit)];
        TLaneMask mask = 0;
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            const std::int16_t times = Lane(Bits(x.Den[lane]) * v);
            const bool equal = x.Num[lane] == times || x.Num[lane] == Lane(0u - Bits(times));
            // The denominator test is needed as well: for 0 over 0, times is 0 too, and the lane
            // would match whatever value is looked for.
            if (equal && x.Den[lane] != 0)
                mask |= LaneBits(lane);
        }
        masks[visit] = mask;
    }
}

#if defined(__SSE2__)

// Lanes first to first + 7 of a value.
__m128i LoadNum(const TLaneValue& v, std::size_t first)
{
    // An aligned load, which faults unless the address is a multiple of 16. Starting at lane 8
    // keeps to that, as eight lanes of two bytes are 16 bytes.
    return _mm_load_si128(reinterpret_cast<const __m128i*>(v.Num.data() + first));
}

__m128i LoadDen(const TLaneValue& v, std::size_t first)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(v.Den.data() + first));
}

void Store(TLaneValue& v, std::size_t first, __m128i num, __m128i den)
{
    _mm_store_si128(reinterpret_cast<__m128i*>(v.Num.data() + first), num);
    _mm_store_si128(reinterpret_cast<__m128i*>(v.Den.data() + first), den);
}

// One segment's nodes, eight lanes an instruction (each node in two halves);
// _mm_mullo_epi16 keeps the low 16 bits. The operator is a template argument, so that
// each loop holds its formula alone.
template <char Op>
void EvaluateSegmentSse2(const TCatalogueNode* nodes, TLaneValue* v, std::size_t begin, std::size_t end)
{
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t node = begin; node < end; ++node) {
        const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
        for (std::size_t first = 0; first < LaneCount; first += 8) {
            const __m128i ln = LoadNum(l, first), ld = LoadDen(l, first);
            const __m128i rn = LoadNum(r, first), rd = LoadDen(r, first);
            // The division's andnot keeps ld * rn only where rd is not zero, the same rule as the
            // portable kernel's rd == 0 test, without a branch.
            if constexpr (Op == '+')
                Store(v[node], first, _mm_add_epi16(_mm_mullo_epi16(ln, rd), _mm_mullo_epi16(rn, ld)), _mm_mullo_epi16(ld, rd));
            else if constexpr (Op == '-')
                Store(v[node], first, _mm_sub_epi16(_mm_mullo_epi16(ln, rd), _mm_mullo_epi16(rn, ld)), _mm_mullo_epi16(ld, rd));
            else if constexpr (Op == '*')
                Store(v[node], first, _mm_mullo_epi16(ln, rn), _mm_mullo_epi16(ld, rd));
            else
                Store(v[node], first, _mm_mullo_epi16(ln, rd), _mm_andnot_si128(_mm_cmpeq_epi16(rd, zero), _mm_mullo_epi16(ld, rn)));
        }
    }
}

void EvaluateSse2(const TQuickCatalogue& catalogue, TLaneValues& values)
{
    for (const TCatalogueSegment& segment : catalogue.SegmentList()) {
        const auto evaluate = segment.Operator == '+'   ? EvaluateSegmentSse2<'+'>
                              : segment.Operator == '-' ? EvaluateSegmentSse2<'-'>
                              : segment.Operator == '*' ? EvaluateSegmentSse2<'*'>
                                                        : EvaluateSegmentSse2<'/'>;
        evaluate(catalogue.NodeList().data(), values.data(), segment.Begin, segment.End);
    }
}

void MarkSse2(const TQuickCatalogue& catalogue, const TLaneValues& values, std::int32_t value, std::span<TLaneMask> masks)
{
    // Only the low 16 bits of value are spread over the lanes, as in MarkPortable.
    const __m128i v = _mm_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    const __m128i zero = _mm_setzero_si128();
    const TLaneValue* roots = values.data() + catalogue.FirstRoot();
    const std::span<const std::uint16_t> rootOfVisit = catalogue.RootsInVisitingOrder();
    const std::size_t visitCount = rootOfVisit.size();
    TLaneMask* mask = masks.data();
    for (std::size_t visit = 0; visit < visitCount; ++visit) {
        const TLaneValue& x = roots[rootOfVisit[visit]];
        const auto foundFrom = [&](std::size_t first) {
            const __m128i num = LoadNum(x, first), den = LoadDen(x, first);
            const __m128i times = _mm_mullo_epi16(den, v);
            // SSE2 has no 16-bit absolute value instruction, so num is compared with times and
            // with its negation.
            const __m128i equal = _mm_or_si128(_mm_cmpeq_epi16(num, times), _mm_cmpeq_epi16(num, _mm_sub_epi16(zero, times)));
            // Clears the lanes whose denominator is zero, which would otherwise match when num is
            // 0.
            return _mm_andnot_si128(_mm_cmpeq_epi16(den, zero), equal);
        };
        // Each lane's all-ones or zero gives its two bytes' top bits.
        const auto low = static_cast<TLaneMask>(_mm_movemask_epi8(foundFrom(0)));
        // The upper half's bits go above the lower's, so lane n owns bits 2n and 2n + 1: lane 9 is
        // the second of the upper half, bits 2 and 3 there, and 18 and 19 in the mask. The cast
        // comes before the shift so that the top bit is not shifted into an int's sign.
        mask[visit] = low | static_cast<TLaneMask>(_mm_movemask_epi8(foundFrom(8))) << 16;
    }
}

#endif

#if ZELKA_HAS_AVX2

// As EvaluateSegmentSse2 with all sixteen lanes in one register; built for AVX2 whatever
// the target, and called only when the processor has it.
template <char Op>
__attribute__((target("avx2"))) void EvaluateSegmentAvx2(const TCatalogueNode* nodes, TLaneValue* v,
                                                         std::size_t begin, std::size_t end)
{
    const __m256i zero = _mm256_setzero_si256();
    for (std::size_t node = begin; node < end; ++node) {
        const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
        // These aligned loads, and the stores below, need Num and Den to start on 32-byte
        // boundaries.
        const __m256i ln = _mm256_load_si256(reinterpret_cast<const __m256i*>(l.Num.data()));
        const __m256i ld = _mm256_load_si256(reinterpret_cast<const __m256i*>(l.Den.data()));
        const __m256i rn = _mm256_load_si256(reinterpret_cast<const __m256i*>(r.Num.data()));
        const __m256i rd = _mm256_load_si256(reinterpret_cast<const __m256i*>(r.Den.data()));
        __m256i num, den;
        if constexpr (Op == '+')
            num = _mm256_add_epi16(_mm256_mullo_epi16(ln, rd), _mm256_mullo_epi16(rn, ld)), den = _mm256_mullo_epi16(ld, rd);
        else if constexpr (Op == '-')
            num = _mm256_sub_epi16(_mm256_mullo_epi16(ln, rd), _mm256_mullo_epi16(rn, ld)), den = _mm256_mullo_epi16(ld, rd);
        else if constexpr (Op == '*')
            num = _mm256_mullo_epi16(ln, rn), den = _mm256_mullo_epi16(ld, rd);
        else
            num = _mm256_mullo_epi16(ln, rd), den = _mm256_andnot_si256(_mm256_cmpeq_epi16(rd, zero), _mm256_mullo_epi16(ld, rn));
        _mm256_store_si256(reinterpret_cast<__m256i*>(v[node].Num.data()), num);
        _mm256_store_si256(reinterpret_cast<__m256i*>(v[node].Den.data()), den);
    }
}

// Needs no target attribute itself: the AVX2 intrinsics are only in the segment functions it calls
// through the pointer.
void EvaluateAvx2(const TQuickCatalogue& catalogue, TLaneValues& values)
{
    for (const TCatalogueSegment& segment : catalogue.SegmentList()) {
        const auto evaluate = segment.Operator == '+'   ? EvaluateSegmentAvx2<'+'>
                              : segment.Operator == '-' ? EvaluateSegmentAvx2<'-'>
                              : segment.Operator == '*' ? EvaluateSegmentAvx2<'*'>
                                                        : EvaluateSegmentAvx2<'/'>;
        evaluate(catalogue.NodeList().data(), values.data(), segment.Begin, segment.End);
    }
}

__attribute__((target("avx2"))) void MarkAvx2(const TQuickCatalogue& catalogue, const TLaneValues& values,
                                              std::int32_t value, std::span<TLaneMask> masks)
{
    const __m256i v = _mm256_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    const __m256i zero = _mm256_setzero_si256();
    const TLaneValue* roots = values.data() + catalogue.FirstRoot();
    const std::span<const std::uint16_t> rootOfVisit = catalogue.RootsInVisitingOrder();
    const std::size_t visitCount = rootOfVisit.size();
    TLaneMask* mask = masks.data();
    for (std::size_t visit = 0; visit < visitCount; ++visit) {
        const TLaneValue& x = roots[rootOfVisit[visit]];
        const __m256i num = _mm256_load_si256(reinterpret_cast<const __m256i*>(x.Num.data()));
        const __m256i den = _mm256_load_si256(reinterpret_cast<const __m256i*>(x.Den.data()));
        // num = ±times exactly when |num| = |times|: neither is -32768, as |num| <= 6561.
        const __m256i times = _mm256_mullo_epi16(den, v);
        const __m256i equal = _mm256_cmpeq_epi16(_mm256_abs_epi16(num), _mm256_abs_epi16(times));
        const __m256i found = _mm256_andnot_si256(_mm256_cmpeq_epi16(den, zero), equal);
        // Bit i of the result comes from byte i of the register, so the sixteen lanes land in the
        // same bits as MarkSse2's two joined halves.
        mask[visit] = static_cast<TLaneMask>(_mm256_movemask_epi8(found));
    }
}

#endif

// Lists the kernels from the plainest to the widest, an order SearchLaneKernel relies on. The
// portable one is there in every build, so the list is never empty.
std::vector<TLaneKernel> FindKernels()
{
    std::vector<TLaneKernel> kernels{TLaneKernel::Portable};
#if defined(__SSE2__)
    kernels.push_back(TLaneKernel::Sse2);
#endif
#if ZELKA_HAS_AVX2
    // Being built in does not mean the processor can run it: without this test, an older one would
    // stop at the first AVX2 instruction.
    if (__builtin_cpu_supports("avx2"))
        kernels.push_back(TLaneKernel::Avx2);
#endif
    return kernels;
}

}  // namespace

std::span<const TLaneKernel> AvailableLaneKernels()
{
    // Found once, at the first call, and kept, so the returned span stays valid after the call.
    static const std::vector<TLaneKernel> kernels = FindKernels();
    return kernels;
}

TLaneKernel SearchLaneKernel()
{
#if ZELKA_SIMD
    // The last kernel in the list is the widest this processor can run.
    return AvailableLaneKernels().back();
#else
    return TLaneKernel::Portable;
#endif
}

// Fills values with every node's fraction for all sixteen digit sets. kernel should be one from
// AvailableLaneKernels, as nothing here asks the processor again; one that is not built in falls
// through to the portable kernel.
void EvaluateLanes(TLaneKernel kernel, const TQuickCatalogue& catalogue, const TLaneDigitSets& digitSets,
                   TLaneValues& values)
{
    // Checked before values is touched, so a digit out of range leaves the caller's array as it
    // was.
    CheckDigitSets(digitSets);
    values.resize(catalogue.NodeCount());
    SetLetters(digitSets, values);
    switch (kernel) {
#if defined(__SSE2__)
    case TLaneKernel::Sse2: return EvaluateSse2(catalogue, values);
#endif
#if ZELKA_HAS_AVX2
    case TLaneKernel::Avx2: return EvaluateAvx2(catalogue, values);
#endif
    default: return EvaluatePortable(catalogue, values);
    }
}

// values must come from EvaluateLanes with the same catalogue, because roots are found by their
// position in it. One evaluation can serve many calls with different values, as values is only
// read.
void MarkVisitsOfValue(TLaneKernel kernel, const TQuickCatalogue& catalogue, const TLaneValues& values,
                       std::int32_t value, std::span<TLaneMask> masks)
{
    switch (kernel) {
#if defined(__SSE2__)
    case TLaneKernel::Sse2: return MarkSse2(catalogue, values, value, masks);
#endif
#if ZELKA_HAS_AVX2
    case TLaneKernel::Avx2: return MarkAvx2(catalogue, values, value, masks);
#endif
    default: return MarkPortable(catalogue, values, value, masks);
    }
}

}  // namespace zelka
