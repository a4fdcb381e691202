// The catalogue's tables: its templates as shared subexpressions, in the order the searches
// compute and visit them, with their renderings' skeletons and repeats. Built from any list
// of templates at run time, and for the program's own catalogue once, at build time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// One node of the shared-subexpression form: Left Operator Right, or a letter when
// Operator is 0 (nodes 0 to 3 are A to D).
struct TCatalogueNode {
    std::uint16_t Left;
    std::uint16_t Right;
    char Operator;

    bool operator==(const TCatalogueNode&) const = default;
};

// Consecutive nodes with one operator, evaluated by one tight loop.
struct TCatalogueSegment {
    std::size_t Begin;
    std::size_t End;
    char Operator;

    bool operator==(const TCatalogueSegment&) const = default;
};

// A template's rendering with the letters in place, and where each letter stands.
struct TTemplateSkeleton {
    TRenderedText Skeleton;  // as RenderSkeleton gives it
    std::array<std::uint8_t, 4> LetterPosition{};  // where A to D stand in Skeleton

    bool operator==(const TTemplateSkeleton&) const = default;
};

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

// The templates are computed a chunk of visits at a time, in visiting order: chunk c holds
// the visits c * VisitChunkSize to (c + 1) * VisitChunkSize - 1.
inline constexpr std::size_t VisitChunkSize = 64;
// A run of roots for each operator in every chunk, empty when no root of the chunk has it.
inline constexpr std::size_t ChunkSegmentsPerChunk = 4;

// The tables, wherever they are held. The search visits the templates from the last, so
// visit v is templates[TemplateCount - 1 - v]; each template's whole expression is a node
// of its own (a root), and these nodes come last.
struct TCatalogueTablesView {
    std::span<const TCatalogueNode> Nodes;  // operands before the nodes that use them
    std::span<const TCatalogueSegment> Segments;  // every node but the letters
    std::span<const TCatalogueSegment> ChunkSegments;  // ChunkSegmentsPerChunk for each chunk
    std::span<const std::uint16_t> RootVisit;  // the visit of each root
    std::span<const std::uint16_t> RootOfVisit;
    std::span<const TTemplateSkeleton> SkeletonOfVisit;
    // DigitPatternCount rows of VisitWordCount(templates) words: a bit for each visit whose
    // template renders as one visited before it, over digits of the row's pattern.
    std::span<const std::uint64_t> RepeatedRenderings;
};

// The tables held in lists, as BuildCatalogueTables makes them.
struct TCatalogueTables {
    std::vector<TCatalogueNode> Nodes;
    std::vector<TCatalogueSegment> Segments;
    std::vector<TCatalogueSegment> ChunkSegments;
    std::vector<std::uint16_t> RootVisit;
    std::vector<std::uint16_t> RootOfVisit;
    std::vector<TTemplateSkeleton> SkeletonOfVisit;
    std::vector<std::uint64_t> RepeatedRenderings;

    TCatalogueTablesView View() const
    {
        return {Nodes, Segments, ChunkSegments, RootVisit, RootOfVisit, SkeletonOfVisit, RepeatedRenderings};
    }
};

// The tables of any distinct templates of four letters and three operators; raises
// TRangeError for anything else.
TCatalogueTables BuildCatalogueTables(std::span<const std::string_view> templates);

}  // namespace zelka
