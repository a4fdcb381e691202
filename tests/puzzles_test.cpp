// Tests of the puzzles: dates, random sets from seeds and levels, and the puzzle of the day,
// held in a table so that it stays the same from release to release.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "play/Puzzles.h"
#include "texts/ErrorTexts.h"
#include "stats/AnswerCounts.h"
#include "texts/DigitsText.h"

namespace zelka {
namespace {

// Checks dates, seeded puzzles and the puzzle of the day, against fixed strings where the result
// must not drift and by recounting answers where only a property matters. Text spells a digit set
// as characters, so 2, 2, 2, 5 compares with "2225". The recounts pass a generated set to
// AnswerCountsOf with the range it was asked for and look at its lines or level.
std::string Text(const TDigitSet& digits)
{
    std::string text;
    for (const std::uint8_t digit : digits)
        text += static_cast<char>('0' + digit);
    return text;
}

TEST(PuzzlesTest, TheDayOfFixedDates)
{
    const struct {
        std::string date;
        std::string puzzle;
    } cases[] = {
        {"2026-12-15", "2225"},
        {"2027-01-01", "4466"},
        {"2000-02-29", "0137"},
        {"1970-01-01", "2778"},
        {"9999-12-31", "1229"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(PuzzleOfTheDay(ReadDate(c.date))), c.puzzle) << c.date;
    EXPECT_EQ(Text(PuzzleOfTheDay(ReadDate("2026-12-15"), 5)), "3478");
}

TEST(PuzzlesTest, DaysThroughAYearAreSolvableAtTen)
{
    // 372 is 12 × 31, so the quotient gives the month and the remainder the day: 33 is 3 February.
    // 60 would be 30 February, and days above 28 are skipped so that each date exists.
    for (std::int64_t day = 0; day < 372; day += 3) {
        const TDate date{2028, static_cast<std::int32_t>(1 + day / 31), static_cast<std::int32_t>(1 + day % 31)};
        if (date.Month > 12 || date.Day > 28)
            continue;
        EXPECT_GT(AnswerCountsOf({PuzzleOfTheDay(date), 10, 10}).Lines, 0) << DateText(date);
    }
}

TEST(PuzzlesTest, SeedsAreReproducibleAndLevelsKept)
{
    EXPECT_EQ(RandomPuzzle(42), RandomPuzzle(42));
    std::set<TDigitSet> seen;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const TDigitSet digits = RandomPuzzle(seed);
        seen.insert(digits);
        EXPECT_GT(AnswerCountsOf({digits, 10, 10}).Lines, 0);
        for (std::int32_t level = LevelMin; level <= LevelMax; ++level)
            EXPECT_EQ(AnswerCountsOf({RandomPuzzle(seed, level), 10, 10}).Level, level);
        const TDigitSet ranged = RandomPuzzle(seed, AnyLevel, 100, 200);
        EXPECT_GT(AnswerCountsOf({ranged, 100, 200}).Lines, 0);
    }
    // At least 16 different sets from 20 seeds, which leaves room for a few chance repeats.
    EXPECT_GT(seen.size(), 15u);
    EXPECT_THROW(RandomPuzzle(1, 6), TRangeError);
    EXPECT_THROW(RandomPuzzle(1, AnyLevel, 6000, 6400), TNoPuzzleError);
    // The faces that speak Japanese say why, with the range and the level asked for.
    const struct {
        std::int32_t level, min, max;
        std::string text;
    } none[] = {
        {AnyLevel, 30, 20, "30～20 で答えのある問題はありません"},
        {5, 6000, 6400, "6000～6400 でレベル 5 の問題はありません"},
    };
    for (const auto& c : none) {
        try {
            RandomPuzzle(1, c.level, c.min, c.max);
            ADD_FAILURE() << c.text;
        } catch (const TNoPuzzleError& error) {
            EXPECT_EQ(JapaneseErrorText(error), c.text);
        }
    }
}

TEST(PuzzlesTest, DatesAreReadAndCounted)
{
    EXPECT_EQ(ReadDate("2024-02-29"), (TDate{2024, 2, 29}));
    EXPECT_EQ(DateText(TDate{33, 7, 4}), "0033-07-04");
    EXPECT_EQ(DayNumber(ReadDate("1970-01-01")), 0);
    // Thirty years with 7 leap days are 10957 days, and January and the 29 days of February 2000
    // add 60.
    EXPECT_EQ(DayNumber(ReadDate("2000-03-01")), 11017);
    EXPECT_EQ(DayNumber(ReadDate("1969-12-31")), -1);
    for (const std::string text : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-1-5", "20261215", "", "2026-12-32",
                                   "0000-01-01", "２０２６-12-15"})
        EXPECT_THROW(ReadDate(text), TDateTextError) << text;
    // Read once, so that midnight passing between two calls cannot make the comparison fail.
    const TDate today = TodayUtc();
    EXPECT_EQ(ReadDate(DateText(today)), today);
}

}  // namespace
}  // namespace zelka
