// Tests of the ticket rule: its forms and which are one calculation, its listing against a
// plain enumeration with exact fractions, and the published figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/InOrderForms.h"
#include "catalogue/Limits.h"
#include "catalogue/ProgramCatalogues.h"
#include "search/ZelkaSearch.h"
#include "tests/support/RecordedLines.h"
#include "tests/support/StringListLines.h"

namespace zelka {
namespace {

// The form's exact value, signed; FailedValue when it divides by zero.
TFraction ExactValue(std::string_view form, const TDigitSet& digits)
{
    TFraction value;
    EvaluateTemplateSigned(form, digits, value);
    return value;
}

bool IsDefined(const TFraction& value)
{
    return !(value.Num == FailedValue && value.Den == 1);
}

TEST(InOrderFormsTest, FiveBracketingsOfSixtyFourOperatorTriplesWithTheLettersInOrder)
{
    const std::span<const std::string_view> forms = InOrderForms();
    ASSERT_EQ(forms.size(), 320u);
    EXPECT_EQ(forms.front(), "AB+C+D+");
    EXPECT_EQ(forms[1], "AB+C+D-");
    EXPECT_EQ(forms[64], "ABC++D+");
    EXPECT_EQ(forms.back(), "ABCD///");
    EXPECT_EQ(std::set<std::string_view>(forms.begin(), forms.end()).size(), 320u);
    for (const std::string_view form : forms) {
        std::string letters;
        std::copy_if(form.begin(), form.end(), std::back_inserter(letters), IsTemplateLetter);
        EXPECT_EQ(letters, "ABCD") << form;
    }
}

// Forms of one calculation agree on every digit string where both are defined, and forms
// of different ones differ on some: checked exactly over every seventh digit string.
TEST(InOrderFormsTest, OneCalculationExactlyWhenTheValuesAgreeWhereDefined)
{
    const std::span<const std::string_view> forms = InOrderForms();
    const std::span<const std::uint16_t> functionOf = InOrderFunctionOf();
    std::vector<std::vector<TFraction>> values(forms.size());
    for (std::size_t form = 0; form < forms.size(); ++form)
        for (int string = 0; string < 10000; string += 7)
            values[form].push_back(ExactValue(forms[form], DigitStringOf(string)));
    const auto agree = [&](std::size_t a, std::size_t b) {
        bool differ = false;
        for (std::size_t k = 0; k < values[a].size() && !differ; ++k)
            differ = IsDefined(values[a][k]) && IsDefined(values[b][k]) && !(values[a][k] == values[b][k]);
        return !differ;
    };
    std::set<std::uint16_t> functions;
    for (std::size_t form = 0; form < forms.size(); ++form) {
        ASSERT_LE(functionOf[form], form);
        EXPECT_EQ(functionOf[functionOf[form]], functionOf[form]) << forms[form];
        EXPECT_TRUE(agree(form, functionOf[form])) << forms[form] << " and " << forms[functionOf[form]];
        functions.insert(functionOf[form]);
    }
    for (const std::uint16_t a : functions)
        for (const std::uint16_t b : functions) {
            if (a < b) {
                EXPECT_FALSE(agree(a, b)) << forms[a] << " and " << forms[b];
            }
        }
    EXPECT_EQ(functions.size(), 176u);
}

// The catalogue leaves a form out only where an earlier form it holds has the same value on
// every digit string, defined or not; the forms it holds each differ from the earlier ones of
// their calculation somewhere.
TEST(InOrderFormsTest, FormsLeftOutAreEarlierFormsOnEveryDigitString)
{
    const std::span<const std::string_view> forms = InOrderForms();
    const std::span<const std::uint16_t> held = InOrderCatalogueForms();
    std::vector<std::vector<TFraction>> values(forms.size());
    for (std::size_t form = 0; form < forms.size(); ++form)
        for (int string = 0; string < 10000; ++string)
            values[form].push_back(ExactValue(forms[form], DigitStringOf(string)));
    std::vector<std::size_t> earlierHeld;
    for (std::size_t form = 0; form < forms.size(); ++form) {
        const bool isHeld = std::find(held.begin(), held.end(), form) != held.end();
        const auto same = [&](std::size_t earlier) { return values[earlier] == values[form]; };
        EXPECT_EQ(std::any_of(earlierHeld.begin(), earlierHeld.end(), same), !isHeld) << forms[form];
        if (isHeld)
            earlierHeld.push_back(form);
    }
    EXPECT_EQ(held.size(), 191u);
    EXPECT_TRUE(std::is_sorted(held.begin(), held.end()));
}

// The plain way: each form in turn with exact fractions; a calculation is taken at its first
// form defined for the digits, listed when its value is whole and in range, by value, equal
// values as the forms come, without the bars.
std::vector<TRecordedResult> PlainInOrder(const TDigitSet& digits, std::int32_t min, std::int32_t max)
{
    const std::span<const std::string_view> forms = InOrderForms();
    std::set<std::uint16_t> taken;
    std::vector<TRecordedResult> lines;
    for (std::size_t form = 0; form < forms.size(); ++form) {
        const TFraction value = ExactValue(forms[form], digits);
        if (!IsDefined(value) || !taken.insert(InOrderFunctionOf()[form]).second)
            continue;
        if (value.Den != 1 || value.Num < min || value.Num > max)
            continue;
        std::string rendering;
        RenderTemplate(forms[form], digits, rendering);
        rendering = rendering.substr(1, rendering.size() - 2);
        std::string text;
        FormatResultLine(rendering, value.Num, text);
        lines.push_back({value.Num, std::string(forms[form]), rendering, text});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.Value < b.Value; });
    return lines;
}

TEST(InOrderSearchTest, SameLinesAsThePlainEnumerationForEveryDigitString)
{
    const std::pair<std::int32_t, std::int32_t> ranges[] = {{10, 10}, {-6561, 6561}};
    TZelkaSearch search;
    search.FRule = TSearchRule::InOrder;
    for (const auto& [min, max] : ranges) {
        search.FMin = min;
        search.FMax = max;
        for (int string = 0; string < 10000; string += (min == max ? 1 : 3)) {
            const TDigitSet digits = DigitStringOf(string);
            search.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
            TRecordedLines lines;
            search.WriteResults(lines);
            std::vector<TRecordedResult> results;
            for (const TRecordedLine& line : lines.Lines)
                results.push_back(line.Results.at(0));
            ASSERT_EQ(results, PlainInOrder(digits, min, max)) << string << " in " << min << ".." << max;
        }
    }
}

TEST(InOrderSearchTest, ValuesThemselvesInRangeByValueWithoutBars)
{
    TZelkaSearch search;
    search.FRule = TSearchRule::InOrder;
    search.FMin = -100;
    search.FMax = -90;
    search.SearchOneSet(1, 3, 5, 7);
    EXPECT_EQ(LinesOf(search.FResults), std::vector<std::string>{"(1－(3×5))×7=-98"});
    search.FMin = 10;
    search.FMax = 10;
    // 1－3＋5＋7 bracketed in any way is one calculation, listed once.
    search.SearchOneSet(1, 3, 5, 7);
    EXPECT_EQ(LinesOf(search.FResults), std::vector<std::string>{"((1－3)＋5)＋7= 10"});
    // The catalogue's rule takes the absolute value; this one does not.
    search.SearchOneSet(7, 5, 3, 1);
    const std::vector<std::string> reversed = LinesOf(search.FResults);
    EXPECT_TRUE(std::all_of(reversed.begin(), reversed.end(), [](const std::string& line) { return !line.starts_with("|"); }));
    EXPECT_THROW(search.SearchOneSet(1, 3, 10, 7), TDigitRangeError);
}

TEST(InOrderSearchTest, PublishedFiguresOfTheTicketRule)
{
    TZelkaSearch search;
    search.FRule = TSearchRule::InOrder;
    int strings = 0, stringsWithoutZero = 0;
    for (int string = 0; string < 10000; ++string) {
        const TDigitSet d = DigitStringOf(string);
        search.SearchOneSet(d[0], d[1], d[2], d[3]);
        if (search.FResults.Count() > 0) {
            ++strings;
            stringsWithoutZero += std::find(d.begin(), d.end(), 0) == d.end();
        }
    }
    EXPECT_EQ(strings, 5878);
    EXPECT_EQ(stringsWithoutZero, 4452);
}

}  // namespace
}  // namespace zelka
