// Writes the results' captions from their parts, each part apart by an ideographic space.
#include "texts/ResultsCaption.h"

#include "texts/WindowTexts.h"

namespace zelka {

namespace {

// The ideographic space is three bytes in UTF-8, so the gap is kept as a string and could not be a
// single char.
constexpr std::string_view Gap = "　";

// "10～10", with the range boxes' tilde.
std::string RangeText(std::int32_t min, std::int32_t max)
{
    // A std::string does not join with a string_view by +, so the tilde is copied into a string
    // first; += takes a view directly.
    return std::to_string(min) + std::string(LabelTilderCaption) + std::to_string(max);
}

}  // namespace

std::string GoalText(const TSearchRequest& puzzle)
{
    // Equal bounds collapse to one number here, so 10 and 10 give "10" and 10 and 20 give "10～20";
    // ResultsCaption and SurveyCaption keep both ends even when equal.
    std::string goal = puzzle.Min == puzzle.Max ? std::to_string(puzzle.Min) : RangeText(puzzle.Min, puzzle.Max);
    if (puzzle.Rule == TSearchRule::InOrder)
        goal += std::string(Gap) + std::string(InOrderCaption);
    return goal;
}

std::string CountText(std::int32_t count)
{
    return std::to_string(count) + " 個";
}

std::string LinesCountText(std::int32_t lines)
{
    return "式 " + CountText(lines);
}

std::string ResultsCaption(const TSearchRequest& request, const TAnswerCounts& counts)
{
    std::string caption;
    // to_string widens each digit to an int and writes it as a numeral; appending the std::uint8_t
    // itself would add the character with that code.
    for (const std::uint8_t digit : request.Digits)
        caption += std::to_string(digit);
    caption += Gap;
    if (request.Rule == TSearchRule::InOrder) {
        caption += InOrderCaption;
        caption += Gap;
    }
    caption += RangeText(request.Min, request.Max);
    caption += Gap;
    // Lines alone decides this case; Distinct is read only when something was listed.
    if (counts.Lines == 0)
        return caption += NoExpressionsText;
    return caption += LinesCountText(counts.Lines) + "（本質的に異なる答え " +
                      std::to_string(counts.Distinct) + " 通り）";
}

std::string SurveyCaption(std::int32_t min, std::int32_t max, std::int32_t sets, std::int32_t setsWithLines)
{
    std::string caption(AllDigitSetsText);
    caption += Gap;
    caption += RangeText(min, max);
    caption += Gap;
    caption += std::to_string(sets) + " 組（";
    // Both branches fill the bracket opened above and closed below: 715 sets with none in range
    // end in "715 組（式はありません）".
    if (setsWithLines == 0)
        caption += NoExpressionsText;
    else
        caption += "式があるのは " + std::to_string(setsWithLines) + " 組";
    return caption += "）";
}

}  // namespace zelka
