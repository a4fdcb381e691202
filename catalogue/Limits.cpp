// The checks of a search's input against its limits.
#include "catalogue/Limits.h"

#include <algorithm>
#include <utility>

namespace zelka {

void CheckDigitSet(const TDigitSet& digits)
{
    for (std::size_t letter = 0; letter < digits.size(); ++letter)
        if (digits[letter] > DigitMax)
            throw TDigitRangeError(static_cast<char>('A' + letter), digits[letter], DigitMin, DigitMax);
}

TDigitSet ReadDigitSet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D)
{
    // The order in which the window has always read its boxes, so that the same box is named.
    for (const auto& [letter, value] : {std::pair{'C', C}, std::pair{'D', D}, std::pair{'B', B}, std::pair{'A', A}})
        if (value < DigitByteMin || value > DigitByteMax)
            throw TDigitRangeError(letter, value, DigitMin, DigitMax);  // a range error, named by the digit's limits
    const TDigitSet digits = {static_cast<std::uint8_t>(A), static_cast<std::uint8_t>(B), static_cast<std::uint8_t>(C),
                              static_cast<std::uint8_t>(D)};
    CheckDigitSet(digits);
    return digits;
}

void CheckBound(TBound bound, long long value)
{
    if (value < BoundMin || value > BoundMax)
        throw TBoundRangeError(bound, value, BoundMin, BoundMax);
}

void CheckSearchRequest(const TSearchRequest& request)
{
    CheckDigitSet(request.Digits);
    CheckBound(TBound::Lower, request.Min);
    CheckBound(TBound::Upper, request.Max);
}

std::int32_t ClampBound(std::int32_t value)
{
    return std::clamp(value, BoundMin, BoundMax);
}

}  // namespace zelka
