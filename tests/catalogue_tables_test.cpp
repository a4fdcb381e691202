// Tests of the catalogue's tables: those written into the program at build time are the ones
// built at run time, and their runs and chunks hold every node where the searches look.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/InOrderForms.h"
#include "catalogue/ProgramCatalogues.h"
#include "catalogue/Templates.h"

namespace zelka {
namespace {

template <typename T>
std::vector<T> ListOf(std::span<const T> items)
{
    return {items.begin(), items.end()};
}

void ExpectWrittenAsBuilt(const TCatalogueTablesView& written, const TCatalogueTables& built)
{
    EXPECT_EQ(ListOf(written.Nodes), built.Nodes);
    EXPECT_EQ(ListOf(written.Segments), built.Segments);
    EXPECT_EQ(ListOf(written.ChunkSegments), built.ChunkSegments);
    EXPECT_EQ(ListOf(written.RootVisit), built.RootVisit);
    EXPECT_EQ(ListOf(written.RootOfVisit), built.RootOfVisit);
    EXPECT_EQ(ListOf(written.SkeletonOfVisit), built.SkeletonOfVisit);
    EXPECT_EQ(ListOf(written.RepeatedRenderings), built.RepeatedRenderings);
}

TEST(CatalogueTablesTest, WrittenAtBuildTimeAsBuiltAtRunTime)
{
    ExpectWrittenAsBuilt(TemplatesCatalogueTables, BuildCatalogueTables(Templates));
    EXPECT_EQ(ListOf(InOrderFunctionOf()), FindInOrderFunctions());
    EXPECT_EQ(ListOf(InOrderCatalogueForms()), FindInOrderCatalogueForms(FindInOrderFunctions()));
    ExpectWrittenAsBuilt(InOrderCatalogueTables, BuildCatalogueTables(InOrderTemplatesOf(InOrderCatalogueForms())));
}

// Operands before the nodes that use them, the roots last and one segment of one operator
// for each run; the visits and roots map one to one.
TEST(CatalogueTablesTest, NodesComeAfterTheirOperandsInRunsOfOneOperator)
{
    const TCatalogueTablesView& tables = TemplatesCatalogueTables;
    const std::size_t firstRoot = tables.Nodes.size() - TemplateCount;
    std::size_t covered = 4;
    for (const TCatalogueSegment& segment : tables.Segments) {
        EXPECT_EQ(segment.Begin, covered);
        EXPECT_TRUE(segment.Begin < firstRoot ? segment.End <= firstRoot : true) << "a segment crosses into the roots";
        for (std::size_t node = segment.Begin; node < segment.End; ++node) {
            EXPECT_EQ(tables.Nodes[node].Operator, segment.Operator);
            EXPECT_LT(tables.Nodes[node].Left, segment.Begin);
            EXPECT_LT(tables.Nodes[node].Right, segment.Begin);
        }
        covered = segment.End;
    }
    EXPECT_EQ(covered, tables.Nodes.size());
    for (std::size_t root = 0; root < TemplateCount; ++root)
        EXPECT_EQ(tables.RootOfVisit[tables.RootVisit[root]], root);
}

// Each chunk's runs hold exactly the roots of the templates visited in that chunk.
TEST(CatalogueTablesTest, ChunkRunsHoldEachChunksRoots)
{
    const TCatalogueTablesView& tables = TemplatesCatalogueTables;
    const std::size_t firstRoot = tables.Nodes.size() - TemplateCount;
    const std::size_t chunkCount = (TemplateCount + VisitChunkSize - 1) / VisitChunkSize;
    ASSERT_EQ(tables.ChunkSegments.size(), chunkCount * ChunkSegmentsPerChunk);
    for (std::size_t chunk = 0; chunk < chunkCount; ++chunk) {
        std::set<std::size_t> fromRuns, expected;
        for (const TCatalogueSegment& run : tables.ChunkSegments.subspan(chunk * ChunkSegmentsPerChunk, ChunkSegmentsPerChunk))
            for (std::size_t node = run.Begin; node < run.End; ++node) {
                EXPECT_EQ(tables.Nodes[node].Operator, run.Operator);
                fromRuns.insert(node);
            }
        for (std::size_t visit = chunk * VisitChunkSize; visit < std::min((chunk + 1) * VisitChunkSize, TemplateCount); ++visit)
            expected.insert(firstRoot + tables.RootOfVisit[visit]);
        EXPECT_EQ(fromRuns, expected) << "chunk " << chunk;
    }
}

TEST(CatalogueTablesTest, RejectsTemplatesItCannotServe)
{
    const std::string_view cases[][2] = {
        {"AB+C+D+", "AB+C+D+"},  // given twice
        {"AB+C+D+", "AB+C+A+"},  // a letter twice
        {"AB+C+D+", "AB+C+"},    // three letters
        {"AB+C+D+", "AB+C+D"},   // not one expression
        {"AB+C+D+", "AB+C%D+"},  // not an operator
        {"AB+C+D+", "AB+C+E+"},  // not a letter of the four
    };
    for (const auto& templates : cases)
        EXPECT_THROW(BuildCatalogueTables(templates), TRangeError) << templates[1];
}

}  // namespace
}  // namespace zelka
