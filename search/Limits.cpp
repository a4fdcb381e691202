// The checks of a search's input against its limits.
#include "search/Limits.h"

#include "arith/ZelkaErrors.h"

namespace zelka {

void CheckDigitSet(const TDigitSet& digits)
{
    for (std::size_t letter = 0; letter < digits.size(); ++letter)
        if (digits[letter] > DigitMax)
            throw TDigitRangeError(static_cast<char>('A' + letter), digits[letter], DigitMin, DigitMax);
}

}  // namespace zelka
