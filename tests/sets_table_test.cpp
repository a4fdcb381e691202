// Tests of the table of digit sets against the published figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/Limits.h"
#include "reference/ReferenceSearch.h"
#include "stats/SetsTable.h"

namespace zelka {
namespace {

TEST(SetsTableTest, PublishedFiguresAtTen)
{
    std::vector<TSetRow> rows;
    TabulateSets(10, 10, TSearchRule::Catalogue, rows);
    ASSERT_EQ(rows.size(), 715u);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const TSetRow& r) { return r.Counts.Lines > 0; }), 552);
    // 48 sets without a 0 cannot make 10.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const TSetRow& r) { return r.Digits[0] != 0 && r.Counts.Lines == 0; }),
              48);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const TSetRow& r) { return r.Counts.Level == 5; }), 4);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const TSetRow& a, const TSetRow& b) { return a.Digits < b.Digits; }));
}

TEST(SetsTableTest, InOrderOneRowForEachDigitString)
{
    std::vector<TSetRow> rows;
    TabulateSets(10, 10, TSearchRule::InOrder, rows);
    ASSERT_EQ(rows.size(), 10000u);
    EXPECT_EQ(rows[1357].Digits, (TDigitSet{1, 3, 5, 7}));
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const TSetRow& r) { return r.Counts.Lines > 0; }), 5878);
}

// Takes in all four fields, so the row comparison below also covers Fraction and Level, which its
// failure message does not print.
bool operator==(const TAnswerCounts& a, const TAnswerCounts& b)
{
    return a.Lines == b.Lines && a.Distinct == b.Distinct && a.Fraction == b.Fraction && a.Level == b.Level;
}

// The table from the lanes, row for row as the plain search of each set or string gives it.
TEST(SetsTableTest, SameRowsAsThePlainSearchOfEach)
{
    struct TRange {
        std::int32_t min, max;
    };
    // One target, the edges of the limits, every value, a wide range, and none; and 4369, whose
    // product with 15 is 2^16 - 1, as -1 is in 16 bits (0135 makes -1/15 in order).
    const TRange ranges[] = {{10, 10}, {0, 0}, {24, 24}, {6561, 6561}, {0, 6561}, {50, 200}, {11, 10}, {4369, 4369}};
    for (const TSearchRule rule : {TSearchRule::Catalogue, TSearchRule::InOrder})
        for (const TRange& range : ranges) {
            std::vector<TSetRow> rows, expected;
            TabulateSets(range.min, range.max, rule, rows);
            ReferenceTabulateSets(range.min, range.max, rule, expected);
            ASSERT_EQ(rows.size(), expected.size());
            for (std::size_t k = 0; k < rows.size(); ++k) {
                ASSERT_EQ(rows[k].Digits, expected[k].Digits);
                ASSERT_TRUE(rows[k].Counts == expected[k].Counts)
                    << range.min << ".." << range.max << (rule == TSearchRule::InOrder ? " in order, " : ", ") << int(rows[k].Digits[0])
                    << int(rows[k].Digits[1]) << int(rows[k].Digits[2]) << int(rows[k].Digits[3]) << ": lines "
                    << rows[k].Counts.Lines << " against " << expected[k].Counts.Lines << ", distinct "
                    << rows[k].Counts.Distinct << " against " << expected[k].Counts.Distinct;
            }
        }
}

TEST(SetsTableTest, BoundsOutsideTheLimitsAreRangeErrors)
{
    std::vector<TSetRow> rows(1);
    EXPECT_THROW(TabulateSets(-1, 10, TSearchRule::Catalogue, rows), TBoundRangeError);
    EXPECT_THROW(TabulateSets(0, 6562, TSearchRule::InOrder, rows), TBoundRangeError);
    EXPECT_EQ(rows.size(), 1u) << "nothing changes on an error";
}

}  // namespace
}  // namespace zelka
