// What both rules' target counts share: each target's tallies while they are made, and their
// handing over as counts; for TargetStatistics.cpp and InOrderTargetStatistics.cpp alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "stats/TargetStatistics.h"

namespace zelka {

// Each target's counts while they are made: two 16-bit tallies take a third of a
// TTargetCount's memory, which a short process pays for page by page.
struct TTally {
    std::uint16_t Sets = 0;
    std::uint16_t Strings = 0;
};
static_assert(DigitStringCount <= 0xFFFF);

// tallies := a zero tally for each target from min - leading to max; false when there is none
// from min to max.
inline bool StartTallies(std::int32_t min, std::int32_t max, std::vector<TTally>& tallies, std::size_t leading = 0)
{
    CheckBound(TBound::Lower, min);
    CheckBound(TBound::Upper, max);
    if (min > max)
        return false;
    tallies.assign(leading + static_cast<std::size_t>(max - min + 1), TTally{});
    return true;
}

// The tallies, of the targets from min on, handed over as counts, a few hundred at a time.
inline void HandOverTallies(std::int32_t min, std::span<const TTally> tallies, const TTargetCountsSink& onCounts)
{
    std::array<TTargetCount, 256> counts;
    for (std::size_t first = 0; first < tallies.size(); first += counts.size()) {
        const std::size_t count = std::min(counts.size(), tallies.size() - first);
        for (std::size_t k = 0; k < count; ++k)
            counts[k] = {min + static_cast<std::int32_t>(first + k), tallies[first + k].Sets, tallies[first + k].Strings};
        onCounts(std::span(counts.data(), count));
    }
}

}  // namespace zelka
