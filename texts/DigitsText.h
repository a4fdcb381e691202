// Four digits typed as one word, such as 1357 or １３５７: how the command and the program's
// argument read a digit set, and how a set is written as one word.
#pragma once

#include <string>
#include <string_view>

#include "arith/ZelkaErrors.h"
#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// A word that is not four decimal digits, such as "'135' is not four decimal digits"; the
// word is quoted safely.
class TDigitsTextError : public TZelkaError {
public:
    explicit TDigitsTextError(const std::string& what) : TZelkaError(what) {}
};

// The digit set A to D that text spells: four digits, each ASCII (0–9) or full-width (０–９)
// as an input method types them. Raises TDigitsTextError otherwise.
TDigitSet ReadDigitsText(std::string_view text);

// The four digits A to D as one word, such as "0019": what ReadDigitsText reads back.
std::string DigitsText(const TDigitSet& digits);

// DigitsText written at out, for the tables' thousands of rows; returns the end, out + 4.
inline char* WriteDigitsText(const TDigitSet& digits, char* out)
{
    for (const std::uint8_t digit : digits)
        *out++ = static_cast<char>('0' + digit);
    return out;
}

}  // namespace zelka
