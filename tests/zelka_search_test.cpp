// Tests of the search for one digit set, AddResult, the results as data and the survey.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "catalogue/Templates.h"
#include "reference/ReferenceSearch.h"
#include "search/ZelkaSearch.h"
#include "tests/support/RecordedLines.h"
#include "tests/support/StringListLines.h"

namespace zelka {
namespace {

// Each call runs on a search of its own, so nothing carries over and the results of two calls can
// be compared with each other.
std::vector<std::string> Search(TDigitSet digits, std::int32_t min, std::int32_t max)
{
    TZelkaSearch search;
    search.FMin = min;
    search.FMax = max;
    search.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
    return LinesOf(search.FResults);
}

// The lines of the plain search (ReferenceSearch.cpp).
std::vector<std::string> ReferenceSearch(TDigitSet digits, std::int32_t min, std::int32_t max)
{
    TZelkaSearch search;
    search.FMin = min;
    search.FMax = max;
    ReferenceSearchOneSet(search, digits);
    return LinesOf(search.FResults);
}

std::vector<std::string> ReferenceSurvey(std::int32_t min, std::int32_t max)
{
    TZelkaSearch search;
    search.FMin = min;
    search.FMax = max;
    TStringList lines;
    ReferenceSearchAllSets(search, lines);
    return LinesOf(lines);
}

std::vector<std::string> Survey(std::int32_t min, std::int32_t max)
{
    TZelkaSearch search;
    search.FMin = min;
    search.FMax = max;
    TStringList lines;
    search.SearchAllSets(lines);
    return LinesOf(lines);
}

TEST(SearchOneSetTest, EdgeCases)
{
    struct TCase {
        TDigitSet digits;
        std::int32_t min, max;
        std::vector<std::string> lines;
    };
    // The first set reaches 10 through a negative value: (1－7)×5 = -30, and -30÷3 = -10, listed as
    // 10. For 1158 the steps must stay exact fractions: 1÷5 - 1 = -4/5, and 8 divided by that is
    // -10. A minimum above the maximum lists nothing.
    const TCase cases[] = {
        {{1, 3, 5, 7}, 10, 10, {"|((1－7)×5)÷3|= 10", "|((1＋5)＋7)－3|= 10"}},
        {{1, 1, 5, 8}, 10, 10, {"|8÷((1÷5)－1)|= 10"}},
        {{9, 9, 3, 2}, 10, 10, {"|((9÷3)＋9)－2|= 10"}},  // two templates render this
        {{9, 9, 9, 9}, 6561, 6561, {"|((9×9)×9)×9|=6561"}},
        {{1, 2, 3, 4}, 11, 10, {}},
        {{1, 2, 3, 4}, 99999, 99999, {}},  // above every defined value
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Search(c.digits, c.min, c.max), c.lines)
            << int(c.digits[0]) << int(c.digits[1]) << int(c.digits[2]) << int(c.digits[3]) << " in " << c.min << ".." << c.max;
}

// With four zeros a defined expression can only be 0 and every quotient is undefined, so the 23
// lines are the renderings without a division.
TEST(SearchOneSetTest, ZerosGiveTwentyThreeLinesAndNoDivisionByZero)
{
    const std::vector<std::string> lines = Search({0, 0, 0, 0}, 0, 0);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines.front(), "|(0×0)－(0×0)|=  0");
    // The text check catches a 0 written right after ÷; a divisor in parentheses, as in ÷(0－0),
    // would raise the count above 23 instead.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("÷0"), std::string::npos) << line;
}

// An undefined expression must have no value that some range could include. Widening 0..0 to the
// top of std::int32_t adds nothing for the four zeros, and 99999 alone finds nothing for 1233,
// where 3－3 can be a divisor.
TEST(SearchOneSetTest, UndefinedExpressionsAreNeverListedWhateverTheBounds)
{
    EXPECT_EQ(Search({0, 0, 0, 0}, 0, 99999), Search({0, 0, 0, 0}, 0, 0));
    EXPECT_EQ(Search({0, 0, 0, 0}, 0, std::numeric_limits<std::int32_t>::max()), Search({0, 0, 0, 0}, 0, 0));
    EXPECT_EQ(Search({1, 2, 3, 3}, 99999, 99999), std::vector<std::string>{});
    // A negative minimum excludes nothing, since the bounds apply to absolute values; the whole of
    // std::int32_t therefore gives the listing of 0 to 6561.
    EXPECT_EQ(Search({1, 2, 3, 3}, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()),
              Search({1, 2, 3, 3}, 0, 6561));
}

TEST(SearchOneSetTest, OneTwoThreeFour)
{
    const std::vector<std::string> tens = Search({1, 2, 3, 4}, 10, 10);
    ASSERT_EQ(tens.size(), 17u);
    EXPECT_EQ(tens.front(), "|(3×4)－(2÷1)|= 10");
    EXPECT_EQ(tens.back(), "|((1＋2)＋3)＋4|= 10");
    // Negative values are listed by their absolute value.
    EXPECT_NE(std::find(tens.begin(), tens.end(), "|(1×2)－(3×4)|= 10"), tens.end());

    // The listing rises by value, so the greatest ones end it: 5×2×3 = 30, 4×2×4 = 32 and 3×3×4 =
    // 36.
    const std::vector<std::string> all = Search({1, 2, 3, 4}, 0, 6561);
    ASSERT_EQ(all.size(), 350u);
    EXPECT_EQ(std::vector<std::string>(all.end() - 3, all.end()),
              (std::vector<std::string>{"|((1＋4)×2)×3|= 30", "|((1＋3)×2)×4|= 32", "|((1＋2)×3)×4|= 36"}));
}

// FValues[i] must be the number at the end of FResults[i], so an insertion has to move both lists
// alike.
TEST(SearchOneSetTest, ValuesRunParallelToTheLines)
{
    TZelkaSearch search;
    search.FMin = 0;
    search.FMax = 6561;
    search.SearchOneSet(1, 3, 5, 7);
    ASSERT_GT(search.FResults.Count(), 100u);
    for (std::size_t i = 0; i < search.FResults.Count(); ++i) {
        const std::string_view line = search.FResults[i];
        EXPECT_EQ(std::stoi(std::string(line.substr(line.rfind('=') + 1))), search.FValues[i]) << line;
    }
}

// The caller clears nothing between the searches. 1234 has 350 lines over the full range and 1357
// only two at 10, so a line kept from the first search would show.
TEST(SearchOneSetTest, SecondShorterSearchLeavesNothingOfTheFirst)
{
    TZelkaSearch search;
    search.FMin = 0;
    search.FMax = 6561;
    search.SearchOneSet(1, 2, 3, 4);
    search.FMin = 10;
    search.FMax = 10;
    search.SearchOneSet(1, 3, 5, 7);
    EXPECT_EQ(LinesOf(search.FResults), (std::vector<std::string>{"|((1－7)×5)÷3|= 10", "|((1＋5)＋7)－3|= 10"}));
}

// The digits must be checked before the old result is given up. The range stays as constructed,
// and the expected lines are those of 10 to 10.
TEST(SearchOneSetTest, DigitAboveNineRaisesAndKeepsThePreviousResult)
{
    TZelkaSearch search;
    search.SearchOneSet(1, 3, 5, 7);
    for (const TDigitSet digits : {TDigitSet{12, 3, 5, 7}, TDigitSet{1, 3, 5, 10}, TDigitSet{255, 0, 0, 0}})
        EXPECT_THROW(search.SearchOneSet(digits[0], digits[1], digits[2], digits[3]), TRangeError);
    EXPECT_EQ(LinesOf(search.FResults), (std::vector<std::string>{"|((1－7)×5)÷3|= 10", "|((1＋5)＋7)－3|= 10"}));
}

// The second argument is reported as B. JapaneseErrorText words its own sentence from these
// fields, so they must hold the same numbers as what().
TEST(SearchOneSetTest, DigitErrorNamesTheDigit)
{
    TZelkaSearch search;
    try {
        search.SearchOneSet(1, 12, 5, 7);
        FAIL() << "no error";
    } catch (const TDigitRangeError& error) {
        EXPECT_STREQ(error.what(), "range error: digit B is 12, not 0 to 9");
        EXPECT_EQ(error.Letter, 'B');
        EXPECT_EQ(error.Value, 12);
        EXPECT_EQ(error.MinValue, 0);
        EXPECT_EQ(error.MaxValue, 9);
    }
}

// Every digit tuple, the widest range: the same lines as the plain search.
TEST(SearchOneSetTest, SameListingAsThePlainSearchForEveryDigitTuple)
{
    // One search serves all 10000 tuples, so state left by one would show in the next. Digits out
    // of ascending order, such as 7531, are tried too.
    TZelkaSearch search;
    search.FMin = 0;
    search.FMax = 6561;
    for (int tuple = 0; tuple < 10000; ++tuple) {
        const TDigitSet d = DigitStringOf(tuple);
        search.SearchOneSet(d[0], d[1], d[2], d[3]);
        ASSERT_EQ(LinesOf(search.FResults), ReferenceSearch(d, 0, 6561)) << "digits " << tuple;
    }
}

// Here the bounds must leave values out, unlike in the full range. For 1234, whose greatest value
// is 36, the range 100 to 729 must give nothing.
TEST(SearchOneSetTest, SameListingAsThePlainSearchForNarrowRanges)
{
    const std::pair<std::int32_t, std::int32_t> ranges[] = {{10, 10}, {24, 24}, {3, 17}, {100, 729}};
    for (const auto& [min, max] : ranges)
        for (const TDigitSet& d : AllDigitSets)
            ASSERT_EQ(Search(d, min, max), ReferenceSearch(d, min, max))
                << int(d[0]) << int(d[1]) << int(d[2]) << int(d[3]) << " in " << min << ".." << max;
}

// Equal absolute values keep the order of adding: y (3) goes before x (5), z (5) after x, w (-3)
// between y and x, and v (0) in front.
TEST(AddResultTest, InsertsAfterEveryLineOfNoGreaterAbsoluteValue)
{
    TZelkaSearch search;
    search.AddResult("x", 5);
    search.AddResult("y", 3);
    search.AddResult("z", 5);
    search.AddResult("w", -3);
    search.AddResult("v", 0);
    EXPECT_EQ(LinesOf(search.FResults), (std::vector<std::string>{"         v=  0", "         y=  3", "         w= -3",
                                                                  "         x=  5", "         z=  5"}));
    // FValues holds absolute values, hence 3 for w, whose line keeps its sign.
    EXPECT_EQ(std::vector<std::int32_t>(search.FValues.begin(), search.FValues.begin() + 5),
              (std::vector<std::int32_t>{0, 3, 3, 5, 5}));
}

// Template numbers count from 1: TemplateCount - 3 comes back as Templates[TemplateCount - 4].
// Without a number the template is empty. The expression is handed over as added; only the text is
// padded, to ten columns before the "=".
TEST(AddResultTest, LinesOfTextAloneHaveNoTemplateAndTheirExpressionUnpadded)
{
    TZelkaSearch search;
    search.AddResult("ab", 5);
    search.AddResult("|((1＋5)＋7)－3|", -10, TemplateCount - 3);
    search.AddResult("", 7);
    TRecordedLines lines;
    search.WriteResults(lines);
    ASSERT_EQ(lines.Lines.size(), 3u);
    EXPECT_EQ(lines.Lines[0].Results, (std::vector<TRecordedResult>{{5, "", "ab", "        ab=  5"}}));
    EXPECT_EQ(lines.Lines[1].Results, (std::vector<TRecordedResult>{{7, "", "", "          =  7"}}));
    EXPECT_EQ(lines.Lines[2].Results, (std::vector<TRecordedResult>{
                                          {10, std::string(Templates[TemplateCount - 4]), "|((1＋5)＋7)－3|", "|((1＋5)＋7)－3|=-10"}}));
    // One past the last template is refused. ResultLine counts from 0, so 3 is just past the three
    // lines, which also shows that the refused call added none.
    EXPECT_THROW(search.AddResult("x", 1, TemplateCount + 1), TRangeError);
    EXPECT_THROW(search.ResultLine(3), TRangeError);
}

// The capacity is exact: the call that fills the last place succeeds, and the next raises and
// leaves the count unchanged.
TEST(AddResultTest, RaisesBeyondValueCapacity)
{
    TZelkaSearch search;
    for (std::size_t i = 0; i < TZelkaSearch::ValueCapacity; ++i)
        search.AddResult("e", 1);
    EXPECT_THROW(search.AddResult("e", 1), TRangeError);
    EXPECT_EQ(search.FResults.Count(), TZelkaSearch::ValueCapacity);
}

// Every set at the widest range: each line handed over with the template that renders its
// expression and evaluates to its value, the same data as the plain search's.
TEST(SearchOneSetTest, HandsOverEachLinesTemplateRenderingAndValue)
{
    TZelkaSearch search, reference;
    search.FMin = reference.FMin = 0;
    search.FMax = reference.FMax = 6561;
    for (const TDigitSet& d : AllDigitSets) {
        search.SearchOneSet(d[0], d[1], d[2], d[3]);
        ReferenceSearchOneSet(reference, d);
        TRecordedLines lines, referenceLines;
        // WriteResults must replace what the output held: a line left over would break the
        // comparison with the reference.
        lines.Append("old line");
        search.WriteResults(lines);
        reference.WriteResults(referenceLines);
        ASSERT_EQ(lines.Lines, referenceLines.Lines) << int(d[0]) << int(d[1]) << int(d[2]) << int(d[3]);
        ASSERT_EQ(lines.Lines.size(), search.FResults.Count());
        for (const TRecordedLine& line : lines.Lines) {
            ASSERT_EQ(line.Kind, TRecordedLine::Result);
            const TRecordedResult& result = line.Results.at(0);
            std::string rendering;
            RenderTemplate(result.Template, d, rendering);
            EXPECT_EQ(rendering, result.Expression);
            // The template's value is exact and must be whole: for |((1－7)×5)÷3| it is 10 over 1,
            // the bars having removed the sign.
            TFraction value;
            EvaluateTemplate(result.Template, d, value);
            EXPECT_EQ(value, (TFraction{result.Value, 1})) << result.Text;
            std::string text;
            FormatResultLine(result.Expression, result.Value, text);
            EXPECT_EQ(text, result.Text);
        }
    }
}

// Sets without an answer get a line too, just the digits, a colon and a blank: six characters. The
// 163 of these leave 552 of the 715 sets that reach 10.
TEST(SearchAllSetsTest, LinesForTheInitialRange)
{
    const std::vector<std::string> lines = Survey(10, 10);
    ASSERT_EQ(lines.size(), 715u);
    for (std::size_t i = 0; i <= 5; ++i)
        EXPECT_EQ(lines[i], "000" + std::to_string(i) + ": ");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.size() == 6; }), 163);
    auto lineOf = [&](const std::string& prefix) {
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
        return at == lines.end() ? std::string("(none)") : *at;
    };
    EXPECT_EQ(lineOf("1357: "), "1357: |((1－7)×5)÷3|= 10    |((1＋5)＋7)－3|= 10    ");
    // Four blanks follow each result, the last one too. Two of these three expressions are -10
    // before the sign is dropped.
    EXPECT_EQ(lineOf("0019: "),
              "0019: |((0×0)－1)－9|= 10    |((0×0)＋1)＋9|= 10    |((0＋0)－1)－9|= 10    ");
    EXPECT_EQ(lineOf("1158: "), "1158: |8÷((1÷5)－1)|= 10    ");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"8899: ", "8999: |((9＋9)÷9)＋8|= 10    ", "9999: |((9×9)＋9)÷9|= 10    "}));
}

TEST(SearchAllSetsTest, SameLinesAsThePlainSurvey)
{
    // Ranges whose first lines come from the first value, from a few values, from the
    // ordinary search after those, and from none; and bounds far outside the values.
    const std::pair<std::int32_t, std::int32_t> ranges[] = {
        {10, 10}, {0, 6561}, {0, 0},  {100, 300}, {11, 9}, {1, 2}, {5, 6}, {-5, 12}, {6561, 6561},
        {std::numeric_limits<std::int32_t>::max() - 2, std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
    };
    // At the ends of std::int32_t a step such as FMax + 1 or FMax - FMin would overflow; the
    // extreme ranges guard against that.
    for (const auto& [min, max] : ranges)
        EXPECT_EQ(Survey(min, max), ReferenceSurvey(min, max)) << min << ".." << max;
}

// The survey's lines handed over as data: the digits and each result line's template,
// rendering and value, as the plain survey hands them, and each result line's text as a part
// of the line's; sets found by the lanes, by the ordinary search and the last set among them.
TEST(SearchAllSetsTest, HandsOverTheSameDataAsThePlainSurvey)
{
    // With 11 to 9 no set has a result, yet all the lines must still be handed over with their
    // digits.
    const std::pair<std::int32_t, std::int32_t> ranges[] = {{10, 10}, {100, 300}, {11, 9}};
    for (const auto& [min, max] : ranges) {
        TZelkaSearch search, reference;
        search.FMin = reference.FMin = min;
        search.FMax = reference.FMax = max;
        TRecordedLines lines, referenceLines;
        search.SearchAllSets(lines);
        ReferenceSearchAllSets(reference, referenceLines);
        EXPECT_EQ(lines.ClearCount, 1);
        ASSERT_EQ(lines.Lines.size(), DigitSetCount);
        EXPECT_EQ(lines.Lines, referenceLines.Lines) << min << ".." << max;
        for (std::size_t set = 0; set < DigitSetCount; ++set) {
            EXPECT_EQ(lines.Lines[set].Kind, TRecordedLine::Survey);
            EXPECT_EQ(lines.Lines[set].Digits, AllDigitSets[set]);
            // A negative PlaceInLine is raised to 0, where the line's digits stand, so the
            // comparison fails with its message instead of substr raising for a huge offset.
            for (const TRecordedResult& result : lines.Lines[set].Results)  // a part of the line, for the page to mark
                EXPECT_EQ(lines.Lines[set].LineText.substr(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.PlaceInLine, 0)),
                                                           result.Text.size()),
                          result.Text) << lines.Lines[set].LineText << " at " << result.PlaceInLine;
        }
    }
}

// A survey line can show fewer results than the set has: 0000 has 23 lines at 0 and shows three.
// For the last set, 9999, FResults must still hold the full listing, as after SearchOneSet.
TEST(SearchAllSetsTest, ClearsTheOutputAndLeavesTheLastSetsWholeResult)
{
    TZelkaSearch search;
    search.FMin = 0;
    search.FMax = 6561;
    TStringList lines;
    lines.Append("old line");
    search.SearchAllSets(lines);
    EXPECT_EQ(lines.Count(), 715u);
    EXPECT_EQ(lines[0], "0000: |(0×0)－(0×0)|=  0    |(0×0)＋(0×0)|=  0    |(0－0)×(0－0)|=  0    ");
    EXPECT_EQ(LinesOf(search.FResults), Search({9, 9, 9, 9}, 0, 6561));
    EXPECT_GT(search.FResults.Count(), 3u);
}

}  // namespace
}  // namespace zelka
