// The catalogue prepared for searching: every template's value for one digit set computed
// at once with shared subexpressions, and renderings made by filling in a skeleton.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "TemplateEvaluation.h"
#include "Templates.h"

namespace zelka {

// A value before reduction to lowest terms: Num / Den, Den of either sign, and Den = 0
// exactly when the expression divides by zero somewhere.
struct TQuickValue {
    std::int32_t Num;
    std::int32_t Den;
};

class TQuickCatalogue {
public:
    // Nodes 0 to 3 are the letters A to D; the 733 templates share the others (993 in all).
    static constexpr std::size_t NodeCapacity = 1024;
    using TNodeValues = std::array<TQuickValue, NodeCapacity>;

    // Built on first use from Templates.
    static const TQuickCatalogue& Instance();

    // Fills values with the value of every node for these digits.
    void Evaluate(const TDigitSet& digits, TNodeValues& values) const;

    // The value of Templates[index] among the values from Evaluate.
    const TQuickValue& ValueOf(std::size_t index, const TNodeValues& values) const
    {
        return values[RootNode[index]];
    }

    // RenderTemplate(Templates[index], digits) without building intermediate texts; digits 0 to 9.
    TRenderedText Render(std::size_t index, const TDigitSet& digits) const;

    std::size_t NodeCount() const { return Nodes.size(); }

private:
    struct TNode {
        std::uint16_t Left;
        std::uint16_t Right;
        char Operator;
    };
    struct TTemplateSkeleton {
        TRenderedText Skeleton;  // from RenderSkeleton
        std::array<std::uint8_t, 4> LetterPosition;  // where A to D stand in Skeleton
    };

    TQuickCatalogue();

    std::vector<TNode> Nodes;  // operands before the nodes that use them
    std::array<std::uint16_t, TemplateCount> RootNode{};
    std::array<TTemplateSkeleton, TemplateCount> Skeletons{};
};

// The absolute value of v when it is defined and an integer.
inline bool IntegerValue(const TQuickValue& v, std::int32_t& value)
{
    if (v.Den == 0 || v.Num % v.Den != 0)
        return false;
    const std::int32_t quotient = v.Num / v.Den;
    value = quotient < 0 ? -quotient : quotient;
    return true;
}

// True when v is defined and its absolute value is an integer from min to max.
inline bool IntegerValueInRange(const TQuickValue& v, std::int32_t min, std::int32_t max,
                                std::int32_t& value)
{
    if (v.Den == 0)
        return false;
    // Compare |Num| / |Den| with the bounds by multiplying, which is cheaper than dividing
    // and lets most values out before the divisibility test.
    const std::int64_t num = v.Num < 0 ? -std::int64_t{v.Num} : v.Num;
    const std::int64_t den = v.Den < 0 ? -std::int64_t{v.Den} : v.Den;
    if (num < std::int64_t{min} * den || num > std::int64_t{max} * den)
        return false;
    return IntegerValue(v, value);
}

}  // namespace zelka
