// Tests of the target statistics: the published figure, the bounds, and every count held
// against a plain count over the search's results.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "search/ZelkaSearch.h"
#include "stats/TargetStatistics.h"

namespace {

using zelka::TTargetCount;

// Equal bounds ask for one target, so one entry comes back. A set that makes 10 adds one to Sets
// and each of its orders adds one to Strings: {1, 1, 5, 8} brings 1 and 12.
TEST(TargetStatisticsTest, TenIsMadeBy552SetsAnd8147Strings)
{
    std::vector<TTargetCount> counts;
    zelka::CountTargets(10, 10, counts);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].Target, 10);
    EXPECT_EQ(counts[0].Sets, 552);
    EXPECT_EQ(counts[0].Strings, 8147);
}

// In order: 5,878 strings make 10; and each count is the number of strings (and of sets
// with any such string) whose search under the ticket rule lists a line of that target.
TEST(TargetStatisticsTest, InOrderCountsStringsThatMakeTheTargetInTheirOrder)
{
    std::vector<TTargetCount> counts;
    // The range starts at 0, so a target is also its index: counts[10] is the entry of target 10.
    zelka::CountTargetsInOrder(0, 30, counts);
    ASSERT_EQ(counts.size(), 31u);
    EXPECT_EQ(counts[10].Strings, 5878);
    zelka::TZelkaSearch search;
    search.FRule = zelka::TSearchRule::InOrder;
    for (const std::int32_t target : {0, 10, 24, 30}) {
        // With both bounds on one target, whatever the search lists makes that target. A result
        // count above zero is then enough, and a string with several lines still counts once.
        search.FMin = search.FMax = target;
        std::int32_t strings = 0;
        std::set<std::array<std::uint8_t, 4>> sets;
        for (int string = 0; string < 10000; ++string) {
            std::array<std::uint8_t, 4> d = zelka::DigitStringOf(string);
            search.SearchOneSet(d[0], d[1], d[2], d[3]);
            if (search.FResults.Count() > 0) {
                ++strings;
                // Sorting has to wait until the search is done, because this rule depends on the
                // order of the digits. Sorted, 1158 and 8511 become the same key and count as one
                // set.
                std::sort(d.begin(), d.end());
                sets.insert(d);
            }
        }
        EXPECT_EQ(counts[static_cast<std::size_t>(target)].Strings, strings) << target;
        EXPECT_EQ(counts[static_cast<std::size_t>(target)].Sets, static_cast<std::int32_t>(sets.size())) << target;
    }
    zelka::CountTargetsInOrder(11, 10, counts);
    EXPECT_TRUE(counts.empty());
    EXPECT_THROW(zelka::CountTargetsInOrder(0, 6562, counts), zelka::TBoundRangeError);
}

TEST(TargetStatisticsTest, LowerBoundAboveUpperGivesNoTargets)
{
    // An entry is put in beforehand, so an empty vector afterwards shows that old contents are
    // dropped.
    std::vector<TTargetCount> counts{{1, 2, 3}};
    zelka::CountTargets(11, 10, counts);
    EXPECT_TRUE(counts.empty());
}

TEST(TargetStatisticsTest, BoundsOutsideZeroTo6561AreRangeErrors)
{
    // Each case gives the bound expected in the error and its value. In 10 to -1 the bounds are
    // crossed as well, yet the range error comes before the empty result that 11 to 10 gives.
    const struct {
        std::int32_t min, max;
        zelka::TBound bound;
        long long value;
    } cases[] = {
        {-1, 10, zelka::TBound::Lower, -1},
        {0, 6562, zelka::TBound::Upper, 6562},
        {6562, 6562, zelka::TBound::Lower, 6562},  // the lower bound is checked first
        {10, -1, zelka::TBound::Upper, -1},
    };
    for (const auto& c : cases) {
        std::vector<TTargetCount> counts{{1, 2, 3}};
        // Written out instead of EXPECT_THROW because the members of the caught error are checked
        // too; ADD_FAILURE is reached only if the call returns.
        try {
            zelka::CountTargets(c.min, c.max, counts);
            ADD_FAILURE() << "no error for " << c.min << " to " << c.max;
        } catch (const zelka::TBoundRangeError& error) {
            EXPECT_EQ(error.Bound, c.bound) << c.min << " to " << c.max;
            EXPECT_EQ(error.Value, c.value) << c.min << " to " << c.max;
        }
        // The entry put in above must still be there, so the bounds have to be checked before
        // counts is cleared or filled.
        EXPECT_EQ(counts.size(), 1u) << "nothing changes on an error";
    }
}

// Four digits have 4! = 24 orders, divided by the factorial of how often each digit occurs: {0, 0,
// 1, 9} gives 24 / 2 = 12, {1, 1, 5, 5} gives 24 / (2 × 2) = 6 and {8, 9, 9, 9} gives 24 / 6 = 4.
TEST(TargetStatisticsTest, StringCountOfSetDividesByEachDigitsRepeats)
{
    struct TCase {
        zelka::TDigitSet digits;
        std::int32_t strings;
    };
    const TCase cases[] = {
        {{1, 3, 5, 7}, 24}, {{0, 0, 1, 9}, 12}, {{1, 1, 5, 5}, 6}, {{8, 9, 9, 9}, 4}, {{9, 9, 9, 9}, 1},
        // the digits in any order
        {{7, 3, 1, 5}, 24}, {{9, 0, 1, 0}, 12}, {{5, 1, 5, 1}, 6}, {{9, 8, 9, 9}, 4},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(zelka::StringCountOfSet(c.digits), c.strings)
            << int{c.digits[0]} << int{c.digits[1]} << int{c.digits[2]} << int{c.digits[3]};
    // Every string has the digits of exactly one set.
    std::int32_t strings = 0;
    // The sets split the 10,000 strings between them, so a set left out of AllDigitSets or listed
    // twice would throw the sum off.
    for (const zelka::TDigitSet& digits : zelka::AllDigitSets)
        strings += zelka::StringCountOfSet(digits);
    EXPECT_EQ(strings, 10000);
}

// Every target from 0 to 6561 against the values the search lists for each set, with the
// strings counted by sorting the digits of each of the 10,000 strings.
TEST(TargetStatisticsTest, EveryTargetAgreesWithAPlainCountOverTheSearchResults)
{
    std::map<zelka::TDigitSet, std::set<std::int32_t>> valuesOfSet;
    zelka::TZelkaSearch search;
    search.FMin = 0;
    search.FMax = zelka::BoundMax;
    // Each digit starts at the one before it, so each set comes up once, in ascending order, which
    // is also the form of its key in valuesOfSet.
    for (std::uint8_t a = 0; a <= 9; ++a)
        for (std::uint8_t b = a; b <= 9; ++b)
            for (std::uint8_t c = b; c <= 9; ++c)
                for (std::uint8_t d = c; d <= 9; ++d) {
                    search.SearchOneSet(a, b, c, d);
                    // operator[] makes an entry even for a set without values, so the size check
                    // below and the later at(digits) hold for such a set too.
                    std::set<std::int32_t>& values = valuesOfSet[{a, b, c, d}];
                    values.insert(search.FValues.begin(), search.FValues.begin() + static_cast<std::ptrdiff_t>(search.FResults.Count()));
                }
    // Choosing 4 of 10 digits with repeats allowed gives 13 × 12 × 11 × 10 / 24 = 715 sets.
    ASSERT_EQ(valuesOfSet.size(), 715u);

    std::vector<TTargetCount> expected;
    for (std::int32_t target = 0; target <= zelka::BoundMax; ++target)
        expected.push_back({target, 0, 0});
    for (const auto& [digits, values] : valuesOfSet)
        for (const std::int32_t value : values)
            ++expected.at(static_cast<std::size_t>(value)).Sets;
    for (int number = 0; number < 10000; ++number) {
        zelka::TDigitSet digits = zelka::DigitStringOf(number);
        // The strings are counted one at a time, without StringCountOfSet, which keeps the
        // expectation independent of it: 5181 and 8115 both sort to {1, 1, 5, 8}, and each adds
        // one to every value of that set.
        std::sort(digits.begin(), digits.end());
        for (const std::int32_t value : valuesOfSet.at(digits))
            ++expected.at(static_cast<std::size_t>(value)).Strings;
    }

    std::vector<TTargetCount> counts;
    zelka::CountTargets(0, zelka::BoundMax, counts);
    ASSERT_EQ(counts.size(), expected.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i].Target, expected[i].Target);
        EXPECT_EQ(counts[i].Sets, expected[i].Sets) << "target " << expected[i].Target;
        EXPECT_EQ(counts[i].Strings, expected[i].Strings) << "target " << expected[i].Target;
    }

    // A narrower range gives the same counts for its targets, whatever lies outside it.
    for (const auto& [min, max] : {std::pair{0, 0}, std::pair{9, 24}, std::pair{6561, 6561}}) {
        // counts is reused, so each call must replace what the last one left. Entry i now stands
        // for min + i: 9 to 24 gives 16 entries, the first for target 9, while expected is still
        // indexed by the target itself.
        zelka::CountTargets(min, max, counts);
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(max - min + 1));
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const TTargetCount& count = counts[i];
            ASSERT_EQ(count.Target, min + static_cast<std::int32_t>(i));
            const TTargetCount& whole = expected.at(static_cast<std::size_t>(count.Target));
            EXPECT_EQ(count.Sets, whole.Sets) << "target " << count.Target << " of " << min << " to " << max;
            EXPECT_EQ(count.Strings, whole.Strings) << "target " << count.Target << " of " << min << " to " << max;
        }
    }
}

// The same under the ticket rule: every target from 0 to 6561 against the values each
// string's search lists, and a narrower range against the whole.
TEST(TargetStatisticsTest, InOrderEveryTargetAgreesWithAPlainCountOverTheSearchResults)
{
    std::vector<TTargetCount> expected;
    for (std::int32_t target = 0; target <= zelka::BoundMax; ++target)
        expected.push_back({target, 0, 0});
    // Under this rule the orders of one set can make different values, so each string is searched
    // by itself and this map gathers the union over the strings of a set. Sets can be counted only
    // once that union is complete.
    std::map<zelka::TDigitSet, std::set<std::int32_t>> valuesOfSet;
    zelka::TZelkaSearch search;
    search.FRule = zelka::TSearchRule::InOrder;
    search.FMin = 0;
    search.FMax = zelka::BoundMax;
    for (int number = 0; number < 10000; ++number) {
        zelka::TDigitSet digits = zelka::DigitStringOf(number);
        search.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
        const std::set<std::int32_t> values(search.FValues.begin(),
                                            search.FValues.begin() + static_cast<std::ptrdiff_t>(search.FResults.Count()));
        for (const std::int32_t value : values)
            ++expected.at(static_cast<std::size_t>(value)).Strings;
        std::sort(digits.begin(), digits.end());
        // Values already present are ignored, so a set that makes a target in several orders still
        // adds only one to Sets.
        valuesOfSet[digits].insert(values.begin(), values.end());
    }
    for (const auto& [digits, values] : valuesOfSet)
        for (const std::int32_t value : values)
            ++expected.at(static_cast<std::size_t>(value)).Sets;

    std::vector<TTargetCount> counts;
    for (const auto& [min, max] : {std::pair{0, zelka::BoundMax}, std::pair{24, 24}, std::pair{6000, 6561}}) {
        zelka::CountTargetsInOrder(min, max, counts);
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(max - min + 1));
        for (const TTargetCount& count : counts) {
            const TTargetCount& whole = expected.at(static_cast<std::size_t>(count.Target));
            // ASSERT ends the test at the first difference; the widest range alone has 6562
            // entries that could each report a failure.
            ASSERT_EQ(count.Sets, whole.Sets) << "target " << count.Target << " of " << min << " to " << max;
            ASSERT_EQ(count.Strings, whole.Strings) << "target " << count.Target << " of " << min << " to " << max;
        }
    }
}

}  // namespace
