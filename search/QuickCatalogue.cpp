// Builds the shared-subexpression form of the catalogue and evaluates it.
#include "QuickCatalogue.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "Templates.h"
#include "ZelkaErrors.h"

namespace zelka {

const TQuickCatalogue& TQuickCatalogue::Instance()
{
    static const TQuickCatalogue catalogue(Templates);
    return catalogue;
}

TQuickCatalogue::TQuickCatalogue(std::span<const std::string_view> templates)
    : RootVisit(templates.size()), RootOfVisit(templates.size()), SkeletonOfVisit(templates.size())
{
    // Each subexpression is named by its bracketed text over the letters, such as "((A+B)*C)",
    // so that equal subexpressions of different templates become one node.
    struct TSubexpression {
        int LetterCount;
        char Operator;
        std::string Left;
        std::string Right;
    };
    std::map<std::string, TSubexpression> subexpressions;
    std::vector<std::string> rootText;

    for (std::size_t index = 0; index < templates.size(); ++index) {
        const std::string_view t = templates[index];
        TTemplateSkeleton& skeleton = SkeletonOfVisit[templates.size() - 1 - index];
        skeleton.Skeleton = RenderSkeleton(t);  // rejects anything that is not one complete expression
        for (std::size_t position = 0; position < skeleton.Skeleton.Length; ++position) {
            const char c = skeleton.Skeleton.Bytes[position];
            if (IsTemplateLetter(c))
                skeleton.LetterPosition[c - 'A'] = static_cast<std::uint8_t>(position);
        }
        std::string letters;
        std::copy_if(t.begin(), t.end(), std::back_inserter(letters), IsTemplateLetter);
        std::sort(letters.begin(), letters.end());
        if (letters != "ABCD")
            throw TRangeError("template \"" + std::string(t) + "\" does not hold each of A to D once");
        std::vector<std::pair<std::string, int>> stack;  // text and letter count
        for (const char c : t) {
            if (IsTemplateLetter(c)) {
                stack.emplace_back(std::string(1, c), 1);
                continue;
            }
            auto [right, rightCount] = stack.back();
            stack.pop_back();
            auto [left, leftCount] = stack.back();
            stack.pop_back();
            std::string text = "(" + left + c + right + ")";
            subexpressions.try_emplace(text, TSubexpression{leftCount + rightCount, c, left, right});
            stack.emplace_back(std::move(text), leftCount + rightCount);
        }
        rootText.push_back(stack.back().first);
    }

    // Fewer letters first, so that operands come before the nodes that use them and the
    // whole expressions (four letters) come last; then by operator, so that few segments
    // hold all nodes.
    std::vector<const std::pair<const std::string, TSubexpression>*> order;
    for (const auto& entry : subexpressions)
        order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) {
        return std::tie(a->second.LetterCount, a->second.Operator) < std::tie(b->second.LetterCount, b->second.Operator);
    });
    if (order.size() + 4 > 65536)
        throw TRangeError("too many subexpressions for 16-bit node numbers");
    const auto wholeExpressions = std::count_if(order.begin(), order.end(), [](auto* entry) { return entry->second.LetterCount == 4; });
    if (static_cast<std::size_t>(wholeExpressions) != templates.size())
        throw TRangeError("the templates are not all distinct");

    std::map<std::string, std::uint16_t> nodeOf;
    for (char letter = 'A'; letter <= 'D'; ++letter) {
        nodeOf[std::string(1, letter)] = static_cast<std::uint16_t>(Nodes.size());
        Nodes.push_back({0, 0});
    }
    for (const auto* entry : order) {
        const TSubexpression& s = entry->second;
        if (Segments.empty() || Segments.back().Operator != s.Operator)
            Segments.push_back({Nodes.size(), Nodes.size(), s.Operator});
        nodeOf[entry->first] = static_cast<std::uint16_t>(Nodes.size());
        Nodes.push_back({nodeOf.at(s.Left), nodeOf.at(s.Right)});
        Segments.back().End = Nodes.size();
    }

    for (std::size_t index = 0; index < templates.size(); ++index) {
        const std::size_t visit = templates.size() - 1 - index;
        const std::size_t root = nodeOf.at(rootText[index]) - FirstRoot();
        RootVisit[root] = static_cast<std::uint16_t>(visit);
        RootOfVisit[visit] = static_cast<std::uint16_t>(root);
    }
}

void TQuickCatalogue::Evaluate(const TDigitSet& digits, TNodeValues& values) const
{
    values.resize(Nodes.size());
    for (std::size_t letter = 0; letter < 4; ++letter)
        values[letter] = {digits[letter], 1};
    // No reduction to lowest terms: over digits 0 to 9 no numerator or denominator
    // gets near the 32-bit limits (a few thousand at most). A zero denominator marks a
    // division by zero and stays zero in every node above it.
    for (const TSegment& segment : Segments) {
        switch (segment.Operator) {
        case '+':
            for (std::size_t node = segment.Begin; node < segment.End; ++node) {
                const TQuickValue l = values[Nodes[node].Left], r = values[Nodes[node].Right];
                values[node] = {l.Num * r.Den + r.Num * l.Den, l.Den * r.Den};
            }
            break;
        case '-':
            for (std::size_t node = segment.Begin; node < segment.End; ++node) {
                const TQuickValue l = values[Nodes[node].Left], r = values[Nodes[node].Right];
                values[node] = {l.Num * r.Den - r.Num * l.Den, l.Den * r.Den};
            }
            break;
        case '*':
            for (std::size_t node = segment.Begin; node < segment.End; ++node) {
                const TQuickValue l = values[Nodes[node].Left], r = values[Nodes[node].Right];
                values[node] = {l.Num * r.Num, l.Den * r.Den};
            }
            break;
        default:  // '/'
            for (std::size_t node = segment.Begin; node < segment.End; ++node) {
                const TQuickValue l = values[Nodes[node].Left], r = values[Nodes[node].Right];
                // An undefined divisor has Den = 0 but maybe Num != 0, so it is tested apart.
                values[node] = {l.Num * r.Den, r.Den == 0 ? 0 : l.Den * r.Num};
            }
            break;
        }
    }
}

TRenderedText TQuickCatalogue::RenderVisit(std::size_t visit, const TDigitSet& digits) const
{
    const TTemplateSkeleton& s = SkeletonOfVisit[visit];
    TRenderedText text = s.Skeleton;
    for (std::size_t letter = 0; letter < 4; ++letter)
        text.Bytes[s.LetterPosition[letter]] = static_cast<char>('0' + digits[letter]);
    return text;
}

}  // namespace zelka
