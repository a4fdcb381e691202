// Builds the hints from one search: the step of each is taken from its first line.
#include "play/Hints.h"

#include "arith/ZelkaErrors.h"
#include "catalogue/Limits.h"
#include "search/ZelkaSearch.h"
#include "texts/PlayTexts.h"
#include "texts/ResultsCaption.h"

namespace zelka {

std::string HintLine(const THint& hint)
{
    return std::string(hint.Caption) + std::string(HintSeparator) + hint.Text;
}

std::string HiddenDigits(std::string_view rendering)
{
    std::string hidden;
    for (const char c : rendering) {
        // Works byte by byte: the bytes of a multi-byte UTF-8 symbol are never ASCII digits, so ＋
        // or ÷ passes through whole.
        if (c >= '0' && c <= '9')
            hidden += HiddenDigitText;
        else
            hidden += c;
    }
    return hidden;
}

// For "AB-C*D/" over 1, 7, 5, 3 the first operator is at 2, the letters before it are A and B, and
// the result is 1－7.
std::string FirstStep(std::string_view t, const TDigitSet& digits)
{
    // The first operator of the postfix text joins the two letters right before it.
    const std::size_t op = t.find_first_of("+-*/");
    // The order of the tests matters: op is unsigned, so op - 2 would wrap around for an operator
    // at 0 or 1, and op < 2 has to stop that before t is indexed.
    if (op == std::string_view::npos || op < 2 || !IsTemplateLetter(t[op - 2]) || !IsTemplateLetter(t[op - 1]))
        RaiseBadTemplate(t, "no operator joins two letters");
    const auto digitOf = [&](char letter) { return std::to_string(digits[static_cast<std::size_t>(letter - 'A')]); };
    return digitOf(t[op - 2]) + std::string(OperatorSymbolText(t[op])) + digitOf(t[op - 1]);
}

std::vector<THint> Hints(const TSearchRequest& puzzle)
{
    TZelkaSearch search;
    search.SearchFor(puzzle);
    const std::size_t count = search.FResults.Count();
    std::vector<THint> hints;
    hints.push_back({HintCaptions[0], std::string(count > 0 ? SolvableText : UnsolvableText)});
    hints.push_back({HintCaptions[1], CountText(static_cast<std::int32_t>(count))});
    if (count == 0)
        return hints;
    const TResultLine first = search.ResultLine(0);
    hints.push_back({HintCaptions[2], HiddenDigits(first.Expression)});
    hints.push_back({HintCaptions[3], FirstStep(first.Template, puzzle.Digits)});
    hints.push_back({HintCaptions[4], std::string(first.Expression)});
    return hints;
}

}  // namespace zelka
