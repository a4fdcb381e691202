// Tests of the puzzle of the day's record: the streak grows day by day, breaks after a missed
// day, keeps its longest, counts each day once; and the texts it is shown and shared in.
#include <gtest/gtest.h>

#include <vector>

#include "play/Puzzles.h"
#include "play/Streak.h"
#include "texts/DailyTexts.h"

namespace zelka {
namespace {

TEST(StreakTest, DaysInARowTheLongestAndEachDayOnce)
{
    const std::int64_t first = DayNumber({2027, 1, 1});
    const struct {
        std::int64_t day;  // solved, from the first
        std::int32_t current, longest, solved;
    } steps[] = {
        {0, 1, 1, 1},  {1, 2, 2, 2}, {1, 2, 2, 2},  // the same day twice counts once
        {2, 3, 3, 3},  {4, 1, 3, 4},               // a day missed: the streak starts again
        {5, 2, 3, 5},  {6, 3, 3, 6}, {7, 4, 4, 7},  // and overtakes the longest
        {3, 4, 4, 7},                              // a clock set back changes nothing
        {40, 1, 4, 8},
    };
    TStreak streak;
    EXPECT_EQ(CurrentStreakOn(streak, first), 0);
    for (const auto& step : steps) {
        streak = StreakAfterSolving(streak, first + step.day);
        EXPECT_EQ(streak.Current, step.current) << "day " << step.day;
        EXPECT_EQ(streak.Longest, step.longest) << "day " << step.day;
        EXPECT_EQ(streak.DaysSolved, step.solved) << "day " << step.day;
    }
    // As it stands: kept the day after the last solved, broken the day after that. Across the
    // end of a month and of a year the days run on.
    const std::int64_t last = first + 40;
    EXPECT_EQ(CurrentStreakOn(streak, last), 1);
    EXPECT_EQ(CurrentStreakOn(streak, last + 1), 1);
    EXPECT_EQ(CurrentStreakOn(streak, last + 2), 0);
    TStreak newYear = StreakAfterSolving(StreakAfterSolving({}, DayNumber({2026, 12, 31})), DayNumber({2027, 1, 1}));
    EXPECT_EQ(newYear.Current, 2);
}

TEST(StreakTest, TextsOfTheDay)
{
    EXPECT_EQ(ShareText("2027-01-04", 0, 5), "テンパズル 2027-01-04 ✓ ヒント 0 連続 5 日");
    EXPECT_EQ(StreakText(1), "連続 1 日");
    EXPECT_EQ(LongestStreakText(12), "最長 12 日");
    const struct {
        std::int64_t seconds;
        const char* text;
    } times[] = {{0, "0秒"}, {42, "42秒"}, {60, "1分00秒"}, {65, "1分05秒"}, {3725, "62分05秒"}};
    for (const auto& t : times)
        EXPECT_EQ(SolveTimeText(t.seconds), t.text);
}

}  // namespace
}  // namespace zelka
