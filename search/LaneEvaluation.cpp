// Eight digit sets evaluated at once: a portable kernel and an SSE2 kernel that compute the
// same lanes bit for bit.
#include "LaneEvaluation.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelka {

namespace {

// Arithmetic modulo 2^16 on lanes, without signed overflow.
std::uint32_t Bits(std::int16_t x)
{
    return static_cast<std::uint16_t>(x);
}

std::int16_t Lane(std::uint32_t bits)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
}

void CheckDigitSets(const TLaneDigitSets& digitSets)
{
    for (const TDigitSet& digits : digitSets)
        CheckDigitSet(digits);
}

void SetLetters(const TLaneDigitSets& digitSets, TLaneValues& values)
{
    for (std::size_t letter = 0; letter < 4; ++letter)
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            values[letter].Num[lane] = digitSets[lane][letter];
            values[letter].Den[lane] = 1;
        }
}

// The same formulas as TQuickCatalogue::Evaluate, lane by lane.
void EvaluatePortable(const TQuickCatalogue& catalogue, TLaneValues& values)
{
    const std::span<const TCatalogueNode> nodes = catalogue.NodeList();
    for (const TCatalogueSegment& segment : catalogue.SegmentList())
        for (std::size_t node = segment.Begin; node < segment.End; ++node) {
            const TLaneValue& l = values[nodes[node].Left];
            const TLaneValue& r = values[nodes[node].Right];
            TLaneValue& out = values[node];
            for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                const std::uint32_t ln = Bits(l.Num[lane]), ld = Bits(l.Den[lane]);
                const std::uint32_t rn = Bits(r.Num[lane]), rd = Bits(r.Den[lane]);
                switch (segment.Operator) {
                case '+': out.Num[lane] = Lane(ln * rd + rn * ld), out.Den[lane] = Lane(ld * rd); break;
                case '-': out.Num[lane] = Lane(ln * rd - rn * ld), out.Den[lane] = Lane(ld * rd); break;
                case '*': out.Num[lane] = Lane(ln * rn), out.Den[lane] = Lane(ld * rd); break;
                default:  // '/'
                    out.Num[lane] = Lane(ln * rd), out.Den[lane] = Lane(r.Den[lane] == 0 ? 0 : ld * rn);
                    break;
                }
            }
        }
}

void MarkPortable(const TQuickCatalogue& catalogue, const TLaneValues& values, std::int32_t value,
                  std::span<std::uint8_t> masks)
{
    const std::uint32_t v = static_cast<std::uint16_t>(value);
    for (std::size_t visit = 0; visit < catalogue.TemplateCount(); ++visit) {
        const TLaneValue& x = values[catalogue.FirstRoot() + catalogue.RootOfVisit(visit)];
        std::uint8_t mask = 0;
        for (std::size_t lane = 0; lane < LaneCount; ++lane) {
            const std::int16_t times = Lane(Bits(x.Den[lane]) * v);
            const bool equal = x.Num[lane] == times || x.Num[lane] == Lane(0u - Bits(times));
            mask |= static_cast<std::uint8_t>((equal && x.Den[lane] != 0) << lane);
        }
        masks[visit] = mask;
    }
}

#if defined(__SSE2__)

__m128i LoadNum(const TLaneValue& v)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(v.Num.data()));
}

__m128i LoadDen(const TLaneValue& v)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(v.Den.data()));
}

void Store(TLaneValue& v, __m128i num, __m128i den)
{
    _mm_store_si128(reinterpret_cast<__m128i*>(v.Num.data()), num);
    _mm_store_si128(reinterpret_cast<__m128i*>(v.Den.data()), den);
}

// As EvaluatePortable, eight lanes an instruction; _mm_mullo_epi16 keeps the low 16 bits.
void EvaluateSse2(const TQuickCatalogue& catalogue, TLaneValues& values)
{
    const TCatalogueNode* nodes = catalogue.NodeList().data();
    TLaneValue* v = values.data();
    const __m128i zero = _mm_setzero_si128();
    // Locals only: a store through __m128i may alias anything, and would make the compiler
    // reload the loop bounds from memory after each one.
    for (const TCatalogueSegment& segment : catalogue.SegmentList()) {
        const std::size_t begin = segment.Begin, end = segment.End;
        switch (segment.Operator) {
        case '+':
            for (std::size_t node = begin; node < end; ++node) {
                const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
                const __m128i ld = LoadDen(l), rd = LoadDen(r);
                Store(v[node], _mm_add_epi16(_mm_mullo_epi16(LoadNum(l), rd), _mm_mullo_epi16(LoadNum(r), ld)),
                      _mm_mullo_epi16(ld, rd));
            }
            break;
        case '-':
            for (std::size_t node = begin; node < end; ++node) {
                const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
                const __m128i ld = LoadDen(l), rd = LoadDen(r);
                Store(v[node], _mm_sub_epi16(_mm_mullo_epi16(LoadNum(l), rd), _mm_mullo_epi16(LoadNum(r), ld)),
                      _mm_mullo_epi16(ld, rd));
            }
            break;
        case '*':
            for (std::size_t node = begin; node < end; ++node) {
                const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
                Store(v[node], _mm_mullo_epi16(LoadNum(l), LoadNum(r)), _mm_mullo_epi16(LoadDen(l), LoadDen(r)));
            }
            break;
        default:  // '/'
            for (std::size_t node = begin; node < end; ++node) {
                const TLaneValue &l = v[nodes[node].Left], &r = v[nodes[node].Right];
                const __m128i rd = LoadDen(r);
                const __m128i den = _mm_andnot_si128(_mm_cmpeq_epi16(rd, zero), _mm_mullo_epi16(LoadDen(l), LoadNum(r)));
                Store(v[node], _mm_mullo_epi16(LoadNum(l), rd), den);
            }
            break;
        }
    }
}

void MarkSse2(const TQuickCatalogue& catalogue, const TLaneValues& values, std::int32_t value,
              std::span<std::uint8_t> masks)
{
    const __m128i v = _mm_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    const __m128i zero = _mm_setzero_si128();
    const TLaneValue* roots = values.data() + catalogue.FirstRoot();
    const std::span<const std::uint16_t> rootOfVisit = catalogue.RootsInVisitingOrder();
    const std::size_t visitCount = rootOfVisit.size();
    std::uint8_t* mask = masks.data();
    for (std::size_t visit = 0; visit < visitCount; ++visit) {
        const TLaneValue& x = roots[rootOfVisit[visit]];
        const __m128i num = LoadNum(x), den = LoadDen(x);
        const __m128i times = _mm_mullo_epi16(den, v);
        const __m128i equal = _mm_or_si128(_mm_cmpeq_epi16(num, times), _mm_cmpeq_epi16(num, _mm_sub_epi16(zero, times)));
        const __m128i found = _mm_andnot_si128(_mm_cmpeq_epi16(den, zero), equal);
        mask[visit] = static_cast<std::uint8_t>(_mm_movemask_epi8(_mm_packs_epi16(found, zero)));
    }
}

constexpr TLaneKernel Kernels[] = {TLaneKernel::Portable, TLaneKernel::Sse2};

#else

constexpr TLaneKernel Kernels[] = {TLaneKernel::Portable};

#endif

}  // namespace

std::span<const TLaneKernel> AvailableLaneKernels()
{
    return Kernels;
}

TLaneKernel SearchLaneKernel()
{
#if defined(__SSE2__) && ZELKA_SIMD
    return TLaneKernel::Sse2;
#else
    return TLaneKernel::Portable;
#endif
}

void EvaluateLanes(TLaneKernel kernel, const TQuickCatalogue& catalogue, const TLaneDigitSets& digitSets,
                   TLaneValues& values)
{
    CheckDigitSets(digitSets);
    values.resize(catalogue.NodeCount());
    SetLetters(digitSets, values);
#if defined(__SSE2__)
    if (kernel == TLaneKernel::Sse2)
        return EvaluateSse2(catalogue, values);
#endif
    (void)kernel;
    EvaluatePortable(catalogue, values);
}

void MarkVisitsOfValue(TLaneKernel kernel, const TQuickCatalogue& catalogue, const TLaneValues& values,
                       std::int32_t value, std::span<std::uint8_t> masks)
{
#if defined(__SSE2__)
    if (kernel == TLaneKernel::Sse2)
        return MarkSse2(catalogue, values, value, masks);
#endif
    (void)kernel;
    MarkPortable(catalogue, values, value, masks);
}

}  // namespace zelka
