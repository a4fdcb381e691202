// Tests of the table of digit sets against the published figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "search/SetsTable.h"

namespace zelka {
namespace {

TEST(SetsTableTest, PublishedFiguresAtTen)
{
    std::vector<TSetRow> rows;
    TabulateSets(10, 10, false, rows);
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
    TabulateSets(10, 10, true, rows);
    ASSERT_EQ(rows.size(), 10000u);
    EXPECT_EQ(rows[1357].Digits, (TDigitSet{1, 3, 5, 7}));
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const TSetRow& r) { return r.Counts.Lines > 0; }), 5878);
}

TEST(SetsTableTest, BoundsOutsideTheLimitsAreRangeErrors)
{
    std::vector<TSetRow> rows;
    EXPECT_THROW(TabulateSets(-1, 10, false, rows), TBoundRangeError);
    EXPECT_THROW(TabulateSets(0, 6562, true, rows), TBoundRangeError);
}

}  // namespace
}  // namespace zelka
