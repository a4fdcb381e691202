// The line the page shows above its results: what they are and how many, in Japanese.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/TemplateEvaluation.h"
#include "stats/AnswerCounts.h"

namespace zelka {

// What the caption says when a search listed nothing.
inline constexpr std::string_view NoExpressionsText = "式はありません";
// How the survey's caption names the sets it covers.
inline constexpr std::string_view AllDigitSetsText = "すべての4つの数字";

// What a puzzle asks to make, under GoalCaption: the target, such as 「10」, or the range when
// it is more than one number, 「10～20」; then the ticket rule's name under that rule.
inline constexpr std::string_view GoalCaption = "つくる数";
std::string GoalText(const TSearchRequest& puzzle);

// How many lines a search listed: 「式 2 個」, or where 式 is said already 「2 個」.
std::string LinesCountText(std::int32_t lines);
std::string CountText(std::int32_t count);

// The caption of the request's search, as UTF-8: the digits, the ticket rule's name under
// that rule, the range, then the lines and the essentially different answers among
// them, or NoExpressionsText; such as 「1357　10～10　式 2 個（本質的に異なる答え 2 通り）」.
std::string ResultsCaption(const TSearchRequest& request, const TAnswerCounts& counts);

// The caption of a survey from min to max of sets digit sets, setsWithLines of which have an
// expression in range: 「すべての4つの数字　10～10　715 組（式があるのは 552 組）」, or with
// NoExpressionsText in the brackets when none has.
std::string SurveyCaption(std::int32_t min, std::int32_t max, std::int32_t sets, std::int32_t setsWithLines);

}  // namespace zelka
