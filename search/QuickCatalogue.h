// The catalogue prepared for searching: every template's value for one digit set computed
// at once with shared subexpressions, and renderings made by filling in a skeleton.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "search/TemplateEvaluation.h"

namespace zelka {

// A value before reduction to lowest terms: Num / Den, Den of either sign, and Den = 0
// exactly when the expression divides by zero somewhere.
struct TQuickValue {
    std::int32_t Num;
    std::int32_t Den;
};

// One node of the shared-subexpression form: Left Operator Right, or a letter when
// Operator is 0 (nodes 0 to 3 are A to D).
struct TCatalogueNode {
    std::uint16_t Left;
    std::uint16_t Right;
    char Operator;
};

// Consecutive nodes with one operator, evaluated by one tight loop.
struct TCatalogueSegment {
    std::size_t Begin;
    std::size_t End;
    char Operator;
};

// A template's rendering with the letters in place, and where each letter stands.
struct TTemplateSkeleton {
    TRenderedText Skeleton;  // as RenderSkeleton gives it
    std::array<std::uint8_t, 4> LetterPosition{};  // where A to D stand in Skeleton
};

// A catalogue's tables as built at run time (in QuickCatalogue.cpp).
struct TCatalogueForm;

// Which of a digit set's digits are equal, as a number below DigitPatternCount: for B, C
// and D, the first letter with the same digit (B: 0 or 1, C: 0 to 2, D: 0 to 3), in mixed
// radix. 15 of the 24 numbers occur.
inline constexpr std::size_t DigitPatternCount = 2 * 3 * 4;
constexpr std::size_t DigitPatternOf(const TDigitSet& digits)
{
    const std::size_t firstOfB = digits[1] == digits[0] ? 0 : 1;
    const std::size_t firstOfC = digits[2] == digits[0] ? 0 : digits[2] == digits[1] ? 1 : 2;
    const std::size_t firstOfD = digits[3] == digits[0] ? 0 : digits[3] == digits[1] ? 1 : digits[3] == digits[2] ? 2 : 3;
    return firstOfB + 2 * firstOfC + 6 * firstOfD;
}
// The pattern of four different digits, under which no two templates render alike.
inline constexpr std::size_t DistinctDigitsPattern = DigitPatternOf({0, 1, 2, 3});

// 64-bit words for a bit per visit.
constexpr std::size_t VisitWordCount(std::size_t templateCount)
{
    return (templateCount + 63) / 64;
}

class TQuickCatalogue {
public:
    using TNodeValues = std::vector<TQuickValue>;

    // The catalogue of Templates, its tables made by the compiler.
    static const TQuickCatalogue& Instance();

    // Any distinct templates of four letters and three operators; raises TRangeError for
    // anything else.
    explicit TQuickCatalogue(std::span<const std::string_view> templates);

    // The templates can be computed a chunk of visits at a time, in visiting order: chunk c
    // holds the visits c * VisitChunkSize to (c + 1) * VisitChunkSize - 1, and their roots
    // are one run in each segment of roots (ChunkSegmentList).
    static constexpr std::size_t VisitChunkSize = 64;
    // A run for each operator, empty when no root of the chunk has it.
    static constexpr std::size_t ChunkSegmentsPerChunk = 4;

    std::size_t TemplateCount() const { return RootVisit.size(); }
    // Nodes 0 to 3 are the letters A to D; the templates share the others (993 for Templates).
    std::size_t NodeCount() const { return Nodes.size(); }
    std::span<const TCatalogueNode> NodeList() const { return Nodes; }
    // Every node but the letters, operands before the nodes that use them.
    std::span<const TCatalogueSegment> SegmentList() const { return Segments; }
    // The roots of the templates visited in chunk, ChunkSegmentsPerChunk runs.
    std::span<const TCatalogueSegment> ChunkSegmentList(std::size_t chunk) const
    {
        return ChunkSegments.subspan(chunk * ChunkSegmentsPerChunk, ChunkSegmentsPerChunk);
    }

    // Fills values with the value of every node for these digits; raises TRangeError for a
    // digit above 9 (the unreduced values stay far inside 32 bits only up to 9).
    void Evaluate(const TDigitSet& digits, TNodeValues& values) const;

    // Each template's whole expression is a node of its own, and these nodes come last:
    // root r is node FirstRoot() + r, the template visited at VisitOfRoot(r). The search
    // visits the templates from the last, so visit v is templates[TemplateCount() - 1 - v].
    std::size_t FirstRoot() const { return Nodes.size() - TemplateCount(); }
    std::size_t VisitOfRoot(std::size_t root) const { return RootVisit[root]; }
    // VisitOfRoot of every root in turn.
    std::span<const std::uint16_t> VisitsInRootOrder() const { return RootVisit; }
    std::size_t RootOfVisit(std::size_t visit) const { return RootOfVisitList[visit]; }
    // RootOfVisit of every visit in turn.
    std::span<const std::uint16_t> RootsInVisitingOrder() const { return RootOfVisitList; }

    // The value of the template visited at visit, among the values from Evaluate.
    const TQuickValue& ValueOfVisit(std::size_t visit, const TNodeValues& values) const
    {
        return values[FirstRoot() + RootOfVisitList[visit]];
    }

    // True when, over digits of this pattern (DigitPatternOf), the template visited at visit
    // renders as one visited before it. Alike renderings have the same value, so a search
    // that lists each rendering once skips exactly these.
    bool RepeatsRendering(std::size_t visit, std::size_t digitPattern) const
    {
        const std::uint64_t word = RepeatedRenderings[digitPattern * VisitWordCount(TemplateCount()) + visit / 64];
        return (word >> (visit % 64) & 1) != 0;
    }

    // RenderTemplate of the template visited at visit, without building intermediate
    // texts; digits 0 to 9.
    TRenderedText RenderVisit(std::size_t visit, const TDigitSet& digits) const
    {
        TRenderedText text;
        text.Length = RenderVisitInto(visit, digits, text.Bytes.data());
        return text;
    }
    // RenderVisit's text written at out, which has room for TRenderedText::MaxLength bytes
    // (more may be written than the text takes); returns the text's length.
    std::size_t RenderVisitInto(std::size_t visit, const TDigitSet& digits, char* out) const
    {
        const TTemplateSkeleton& s = SkeletonOfVisit[visit];
        // The digits are read before the text is written: a write might change them, as far as
        // the compiler knows, and they would be read again after each.
        std::array<char, 4> digitTexts;
        for (std::size_t letter = 0; letter < 4; ++letter)
            digitTexts[letter] = static_cast<char>('0' + digits[letter]);
        std::memcpy(out, s.Skeleton.Bytes.data(), TRenderedText::MaxLength);  // a fixed length copies fastest
        for (std::size_t letter = 0; letter < 4; ++letter)
            out[s.LetterPosition[letter]] = digitTexts[letter];
        return s.Skeleton.Length;
    }

private:
    TQuickCatalogue(std::span<const TCatalogueNode> nodes, std::span<const TCatalogueSegment> segments,
                    std::span<const TCatalogueSegment> chunkSegments,
                    std::span<const std::uint16_t> rootVisit, std::span<const std::uint16_t> rootOfVisit,
                    std::span<const TTemplateSkeleton> skeletonOfVisit, std::span<const std::uint64_t> repeatedRenderings);

    // Holds the tables of a catalogue built at run time; empty for Instance, whose tables
    // the compiler made and which are used where they lie, so that a process neither copies
    // them nor touches fresh memory for them. Copies of a catalogue share its tables.
    std::shared_ptr<const TCatalogueForm> Form;
    std::span<const TCatalogueNode> Nodes;  // operands before the nodes that use them
    std::span<const TCatalogueSegment> Segments;
    std::span<const TCatalogueSegment> ChunkSegments;
    std::span<const std::uint16_t> RootVisit;
    std::span<const std::uint16_t> RootOfVisitList;
    std::span<const TTemplateSkeleton> SkeletonOfVisit;
    std::span<const std::uint64_t> RepeatedRenderings;
};


// True when v is defined and its absolute value is an integer from min to max, which is
// then value. value may be set when the result is false.
inline bool IntegerValueInRange(const TQuickValue& v, std::int32_t min, std::int32_t max,
                                std::int32_t& value)
{
    // Compare |Num| / |Den| with the bounds by multiplying, and without branching on each
    // test: which test fails varies from template to template and would be mispredicted.
    const std::int64_t num = v.Num < 0 ? -std::int64_t{v.Num} : v.Num;
    const std::int64_t den = v.Den < 0 ? -std::int64_t{v.Den} : v.Den;
    const bool inRange = (den != 0) & (num >= std::int64_t{min} * den) & (num <= std::int64_t{max} * den);
    if (!inRange)
        return false;
    // A double division is faster than an integer one and exact here: both operands are
    // far below 2^53, and a quotient that is an integer is then computed exactly.
    const auto quotient = static_cast<std::int64_t>(static_cast<double>(num) / static_cast<double>(den));
    value = static_cast<std::int32_t>(quotient);
    return quotient * den == num;
}

}  // namespace zelka
