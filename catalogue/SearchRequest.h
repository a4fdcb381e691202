// What one search asks for: its digits, its range and its rule, the catalogue's or the ticket rule.
#pragma once

#include <cstdint>

#include "catalogue/TemplateEvaluation.h"

namespace zelka {

enum class TSearchRule : std::uint8_t {
    // The catalogue's 733 forms over the digits in any order; a line's absolute value is in
    // the range, and the line is written with bars around it.
    Catalogue,
    // The ticket rule (順番どおり): the digits in the order given with any brackets; a line's
    // value itself is in the range, and the line has no bars.
    InOrder,
};

// Whether the rule takes a value itself, not its absolute value.
constexpr bool TakesValueItself(TSearchRule rule)
{
    return rule == TSearchRule::InOrder;
}

// The numerator a rule judges of a fraction num/den: its absolute value's under the
// catalogue's rule, the value itself's (its sign made the fraction's) under the ticket rule.
constexpr std::int32_t JudgedNumerator(std::int32_t num, std::int32_t den, TSearchRule rule)
{
    return TakesValueItself(rule) ? (den < 0 ? -num : num) : (num < 0 ? -num : num);
}

// One search: the digits A to D, the range from Min to Max (both ends inclusive) and the rule.
// The searches check the digits and bounds against their limits where they begin.
struct TSearchRequest {
    TDigitSet Digits{1, 3, 5, 7};
    std::int32_t Min = 10;
    std::int32_t Max = 10;
    TSearchRule Rule = TSearchRule::Catalogue;
};

}  // namespace zelka
