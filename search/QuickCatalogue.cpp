// Builds the shared-subexpression form of the catalogue and evaluates it.
#include "QuickCatalogue.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "ZelkaErrors.h"

namespace zelka {

const TQuickCatalogue& TQuickCatalogue::Instance()
{
    static const TQuickCatalogue catalogue;
    return catalogue;
}

TQuickCatalogue::TQuickCatalogue()
{
    // Each subexpression is named by its bracketed text over the letters, such as "((A+B)*C)",
    // so that equal subexpressions of different templates become one node.
    struct TSubexpression {
        int Depth;
        char Operator;
        std::string Left;
        std::string Right;
    };
    std::map<std::string, TSubexpression> subexpressions;
    std::array<std::string, TemplateCount> rootText;

    for (std::size_t index = 0; index < TemplateCount; ++index) {
        std::vector<std::pair<std::string, int>> stack;  // text and depth
        for (const char c : Templates[index]) {
            if (c >= 'A' && c <= 'D') {
                stack.emplace_back(std::string(1, c), 0);
                continue;
            }
            auto [right, rightDepth] = stack.back();
            stack.pop_back();
            auto [left, leftDepth] = stack.back();
            stack.pop_back();
            std::string text = "(" + left + c + right + ")";
            const int depth = std::max(leftDepth, rightDepth) + 1;
            subexpressions.try_emplace(text, TSubexpression{depth, c, left, right});
            stack.emplace_back(std::move(text), depth);
        }
        rootText[index] = stack.back().first;
    }

    // Shallower first, so that operands come before the nodes that use them; then by
    // operator, so that the evaluation loop changes case only a dozen times.
    std::vector<const std::pair<const std::string, TSubexpression>*> order;
    for (const auto& entry : subexpressions)
        order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) {
        return std::tie(a->second.Depth, a->second.Operator) < std::tie(b->second.Depth, b->second.Operator);
    });
    if (order.size() + 4 > NodeCapacity)
        throw TRangeError("the catalogue has more subexpressions than TQuickCatalogue holds");

    std::map<std::string, std::uint16_t> nodeOf;
    for (char letter = 'A'; letter <= 'D'; ++letter) {
        nodeOf[std::string(1, letter)] = static_cast<std::uint16_t>(Nodes.size());
        Nodes.push_back({0, 0, letter});
    }
    for (const auto* entry : order) {
        const TSubexpression& s = entry->second;
        nodeOf[entry->first] = static_cast<std::uint16_t>(Nodes.size());
        Nodes.push_back({nodeOf.at(s.Left), nodeOf.at(s.Right), s.Operator});
    }

    for (std::size_t index = 0; index < TemplateCount; ++index) {
        RootNode[index] = nodeOf.at(rootText[index]);
        TTemplateSkeleton& s = Skeletons[index];
        s.Skeleton = RenderSkeleton(Templates[index]);
        for (std::size_t position = 0; position < s.Skeleton.Length; ++position) {
            const char c = s.Skeleton.Bytes[position];
            if (c >= 'A' && c <= 'D')
                s.LetterPosition[c - 'A'] = static_cast<std::uint8_t>(position);
        }
    }
}

void TQuickCatalogue::Evaluate(const TDigitSet& digits, TNodeValues& values) const
{
    for (std::size_t letter = 0; letter < 4; ++letter)
        values[letter] = {digits[letter], 1};
    // No reduction to lowest terms: over digits 0 to 9 no numerator or denominator
    // gets near the 32-bit limits (a few thousand at most). A zero denominator marks a
    // division by zero and stays zero in every node above it.
    for (std::size_t node = 4; node < Nodes.size(); ++node) {
        const TNode& n = Nodes[node];
        const TQuickValue l = values[n.Left];
        const TQuickValue r = values[n.Right];
        TQuickValue& out = values[node];
        switch (n.Operator) {
        case '+': out = {l.Num * r.Den + r.Num * l.Den, l.Den * r.Den}; break;
        case '-': out = {l.Num * r.Den - r.Num * l.Den, l.Den * r.Den}; break;
        case '*': out = {l.Num * r.Num, l.Den * r.Den}; break;
        default:  // '/': an undefined divisor has Den = 0 but maybe Num != 0, so test it apart
            out = {l.Num * r.Den, r.Den == 0 ? 0 : l.Den * r.Num};
            break;
        }
    }
}

TRenderedText TQuickCatalogue::Render(std::size_t index, const TDigitSet& digits) const
{
    const TTemplateSkeleton& s = Skeletons[index];
    TRenderedText text = s.Skeleton;
    for (std::size_t letter = 0; letter < 4; ++letter)
        text.Bytes[s.LetterPosition[letter]] = static_cast<char>('0' + digits[letter]);
    return text;
}

}  // namespace zelka
