// Counts the days in a row from the day numbers of the days solved.
#include "play/Streak.h"

#include <algorithm>

namespace zelka {

TStreak StreakAfterSolving(const TStreak& streak, std::int64_t day)
{
    if (streak.LastSolvedDay != TStreak::NoDay && day <= streak.LastSolvedDay)
        return streak;
    TStreak after = streak;
    after.Current = streak.LastSolvedDay != TStreak::NoDay && day == streak.LastSolvedDay + 1 ? streak.Current + 1 : 1;
    after.Longest = std::max(streak.Longest, after.Current);
    after.LastSolvedDay = day;
    ++after.DaysSolved;
    return after;
}

std::int32_t CurrentStreakOn(const TStreak& streak, std::int64_t today)
{
    if (streak.LastSolvedDay == TStreak::NoDay || today > streak.LastSolvedDay + 1)
        return 0;
    return streak.Current;
}

}  // namespace zelka
