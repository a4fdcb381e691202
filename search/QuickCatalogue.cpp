// Builds the shared-subexpression form of the catalogue (for Templates, at compile time)
// and evaluates it.
#include "search/QuickCatalogue.h"

#include <algorithm>
#include <bit>
#include <string>
#include <version>

// Where the standard library's vector works at compile time, the compiler builds the form of
// Templates; with an older library (such as the WebAssembly build's), or clang before 15 (which
// cannot run libstdc++'s), the first search does.
#if defined(__cpp_lib_constexpr_vector) && __cpp_lib_constexpr_vector >= 201907L && \
    !(defined(__clang__) && __clang_major__ < 15)
#define ZELKA_CATALOGUE_CONSTEXPR constexpr
#define ZELKA_CATALOGUE_AT_COMPILE_TIME 1
#else
#define ZELKA_CATALOGUE_CONSTEXPR
#define ZELKA_CATALOGUE_AT_COMPILE_TIME 0
#endif

#include "search/Limits.h"
#include "search/Templates.h"
#include "arith/ZelkaErrors.h"

namespace zelka {

// The shared-subexpression form as plain lists.
struct TCatalogueForm {
    std::vector<TCatalogueNode> Nodes;
    std::vector<TCatalogueSegment> Segments;
    // ChunkSegmentsPerChunk for each chunk of visits, as ChunkSegmentList gives them.
    std::vector<TCatalogueSegment> ChunkSegments;
    std::vector<std::uint16_t> RootVisit;
    std::vector<std::uint16_t> RootOfVisit;
    std::vector<TTemplateSkeleton> SkeletonOfVisit;
    // DigitPatternCount rows of VisitWordCount(templates) words, as RepeatsRendering reads them.
    std::vector<std::uint64_t> RepeatedRenderings;
};

namespace {

[[noreturn]] void RaiseBadTemplate(std::string_view t, std::string_view problem)
{
    throw TRangeError("template \"" + std::string(t) + "\": " + std::string(problem));
}

// A text built while reading a template, at most a rendering long (TRenderedText::MaxLength).
struct TSkeletonText {
    std::array<char, 2 * TRenderedText::MaxLength> Bytes{};
    std::size_t Length = 0;

    constexpr std::string_view Text() const { return {Bytes.data(), Length}; }
    // Keeps what fits; the caller tests Length against the limit after each step.
    constexpr void Append(std::string_view part)
    {
        for (const char c : part)
            if (Length < Bytes.size())
                Bytes[Length++] = c;
    }
};

// For each digit pattern, a bit for each visit whose template renders as one visited before
// it when the digits follow the pattern. Digits are one character each, so two renderings
// are alike exactly when their skeletons are alike with each letter replaced by the first
// letter of equal digit.
ZELKA_CATALOGUE_CONSTEXPR std::vector<std::uint64_t> FindRepeatedRenderings(std::span<const TTemplateSkeleton> skeletons)
{
    const std::size_t wordCount = VisitWordCount(skeletons.size());
    std::vector<std::uint64_t> repeated(DigitPatternCount * wordCount, 0);
    std::vector<TRenderedText> texts(skeletons.size());
    const auto textOf = [&](std::size_t visit) { return std::string_view(texts[visit].Bytes.data(), texts[visit].Length); };
    // Each text's hash above its visit's number: sorted, alike texts come together, each
    // group in visiting order. Sorting numbers keeps the compiler's work small.
    constexpr unsigned VisitBits = 16;
    std::vector<std::uint64_t> keys(skeletons.size());
    for (std::size_t pattern = 0; pattern < DigitPatternCount; ++pattern) {
        // The pattern's first letter of equal digit for each letter (see DigitPatternOf);
        // the numbers where one is not a first letter itself stand for no digits.
        const std::array<std::size_t, 4> firstEqual = {0, pattern % 2, pattern / 2 % 3, pattern / 6};
        if (std::any_of(firstEqual.begin(), firstEqual.end(), [&](std::size_t f) { return firstEqual[f] != f; }))
            continue;
        for (std::size_t visit = 0; visit < skeletons.size(); ++visit) {
            texts[visit] = skeletons[visit].Skeleton;
            for (std::size_t letter = 0; letter < 4; ++letter)
                texts[visit].Bytes[skeletons[visit].LetterPosition[letter]] = static_cast<char>('A' + firstEqual[letter]);
            std::uint64_t hash = 0xCBF2'9CE4'8422'2325u;  // FNV-1a
            for (const char c : textOf(visit))
                hash = (hash ^ static_cast<unsigned char>(c)) * 0x100'0000'01B3u;
            keys[visit] = hash << VisitBits | visit;
        }
        std::sort(keys.begin(), keys.end());
        // Within a group of equal hashes, a text repeats when an earlier one is alike.
        std::size_t groupBegin = 0;
        for (std::size_t k = 1; k < keys.size(); ++k) {
            if (keys[k] >> VisitBits != keys[groupBegin] >> VisitBits) {
                groupBegin = k;
                continue;
            }
            const std::size_t visit = keys[k] & ((1u << VisitBits) - 1);
            for (std::size_t earlier = groupBegin; earlier < k; ++earlier)
                if (textOf(keys[earlier] & ((1u << VisitBits) - 1)) == textOf(visit)) {
                    repeated[pattern * wordCount + visit / 64] |= std::uint64_t{1} << (visit % 64);
                    break;
                }
        }
    }
    return repeated;
}

// constexpr where the library allows, so that the compiler builds the form of Templates.
// Equal subexpressions of different templates become one node: a node is known by its
// operator and its two operand nodes, which are shared already.
ZELKA_CATALOGUE_CONSTEXPR TCatalogueForm BuildCatalogueForm(std::span<const std::string_view> templates)
{
    struct TBuildNode {
        char Operator;
        std::uint32_t Left;
        std::uint32_t Right;
        std::uint8_t Letters;  // a bit for each of A to D below this node
        bool IsRoot;
    };
    std::vector<TBuildNode> built;
    for (std::uint8_t letter = 0; letter < 4; ++letter)
        built.push_back({0, 0, 0, static_cast<std::uint8_t>(1u << letter), false});
    // Open addressing on operator and operands; a slot holds node + 1, or 0 when free.
    std::size_t slotCount = 1;
    while (slotCount < 2 * (4 + 3 * templates.size()))
        slotCount *= 2;
    std::vector<std::uint32_t> slots(slotCount, 0);
    const auto nodeFor = [&](char op, std::uint32_t left, std::uint32_t right) {
        std::size_t slot = (static_cast<std::size_t>(op) * 0x9E3779B1u ^ left * 0x85EBCA77u ^ right * 0xC2B2AE3Du) & (slotCount - 1);
        for (; slots[slot] != 0; slot = (slot + 1) & (slotCount - 1)) {
            const TBuildNode& n = built[slots[slot] - 1];
            if (n.Operator == op && n.Left == left && n.Right == right)
                return slots[slot] - 1;
        }
        built.push_back({op, left, right, static_cast<std::uint8_t>(built[left].Letters | built[right].Letters), false});
        slots[slot] = static_cast<std::uint32_t>(built.size());
        return static_cast<std::uint32_t>(built.size() - 1);
    };

    TCatalogueForm form;
    std::vector<std::uint32_t> rootOfTemplate;
    for (const std::string_view t : templates) {
        std::array<std::uint32_t, 4> stack{};
        std::array<TSkeletonText, 4> text;  // the skeleton so far, bracketed as RenderSkeleton does
        std::size_t count = 0;
        for (const char c : t) {
            const std::string_view symbol = OperatorSymbolText(c);
            if (IsTemplateLetter(c)) {
                if (count == stack.size())
                    RaiseBadTemplate(t, "more than four values on the stack");
                stack[count] = static_cast<std::uint32_t>(c - 'A');
                text[count] = {};
                text[count++].Append(std::string_view(&c, 1));
            } else if (!symbol.empty()) {
                if (count < 2)
                    RaiseBadTemplate(t, "an operator lacks an operand");
                const std::uint32_t left = stack[count - 2], right = stack[count - 1];
                if ((built[left].Letters & built[right].Letters) != 0)
                    RaiseBadTemplate(t, "a letter appears twice");
                stack[count - 2] = nodeFor(c, left, right);
                TSkeletonText joined;
                joined.Append("(");
                joined.Append(text[count - 2].Text());
                joined.Append(symbol);
                joined.Append(text[count - 1].Text());
                joined.Append(")");
                if (joined.Length > TRenderedText::MaxLength)
                    RaiseBadTemplate(t, "rendering too long");
                text[count - 2] = joined;
                --count;
            } else {
                RaiseBadTemplate(t, "a character is neither A to D nor an operator");
            }
        }
        if (count != 1 || built[stack[0]].Letters != 0b1111)
            RaiseBadTemplate(t, "not one complete expression over each of A to D");
        if (built[stack[0]].IsRoot)
            RaiseBadTemplate(t, "given twice");
        built[stack[0]].IsRoot = true;
        rootOfTemplate.push_back(stack[0]);

        // The outermost brackets become the bars that stand for the absolute value.
        TTemplateSkeleton skeleton;
        skeleton.Skeleton.Length = text[0].Length;
        for (std::size_t position = 0; position < text[0].Length; ++position) {
            const char c = text[0].Bytes[position];
            const bool outermost = position == 0 || position + 1 == text[0].Length;
            skeleton.Skeleton.Bytes[position] = outermost ? '|' : c;
            if (IsTemplateLetter(c))
                skeleton.LetterPosition[c - 'A'] = static_cast<std::uint8_t>(position);
        }
        form.SkeletonOfVisit.push_back(skeleton);
    }
    std::reverse(form.SkeletonOfVisit.begin(), form.SkeletonOfVisit.end());
    if (built.size() > 65536)
        throw TRangeError("too many subexpressions for 16-bit node numbers");

    // Fewer letters first, so that operands come before the nodes that use them and the
    // whole expressions (four letters, every one a root) come last; then by operator, so
    // that few segments hold all nodes. The roots of each operator go by chunks of
    // VisitChunkSize visits, so that a search can compute the templates it visits first
    // first; the last chunk comes first, near the order the templates were built in, which
    // the one-set evaluation reads its operands in fastest. Then as built.
    std::vector<std::uint32_t> visitChunkOfNode(built.size(), 0);
    for (std::size_t index = 0; index < templates.size(); ++index)
        visitChunkOfNode[rootOfTemplate[index]] =
            static_cast<std::uint32_t>((templates.size() - 1 - index) / TQuickCatalogue::VisitChunkSize);
    std::vector<std::uint32_t> order(built.size());
    for (std::uint32_t node = 0; node < order.size(); ++node)
        order[node] = node;
    const auto letterCount = [&](std::uint32_t node) { return std::popcount(built[node].Letters); };
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (letterCount(a) != letterCount(b))
            return letterCount(a) < letterCount(b);
        if (built[a].Operator != built[b].Operator)
            return built[a].Operator < built[b].Operator;
        if (visitChunkOfNode[a] != visitChunkOfNode[b])
            return visitChunkOfNode[a] > visitChunkOfNode[b];
        return a < b;
    });
    std::vector<std::uint16_t> position(built.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        position[order[index]] = static_cast<std::uint16_t>(index);
    for (const std::uint32_t node : order) {
        const TBuildNode& n = built[node];
        form.Nodes.push_back({n.Operator == 0 ? std::uint16_t{0} : position[n.Left],
                              n.Operator == 0 ? std::uint16_t{0} : position[n.Right], n.Operator});
    }

    // The roots start a segment of their own.
    const std::size_t firstRoot = form.Nodes.size() - templates.size();
    for (std::size_t node = 4; node < form.Nodes.size(); ++node) {
        if (form.Segments.empty() || form.Segments.back().Operator != form.Nodes[node].Operator || node == firstRoot)
            form.Segments.push_back({node, node, form.Nodes[node].Operator});
        form.Segments.back().End = node + 1;
    }

    form.RootVisit.resize(templates.size());
    form.RootOfVisit.resize(templates.size());
    for (std::size_t index = 0; index < templates.size(); ++index) {
        const std::size_t visit = templates.size() - 1 - index;
        const std::size_t root = position[rootOfTemplate[index]] - firstRoot;
        form.RootVisit[root] = static_cast<std::uint16_t>(visit);
        form.RootOfVisit[visit] = static_cast<std::uint16_t>(root);
    }
    // Each chunk's roots: one run in each segment of roots, which holds one operator.
    const std::size_t chunkCount = (templates.size() + TQuickCatalogue::VisitChunkSize - 1) / TQuickCatalogue::VisitChunkSize;
    form.ChunkSegments.assign(chunkCount * TQuickCatalogue::ChunkSegmentsPerChunk, TCatalogueSegment{0, 0, '+'});
    std::size_t rootSegment = 0;  // at most one for each operator
    for (const TCatalogueSegment& segment : form.Segments) {
        if (segment.Begin < firstRoot)
            continue;
        for (std::size_t node = segment.Begin; node < segment.End; ++node) {
            const std::size_t chunk = form.RootVisit[node - firstRoot] / TQuickCatalogue::VisitChunkSize;
            TCatalogueSegment& run = form.ChunkSegments[chunk * TQuickCatalogue::ChunkSegmentsPerChunk + rootSegment];
            if (run.Begin == run.End)
                run = {node, node, segment.Operator};
            run.End = node + 1;
        }
        ++rootSegment;
    }
    form.RepeatedRenderings = FindRepeatedRenderings(form.SkeletonOfVisit);
    return form;
}

// The form of Templates in fixed arrays, as the compiler leaves it in the program.
struct TTemplatesForm {
    std::array<TCatalogueNode, 4 + 3 * TemplateCount> Nodes{};
    std::size_t NodeCount = 0;
    // Letter counts 2 to 4 times four operators at most, as BuildCatalogueForm orders them.
    std::array<TCatalogueSegment, 12> Segments{};
    std::size_t SegmentCount = 0;
    static constexpr std::size_t ChunkCount = (TemplateCount + TQuickCatalogue::VisitChunkSize - 1) / TQuickCatalogue::VisitChunkSize;
    std::array<TCatalogueSegment, ChunkCount * TQuickCatalogue::ChunkSegmentsPerChunk> ChunkSegments{};
    std::array<std::uint16_t, TemplateCount> RootVisit{};
    std::array<std::uint16_t, TemplateCount> RootOfVisit{};
    std::array<TTemplateSkeleton, TemplateCount> SkeletonOfVisit{};
    std::array<std::uint64_t, DigitPatternCount * VisitWordCount(TemplateCount)> RepeatedRenderings{};
};

ZELKA_CATALOGUE_CONSTEXPR TTemplatesForm MakeTemplatesForm()
{
    const TCatalogueForm form = BuildCatalogueForm(Templates);
    TTemplatesForm fixed;
    std::copy(form.Nodes.begin(), form.Nodes.end(), fixed.Nodes.begin());
    fixed.NodeCount = form.Nodes.size();
    if (form.Segments.size() > fixed.Segments.size())
        throw TRangeError("more segments than room for them");  // stops the compilation
    std::copy(form.Segments.begin(), form.Segments.end(), fixed.Segments.begin());
    fixed.SegmentCount = form.Segments.size();
    std::copy(form.ChunkSegments.begin(), form.ChunkSegments.end(), fixed.ChunkSegments.begin());
    std::copy(form.RootVisit.begin(), form.RootVisit.end(), fixed.RootVisit.begin());
    std::copy(form.RootOfVisit.begin(), form.RootOfVisit.end(), fixed.RootOfVisit.begin());
    std::copy(form.SkeletonOfVisit.begin(), form.SkeletonOfVisit.end(), fixed.SkeletonOfVisit.begin());
    std::copy(form.RepeatedRenderings.begin(), form.RepeatedRenderings.end(), fixed.RepeatedRenderings.begin());
    return fixed;
}

#if ZELKA_CATALOGUE_AT_COMPILE_TIME
constexpr TTemplatesForm TemplatesFormBuilt = MakeTemplatesForm();
const TTemplatesForm& TemplatesForm()
{
    return TemplatesFormBuilt;
}
#else
const TTemplatesForm& TemplatesForm()
{
    static const TTemplatesForm form = MakeTemplatesForm();
    return form;
}
#endif

}  // namespace

const TQuickCatalogue& TQuickCatalogue::Instance()
{
    const TTemplatesForm& form = TemplatesForm();
    static const TQuickCatalogue catalogue(std::span(form.Nodes.data(), form.NodeCount),
                                           std::span(form.Segments.data(), form.SegmentCount), form.ChunkSegments, form.RootVisit,
                                           form.RootOfVisit, form.SkeletonOfVisit, form.RepeatedRenderings);
    return catalogue;
}

TQuickCatalogue::TQuickCatalogue(std::span<const std::string_view> templates)
    : Form(std::make_shared<const TCatalogueForm>(BuildCatalogueForm(templates))),
      Nodes(Form->Nodes),
      Segments(Form->Segments),
      ChunkSegments(Form->ChunkSegments),
      RootVisit(Form->RootVisit),
      RootOfVisitList(Form->RootOfVisit),
      SkeletonOfVisit(Form->SkeletonOfVisit),
      RepeatedRenderings(Form->RepeatedRenderings)
{
}

TQuickCatalogue::TQuickCatalogue(std::span<const TCatalogueNode> nodes, std::span<const TCatalogueSegment> segments,
                                 std::span<const TCatalogueSegment> chunkSegments,
                                 std::span<const std::uint16_t> rootVisit, std::span<const std::uint16_t> rootOfVisit,
                                 std::span<const TTemplateSkeleton> skeletonOfVisit,
                                 std::span<const std::uint64_t> repeatedRenderings)
    : Nodes(nodes),
      Segments(segments),
      ChunkSegments(chunkSegments),
      RootVisit(rootVisit),
      RootOfVisitList(rootOfVisit),
      SkeletonOfVisit(skeletonOfVisit),
      RepeatedRenderings(repeatedRenderings)
{
}

void TQuickCatalogue::Evaluate(const TDigitSet& digits, TNodeValues& values) const
{
    // One test for the whole set: the products below stay in 32 bits only for digits to 9.
    if (std::max({digits[0], digits[1], digits[2], digits[3]}) > 9)
        CheckDigitSet(digits);
    values.resize(Nodes.size());
    for (std::size_t letter = 0; letter < 4; ++letter)
        values[letter] = {digits[letter], 1};
    // No reduction to lowest terms: over digits 0 to 9 no numerator or denominator
    // gets above 6561 in absolute value. A zero denominator marks a division by zero and
    // stays zero in every node above it.
    for (const TCatalogueSegment& segment : Segments) {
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

}  // namespace zelka
