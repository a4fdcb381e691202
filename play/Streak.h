// The puzzle of the day's record: the days in a row solved (the streak), the longest streak,
// and the days solved in all, kept by the face that remembers them (the page) and counted here.
#pragma once

#include <cstdint>
#include <limits>

namespace zelka {

struct TStreak {
    // The day number (DayNumber) of the last day whose puzzle was solved; NoDay before any.
    static constexpr std::int64_t NoDay = std::numeric_limits<std::int64_t>::min();
    std::int64_t LastSolvedDay = NoDay;
    std::int32_t Current = 0;  // as of LastSolvedDay
    std::int32_t Longest = 0;
    std::int32_t DaysSolved = 0;

    bool operator==(const TStreak&) const = default;
};

// The record once the puzzle of day is solved: each day counts once; the day after the last
// one solved goes on with the streak, any later day starts it again at 1. A day before the
// last (a clock set back) changes nothing.
TStreak StreakAfterSolving(const TStreak& streak, std::int64_t day);

// The streak as it stands on today: kept while today's or yesterday's puzzle was solved, 0
// once a day has been missed.
std::int32_t CurrentStreakOn(const TStreak& streak, std::int64_t today);

}  // namespace zelka
