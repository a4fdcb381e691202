// The project's own random sequence, so that a seed gives the same puzzle and the same sheet
// on every machine and in every release, as the standard library's distributions need not.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zelka {

// A small random sequence fixed by its seed: a counter stepped by the golden ratio and mixed by
// two multiply-and-shift rounds, the same on every machine and in every release.
class TSplitMix {
public:
    explicit TSplitMix(std::uint64_t seed) : FState(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (FState += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    // Below bound, bound > 0; the bias of one modulo is below 2^-50 for the bounds used here.
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

private:
    std::uint64_t FState;
};

}  // namespace zelka
