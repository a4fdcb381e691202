// The digit sets a survey goes through: the 715 non-decreasing digit strings 0000 to 9999;
// and the 10,000 digit strings.
#pragma once

#include <array>
#include <cstddef>

#include "catalogue/TemplateEvaluation.h"

namespace zelka {

inline constexpr std::size_t DigitSetCount = 715;

// In ascending order, as the survey lists them.
inline constexpr std::array<TDigitSet, DigitSetCount> AllDigitSets = [] {
    std::array<TDigitSet, DigitSetCount> sets{};
    std::size_t count = 0;
    for (std::uint8_t a = 0; a <= 9; ++a)
        for (std::uint8_t b = a; b <= 9; ++b)
            for (std::uint8_t c = b; c <= 9; ++c)
                for (std::uint8_t d = c; d <= 9; ++d)
                    sets[count++] = {a, b, c, d};
    return sets;
}();

// The digit strings 0000 to 9999 the ticket rule goes through, each its own digits in order.
inline constexpr int DigitStringCount = 10000;

constexpr TDigitSet DigitStringOf(int string)
{
    return {static_cast<std::uint8_t>(string / 1000), static_cast<std::uint8_t>(string / 100 % 10),
            static_cast<std::uint8_t>(string / 10 % 10), static_cast<std::uint8_t>(string % 10)};
}

}  // namespace zelka
