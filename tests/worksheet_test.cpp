// Tests of worksheets: the same sheets from release to release, every puzzle at its level with
// its whole key of answers the check accepts, no set twice, and settings refused with reasons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/Limits.h"
#include "play/AnswerCheck.h"
#include "play/Worksheet.h"
#include "stats/AnswerCounts.h"
#include "texts/DigitsText.h"

namespace zelka {
namespace {

// Makes worksheets with MakeWorksheet and holds them to fixed lines of digits, to the counts and
// the answer check of the search, and to the exact words of each refusal. Settings builds the
// input, with the seed first as the one value that has no default. DigitsOf turns a sheet into one
// line, so that a whole sheet compares with one string. The tests keep no state between them.
TWorksheetSettings Settings(std::uint64_t seed, std::int32_t count = 20, std::int32_t level = MixedLevels,
                            std::int32_t min = 10, std::int32_t max = 10, TSearchRule rule = TSearchRule::Catalogue)
{
    // The braces fill the fields by position, count first and seed third, which is not the order
    // of the parameters. Count and level, or min and max, could be swapped here without a compiler
    // error.
    return {count, level, seed, min, max, rule};
}

std::string DigitsOf(const TWorksheet& sheet)
{
    std::string digits;
    for (const TWorksheetPuzzle& puzzle : sheet.Puzzles)
        digits += (digits.empty() ? "" : " ") + DigitsText(puzzle.Digits);
    return digits;
}

// The sheets of a few settings, held here so that a sheet printed once can be printed again
// from its number in every later release.
TEST(WorksheetTest, TheSameSettingsGiveTheSameSheet)
{
    // The strings fix the order of the puzzles as well as the choice, so a change that only
    // reorders a sheet fails here too.
    const struct {
        TWorksheetSettings settings;
        std::string digits;
    } cases[] = {
        {Settings(1234), "2345 5678 2246 1129 3458 2355 1223 1155 2367 1288 2266 0459 1447 2666 9999 4889 1337 3478 1158 1199"},
        {Settings(1, 5, 2), "2778 3689 1223 0258 2288"},
        {Settings(42, 8, MixedLevels, 10, 10, TSearchRule::InOrder), "1944 2555 0524 3557 8971 6623 2942 6987"},
        {Settings(9999, 6, 3, 20, 30), "4999 6666 6888 0688 0667 0788"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DigitsOf(MakeWorksheet(c.settings)), c.digits) << c.settings.Seed;
}

TEST(WorksheetTest, EveryPuzzleHasItsLevelItsWholeKeyAndAnswersTheCheckAccepts)
{
    // Settings(4, 4, 5) asks for four puzzles at level 5 from 10 to 10, as many as there are, so
    // that sheet has to use every one.
    for (const TWorksheetSettings& settings :
         {Settings(1), Settings(2, 60), Settings(3, 30, 1), Settings(4, 4, 5), Settings(5, 12, MixedLevels, 0, 100), Settings(8, 6, 3, 20, 30),
          Settings(6, 20, MixedLevels, 10, 10, TSearchRule::InOrder), Settings(7, 10, 4, 24, 24, TSearchRule::InOrder)}) {
        const TWorksheet sheet = MakeWorksheet(settings);
        ASSERT_EQ(sheet.Puzzles.size(), static_cast<std::size_t>(settings.Count));
        std::set<TDigitSet> seen;
        std::int32_t previousLevel = LevelMin;
        for (const TWorksheetPuzzle& puzzle : sheet.Puzzles) {
            const TSearchRequest request{puzzle.Digits, settings.Min, settings.Max, settings.Rule};
            // This has to come before the insert below: seen then holds the earlier puzzles alone,
            // and the first puzzle must be number 0 + 1 = 1.
            EXPECT_EQ(puzzle.Number, static_cast<std::int32_t>(seen.size() + 1));
            EXPECT_TRUE(seen.insert(puzzle.Digits).second) << DigitsText(puzzle.Digits) << " twice";
            const TAnswerCounts counts = AnswerCountsOf(request);
            EXPECT_EQ(puzzle.Level, counts.Level);
            EXPECT_EQ(puzzle.Distinct, counts.Distinct);
            EXPECT_EQ(puzzle.Fraction, counts.Fraction);
            // On a mixed sheet a level may repeat but not fall: 1, 1, 3 passes, while 1, 3, 2
            // fails at the 2.
            if (settings.Level != MixedLevels)
                EXPECT_EQ(puzzle.Level, settings.Level);
            else
                EXPECT_GE(puzzle.Level, previousLevel) << "a mixed sheet rises from easy to hard";
            previousLevel = puzzle.Level;
            ASSERT_EQ(puzzle.Answers.size(), static_cast<std::size_t>(puzzle.Distinct)) << DigitsText(puzzle.Digits);
            std::set<std::string> answers(puzzle.Answers.begin(), puzzle.Answers.end());
            // A key with one answer twice and another left out would still have the right size;
            // the set drops the repeat and shows it.
            EXPECT_EQ(answers.size(), puzzle.Answers.size());
            for (const std::string& answer : puzzle.Answers) {
                const TCheckResult check = CheckAnswer(request, answer);
                EXPECT_TRUE(check.Solution) << DigitsText(puzzle.Digits) << " " << answer << ": " << check.Verdict;
            }
        }
    }
}

TEST(WorksheetTest, SettingsThatMakeNoSheetAreRefusedWithAReason)
{
    // The greatest product of four digits is 9×9×9×9 = 6561 and the next, 9×9×9×8 = 5832, is below
    // 6000, so the range from 6000 to 6561 leaves the set 9999 alone.
    const struct {
        TWorksheetSettings settings;
        std::string what;
        std::string japanese;
    } cases[] = {
        {Settings(1, 0), "count is 0, not 1 to 60", "問題の数 0 は 1～60 の範囲外です。"},
        {Settings(1, 61), "count is 61, not 1 to 60", "問題の数 61 は 1～60 の範囲外です。"},
        {Settings(1, 20, 6), "level is 6, not 1 to 5", "レベル 6 は 1～5 の範囲外です。"},
        {Settings(10000), "sheet number is 10000, not 0 to 9999", "シート番号 10000 は 0～9999 の範囲外です。"},
        // At 10 only 4 sets have every answer through a fraction.
        {Settings(1, 5, 5), "only 4 digit sets at level 5 have an expression from 10 to 10, fewer than 5",
         "レベル 5 の問題は 4 問しかなく、5 問の用紙は作れません。"},
        {Settings(1, 20, MixedLevels, 6000, 6561), "only 1 digit set has an expression from 6000 to 6561, fewer than 20",
         "答えのある問題は 1 問しかなく、20 問の用紙は作れません。"},
    };
    for (const auto& c : cases) {
        try {
            MakeWorksheet(c.settings);
            ADD_FAILURE() << c.what << ": a sheet was made";
        } catch (const TWorksheetError& error) {
            EXPECT_EQ(std::string(error.what()), c.what);
            EXPECT_EQ(error.JapaneseText, c.japanese);
        }
    }
    EXPECT_THROW(MakeWorksheet(Settings(1, 20, MixedLevels, 0, 7000)), TBoundRangeError);
    // The number may differ from call to call, so many are drawn. A sheet may be numbered 0, but a
    // new number has to be at least 1.
    for (int k = 0; k < 100; ++k) {
        const std::uint64_t number = NewSheetNumber();
        EXPECT_GE(number, 1u);
        EXPECT_LE(number, SheetNumberMax);
    }
}

}  // namespace
}  // namespace zelka
