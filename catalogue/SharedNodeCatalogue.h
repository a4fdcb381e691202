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

#include "arith/UnreducedFraction.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/TemplateEvaluation.h"

namespace zelka {

class TSharedNodeCatalogue {
public:
    using TNodeValues = std::vector<TUnreducedFraction>;

    // A catalogue of tables written into the program at build time.
    static TSharedNodeCatalogue FromTables(const TCatalogueTablesView& tables) { return TSharedNodeCatalogue(tables); }

    // Any distinct templates of four letters and three operators, its tables built now;
    // raises TRangeError for anything else.
    explicit TSharedNodeCatalogue(std::span<const std::string_view> templates);

    std::size_t TemplateCount() const { return FTables.RootVisit.size(); }
    // Nodes 0 to 3 are the letters A to D; the templates share the others (993 for Templates).
    std::size_t NodeCount() const { return FTables.Nodes.size(); }
    std::span<const TCatalogueNode> NodeList() const { return FTables.Nodes; }
    // Every node but the letters, operands before the nodes that use them.
    std::span<const TCatalogueSegment> SegmentList() const { return FTables.Segments; }
    // The roots of the templates visited in chunk (see VisitChunkSize), ChunkSegmentsPerChunk runs.
    std::span<const TCatalogueSegment> ChunkSegmentList(std::size_t chunk) const
    {
        return FTables.ChunkSegments.subspan(chunk * ChunkSegmentsPerChunk, ChunkSegmentsPerChunk);
    }

    // Fills values with the value of every node for these digits; raises TDigitRangeError
    // for a digit above 9 (the unreduced values stay far inside 32 bits only up to 9).
    void Evaluate(const TDigitSet& digits, TNodeValues& values) const;

    // Each template's whole expression is a node of its own, and these nodes come last:
    // root r is node FirstRoot() + r, the template visited at VisitOfRoot(r). The search
    // visits the templates from the last, so visit v is templates[TemplateCount() - 1 - v].
    std::size_t FirstRoot() const { return NodeCount() - TemplateCount(); }
    std::size_t VisitOfRoot(std::size_t root) const { return FTables.RootVisit[root]; }
    // VisitOfRoot of every root in turn.
    std::span<const std::uint16_t> VisitsInRootOrder() const { return FTables.RootVisit; }
    std::size_t RootOfVisit(std::size_t visit) const { return FTables.RootOfVisit[visit]; }
    // RootOfVisit of every visit in turn.
    std::span<const std::uint16_t> RootsInVisitingOrder() const { return FTables.RootOfVisit; }

    // The value of the template visited at visit, among the values from Evaluate.
    const TUnreducedFraction& ValueOfVisit(std::size_t visit, const TNodeValues& values) const
    {
        return values[FirstRoot() + FTables.RootOfVisit[visit]];
    }

    // True when, over digits of this pattern (DigitPatternOf), the template visited at visit
    // renders as one visited before it. Alike renderings have the same value, so a search
    // that lists each rendering once skips exactly these.
    bool RepeatsRendering(std::size_t visit, std::size_t digitPattern) const
    {
        const std::uint64_t word = FTables.RepeatedRenderings[digitPattern * VisitWordCount(TemplateCount()) + visit / 64];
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
        const TTemplateSkeleton& s = FTables.SkeletonOfVisit[visit];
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
    explicit TSharedNodeCatalogue(const TCatalogueTablesView& tables) : FTables(tables) {}

    // Holds the tables of a catalogue built at run time; empty for the program's catalogues, whose tables
    // are the program's constant data. Copies of a catalogue share its tables.
    std::shared_ptr<const TCatalogueTables> FBuiltTables;
    TCatalogueTablesView FTables;
};

}  // namespace zelka
