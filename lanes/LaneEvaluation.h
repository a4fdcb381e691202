// The catalogue evaluated for sixteen digit sets side by side, one in each 16-bit lane, and
// the test of every template against one value: the survey's fast path.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "catalogue/SearchRequest.h"
#include "catalogue/SharedNodeCatalogue.h"

namespace zelka {

inline constexpr std::size_t LaneCount = 16;
// Two bits for each lane, both set or both clear: lane i is bits 2i and 2i + 1, as the
// processor's byte masks of 16-bit lanes come.
using TLaneByteMask = std::uint32_t;

constexpr TLaneByteMask LaneByteMaskOf(std::size_t lane)
{
    return TLaneByteMask{3} << (2 * lane);
}
using TLaneDigitSets = std::array<TDigitSet, LaneCount>;

// The batch of the laneCount sets digitsOf(first) on, side by side; the spare lanes past them
// repeat the last, so that every lane evaluates a set that exists.
template <typename TDigitsOf>
TLaneDigitSets LaneBatch(std::size_t first, std::size_t laneCount, TDigitsOf digitsOf)
{
    TLaneDigitSets batch;
    for (std::size_t lane = 0; lane < LaneCount; ++lane)
        batch[lane] = digitsOf(first + std::min(lane, laneCount - 1));
    return batch;
}

// One node's unreduced value (a TUnreducedFraction) in every lane. 16 bits hold it exactly: over
// digits 0 to 9 no numerator or denominator exceeds 6561 in absolute value, and the
// products on the way are taken modulo 2^16, which gives the exact result when it fits.
struct alignas(32) TLaneValue {
    std::array<std::int16_t, LaneCount> Num;
    std::array<std::int16_t, LaneCount> Den;
};
using TLaneValues = std::vector<TLaneValue>;

// How the lanes are computed: plain C++ that builds everywhere, SSE2 instructions (eight
// lanes at a time, on every x86-64, and in WebAssembly with SIMD, whose toolchain translates
// them), or AVX2 instructions (all sixteen at once).
enum class TLaneKernel { Portable, Sse2, Avx2 };

// The kernels this build and this processor have: Portable always, Sse2 when the target
// has SSE2 (or WebAssembly SIMD), Avx2 on x86-64 when the processor has AVX2.
std::span<const TLaneKernel> AvailableLaneKernels();
// The kernel the search uses: the last available one when the build has ZELKA_SIMD on,
// otherwise Portable.
TLaneKernel SearchLaneKernel();

// Fills values with the value of the nodes below the roots (nodes 0 to FirstRoot() - 1), lane
// i for digitSets[i]; raises TDigitRangeError for a digit above 9. The roots are computed
// where they are needed, a few at a time (MarkVisitChunk, EvaluateLaneNodes), so that the
// values take a quarter of the memory, which a process has to fault in page by page.
void EvaluateLanes(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, const TLaneDigitSets& digitSets,
                   TLaneValues& values);

// out[k] := the value of node first + k, for the out.size() nodes from first, whose operands
// values holds: the roots, a piece at a time, after EvaluateLanes.
void EvaluateLaneNodes(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, const TLaneValues& values,
                       std::size_t first, std::span<TLaneValue> out);

// For the templates visited in chunk (visits chunk * VisitChunkSize onwards, at most
// VisitChunkSize of them): masks[visit] := the LaneByteMaskOf each lane where the template may
// be defined with absolute value value: set in every lane where it is, and rarely in one
// where it is not (the test works modulo 2^16), so a set bit needs LaneValueIs. nextMasks
// the same for value + 1: the second test costs little beside computing the roots' values.
// Both hold at least TemplateCount() entries.
void MarkVisitChunk(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, const TLaneValues& values, std::int32_t value,
                    std::size_t chunk, std::span<TLaneByteMask> masks, std::span<TLaneByteMask> nextMasks);

// One bit for each lane: lane i is bit i.
using TLaneBitMask = std::uint16_t;

// Four masks read as one 64-bit word, mask k in bits 16k to 16k + 15 (little-endian, as x86-64
// and WebAssembly are), so that four empty ones are passed over at once.
inline std::uint64_t FourMasksWord(const TLaneBitMask* four)
{
    std::uint64_t word;
    std::memcpy(&word, four, sizeof word);
    return word;
}

// For every root: rootMasks[root] := the bits of exactly the lanes where the root is defined
// with value value itself (rule) or with absolute value value, for a value from
// BoundMin to BoundMax: its values and denominators are exact in 16 bits, and value times a
// denominator is taken in 32. The roots are computed as they are tested, never stored: the
// tables' test at one value. rootMasks holds TemplateCount() entries.
void MarkRootsOfValue(TLaneKernel kernel, const TSharedNodeCatalogue& catalogue, const TLaneValues& values,
                      std::int32_t value, TSearchRule rule, std::span<TLaneBitMask> rootMasks);

// Root root's value in lane, exactly as TSharedNodeCatalogue::Evaluate gives it.
TUnreducedFraction LaneRootValue(const TSharedNodeCatalogue& catalogue, const TLaneValues& values, std::size_t root,
                          std::size_t lane);

// True when, in lane, the template visited at visit is defined with absolute value value.
inline bool LaneValueIs(const TSharedNodeCatalogue& catalogue, const TLaneValues& values, std::size_t visit,
                        std::size_t lane, std::int32_t value)
{
    return HasAbsoluteValue(LaneRootValue(catalogue, values, catalogue.RootOfVisit(visit), lane), value);
}

}  // namespace zelka
