// Puzzles to play: a random solvable digit set from a seed, optionally at a level, and the
// puzzle of the day, chosen from the date alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "arith/ZelkaErrors.h"
#include "catalogue/SearchRequest.h"
#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// A puzzle's level: 1 (easy) to 5 (hard), as LevelOf gives it; AnyLevel asks for none.
inline constexpr std::int32_t AnyLevel = 0;
inline constexpr std::int32_t LevelMin = 1;
inline constexpr std::int32_t LevelMax = 5;
// The range of the puzzle of the day unless one is asked for.
inline constexpr std::int32_t PuzzleTarget = 10;

// A calendar date of the proleptic Gregorian calendar.
struct TDate {
    std::int32_t Year = 1970;
    std::int32_t Month = 1;  // 1 to 12
    std::int32_t Day = 1;    // 1 to the month's length
    bool operator==(const TDate&) const = default;
};

// A text that is not a date YYYY-MM-DD, such as "'2026-02-30' is not a date YYYY-MM-DD"; the
// text is quoted safely.
class TDateTextError : public TZelkaError {
public:
    explicit TDateTextError(const std::string& what) : TZelkaError(what) {}
};

// No digit set has a line in the range at the level asked for; said in Japanese too.
class TNoPuzzleError : public TWordedError {
public:
    using TWordedError::TWordedError;
};

// The date text spells: four digits of year 0001 to 9999, "-", two of month, "-", two of day, a
// day the month has. Raises TDateTextError otherwise.
TDate ReadDate(std::string_view text);
// "2026-12-15"
std::string DateText(const TDate& date);
// Today in Coordinated Universal Time, as the system clock says.
TDate TodayUtc();
// Days since 1970-01-01, negative before it.
std::int64_t DayNumber(const TDate& date);

// A digit set with at least one line in min to max, at level unless AnyLevel, its digits
// ascending as the table of digit sets lists them; under the ticket rule a digit string with
// such a line in its order, at that level. The same for the same arguments, on every machine
// and in every release. Raises TRangeError for a level outside LevelMin to LevelMax (and not
// AnyLevel), TBoundRangeError for a bound outside its limits, TNoPuzzleError when none qualifies.
TDigitSet RandomPuzzle(std::uint64_t seed, std::int32_t level = AnyLevel, std::int32_t min = PuzzleTarget,
                       std::int32_t max = PuzzleTarget, TSearchRule rule = TSearchRule::Catalogue);

// The puzzle of the day: RandomPuzzle of a seed made from the date alone, so the same for
// everyone and never unsolvable at PuzzleTarget.
TDigitSet PuzzleOfTheDay(const TDate& date, std::int32_t level = AnyLevel, std::int32_t min = PuzzleTarget,
                         std::int32_t max = PuzzleTarget, TSearchRule rule = TSearchRule::Catalogue);

}  // namespace zelka
