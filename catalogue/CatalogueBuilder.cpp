// Builds the catalogue's tables from a list of templates, step by step: share the
// subexpressions, order the nodes, find the runs of one operator, map roots to visits, and
// find which renderings repeat under each pattern of equal digits.
#include <algorithm>
#include <bit>
#include <string>

#include "arith/ZelkaErrors.h"
#include "catalogue/CatalogueTables.h"

namespace zelka {

namespace {

// A node while the templates are read: operands by their number in the order met.
struct TSharedNode {
    char Operator;
    std::uint32_t Left;
    std::uint32_t Right;
    std::uint8_t Letters;  // a bit for each of A to D below this node
    bool IsRoot;
};

// The templates as nodes in the order met, equal subexpressions of different templates as
// one node: a node is known by its operator and its two operand nodes, which are shared
// already.
struct TSharedNodes {
    std::vector<TSharedNode> Nodes;  // 0 to 3 are A to D
    std::vector<std::uint32_t> RootOfTemplate;
};

TSharedNodes ShareSubexpressions(std::span<const std::string_view> templates)
{
    TSharedNodes shared;
    for (std::uint8_t letter = 0; letter < 4; ++letter)
        shared.Nodes.push_back({0, 0, 0, static_cast<std::uint8_t>(1u << letter), false});
    // Open addressing on operator and operands; a slot holds node + 1, or 0 when free.
    std::size_t slotCount = 1;
    while (slotCount < 2 * (4 + 3 * templates.size()))
        slotCount *= 2;
    std::vector<std::uint32_t> slots(slotCount, 0);
    std::vector<TSharedNode>& nodes = shared.Nodes;
    const auto nodeFor = [&](char op, std::uint32_t left, std::uint32_t right) {
        std::size_t slot = (static_cast<std::size_t>(op) * 0x9E3779B1u ^ left * 0x85EBCA77u ^ right * 0xC2B2AE3Du) & (slotCount - 1);
        for (; slots[slot] != 0; slot = (slot + 1) & (slotCount - 1)) {
            const TSharedNode& n = nodes[slots[slot] - 1];
            if (n.Operator == op && n.Left == left && n.Right == right)
                return slots[slot] - 1;
        }
        nodes.push_back({op, left, right, static_cast<std::uint8_t>(nodes[left].Letters | nodes[right].Letters), false});
        slots[slot] = static_cast<std::uint32_t>(nodes.size());
        return static_cast<std::uint32_t>(nodes.size() - 1);
    };

    for (const std::string_view t : templates) {
        const std::uint32_t root = ReadTemplate<std::uint32_t>(
            t, [](std::size_t letter) { return static_cast<std::uint32_t>(letter); },
            [&](char op, std::uint32_t left, std::uint32_t right) {
                if (OperatorSymbolText(op).empty())
                    RaiseBadTemplate(t, std::string("character '") + op + "' is neither A to D nor an operator");
                if ((nodes[left].Letters & nodes[right].Letters) != 0)
                    RaiseBadTemplate(t, "a letter appears twice");
                return nodeFor(op, left, right);
            });
        if (nodes[root].Letters != 0b1111)
            RaiseBadTemplate(t, "not one expression over each of A to D");
        if (nodes[root].IsRoot)
            RaiseBadTemplate(t, "given twice");
        nodes[root].IsRoot = true;
        shared.RootOfTemplate.push_back(root);
    }
    if (nodes.size() > 65536)
        throw TRangeError("too many subexpressions for 16-bit node numbers");
    return shared;
}

// The shared nodes in the order they are computed: fewer letters first, so that operands
// come before the nodes that use them and the whole expressions (four letters, every one a
// root) come last; then by operator, so that few segments hold all nodes. The roots of each
// operator go by chunks of visits, so that a search can compute the templates it visits
// first first; the last chunk comes first, near the order the templates were met in, which
// the one-set evaluation reads its operands in fastest. Then as met.
std::vector<std::uint32_t> ComputingOrder(const TSharedNodes& shared)
{
    const std::size_t templateCount = shared.RootOfTemplate.size();
    std::vector<std::uint32_t> visitChunkOfNode(shared.Nodes.size(), 0);
    for (std::size_t index = 0; index < templateCount; ++index)
        visitChunkOfNode[shared.RootOfTemplate[index]] = static_cast<std::uint32_t>((templateCount - 1 - index) / VisitChunkSize);
    std::vector<std::uint32_t> order(shared.Nodes.size());
    for (std::uint32_t node = 0; node < order.size(); ++node)
        order[node] = node;
    const auto letterCount = [&](std::uint32_t node) { return std::popcount(shared.Nodes[node].Letters); };
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (letterCount(a) != letterCount(b))
            return letterCount(a) < letterCount(b);
        if (shared.Nodes[a].Operator != shared.Nodes[b].Operator)
            return shared.Nodes[a].Operator < shared.Nodes[b].Operator;
        if (visitChunkOfNode[a] != visitChunkOfNode[b])
            return visitChunkOfNode[a] > visitChunkOfNode[b];
        return a < b;
    });
    return order;
}

// Segments of consecutive nodes with one operator; the roots start a segment of their own.
std::vector<TCatalogueSegment> FindSegments(std::span<const TCatalogueNode> nodes, std::size_t firstRoot)
{
    std::vector<TCatalogueSegment> segments;
    for (std::size_t node = 4; node < nodes.size(); ++node) {
        if (segments.empty() || segments.back().Operator != nodes[node].Operator || node == firstRoot)
            segments.push_back({node, node, nodes[node].Operator});
        segments.back().End = node + 1;
    }
    return segments;
}

// Each chunk's roots: one run in each segment of roots, which holds one operator.
std::vector<TCatalogueSegment> FindChunkSegments(const TCatalogueTables& tables, std::size_t firstRoot)
{
    const std::size_t templateCount = tables.RootVisit.size();
    const std::size_t chunkCount = (templateCount + VisitChunkSize - 1) / VisitChunkSize;
    std::vector<TCatalogueSegment> chunkSegments(chunkCount * ChunkSegmentsPerChunk, TCatalogueSegment{0, 0, '+'});
    std::size_t rootSegment = 0;  // at most one for each operator
    for (const TCatalogueSegment& segment : tables.Segments) {
        if (segment.Begin < firstRoot)
            continue;
        for (std::size_t node = segment.Begin; node < segment.End; ++node) {
            const std::size_t chunk = tables.RootVisit[node - firstRoot] / VisitChunkSize;
            TCatalogueSegment& run = chunkSegments[chunk * ChunkSegmentsPerChunk + rootSegment];
            if (run.Begin == run.End)
                run = {node, node, segment.Operator};
            run.End = node + 1;
        }
        ++rootSegment;
    }
    return chunkSegments;
}

// RenderSkeleton of each template, by visit, with where its letters stand.
std::vector<TTemplateSkeleton> FindSkeletons(std::span<const std::string_view> templates)
{
    std::vector<TTemplateSkeleton> skeletons(templates.size());
    for (std::size_t index = 0; index < templates.size(); ++index) {
        TTemplateSkeleton& s = skeletons[templates.size() - 1 - index];
        s.Skeleton = RenderSkeleton(templates[index]);
        // The operator symbols' UTF-8 bytes are all above 0x7F, so every A to D is a letter.
        for (std::size_t position = 0; position < s.Skeleton.Length; ++position)
            if (IsTemplateLetter(s.Skeleton.Bytes[position]))
                s.LetterPosition[static_cast<std::size_t>(s.Skeleton.Bytes[position] - 'A')] = static_cast<std::uint8_t>(position);
    }
    return skeletons;
}

// For each digit pattern, a bit for each visit whose template renders as one visited before
// it when the digits follow the pattern. Digits are one character each, so two renderings
// are alike exactly when their skeletons are alike with each letter replaced by the first
// letter of equal digit.
std::vector<std::uint64_t> FindRepeatedRenderings(std::span<const TTemplateSkeleton> skeletons)
{
    const std::size_t wordCount = VisitWordCount(skeletons.size());
    std::vector<std::uint64_t> repeated(DigitPatternCount * wordCount, 0);
    std::vector<TRenderedText> texts(skeletons.size());
    for (std::size_t pattern = 0; pattern < DigitPatternCount; ++pattern) {
        // The pattern's first letter of equal digit for each letter (see DigitPatternOf);
        // the numbers where one is not a first letter itself stand for no digits.
        const std::array<std::size_t, 4> firstEqual = {0, pattern % 2, pattern / 2 % 3, pattern / 6};
        if (std::any_of(firstEqual.begin(), firstEqual.end(), [&](std::size_t f) { return firstEqual[f] != f; }))
            continue;
        std::vector<std::pair<std::string_view, std::size_t>> textAndVisit(skeletons.size());
        for (std::size_t visit = 0; visit < skeletons.size(); ++visit) {
            texts[visit] = skeletons[visit].Skeleton;
            for (std::size_t letter = 0; letter < 4; ++letter)
                texts[visit].Bytes[skeletons[visit].LetterPosition[letter]] = static_cast<char>('A' + firstEqual[letter]);
            textAndVisit[visit] = {texts[visit].Text(), visit};
        }
        // Sorted, alike texts come together, each group in visiting order: all but the
        // first of a group repeat it.
        std::sort(textAndVisit.begin(), textAndVisit.end());
        for (std::size_t k = 1; k < textAndVisit.size(); ++k)
            if (textAndVisit[k].first == textAndVisit[k - 1].first) {
                const std::size_t visit = textAndVisit[k].second;
                repeated[pattern * wordCount + visit / 64] |= std::uint64_t{1} << (visit % 64);
            }
    }
    return repeated;
}

}  // namespace

TCatalogueTables BuildCatalogueTables(std::span<const std::string_view> templates)
{
    const TSharedNodes shared = ShareSubexpressions(templates);
    const std::vector<std::uint32_t> order = ComputingOrder(shared);
    std::vector<std::uint16_t> position(shared.Nodes.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        position[order[index]] = static_cast<std::uint16_t>(index);

    TCatalogueTables tables;
    for (const std::uint32_t node : order) {
        const TSharedNode& n = shared.Nodes[node];
        tables.Nodes.push_back({n.Operator == 0 ? std::uint16_t{0} : position[n.Left],
                                n.Operator == 0 ? std::uint16_t{0} : position[n.Right], n.Operator});
    }
    const std::size_t firstRoot = tables.Nodes.size() - templates.size();
    tables.Segments = FindSegments(tables.Nodes, firstRoot);
    tables.RootVisit.resize(templates.size());
    tables.RootOfVisit.resize(templates.size());
    for (std::size_t index = 0; index < templates.size(); ++index) {
        const std::size_t visit = templates.size() - 1 - index;
        const std::size_t root = position[shared.RootOfTemplate[index]] - firstRoot;
        tables.RootVisit[root] = static_cast<std::uint16_t>(visit);
        tables.RootOfVisit[visit] = static_cast<std::uint16_t>(root);
    }
    tables.ChunkSegments = FindChunkSegments(tables, firstRoot);
    tables.SkeletonOfVisit = FindSkeletons(templates);
    tables.RepeatedRenderings = FindRepeatedRenderings(tables.SkeletonOfVisit);
    return tables;
}

}  // namespace zelka
