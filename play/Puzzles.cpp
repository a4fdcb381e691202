// Chooses puzzles from the table of digit sets with a generator of its own (splitmix64), not
// the standard library's distributions, whose results may differ from one library to the next:
// a seed and a date must give the same puzzle everywhere, for good.
#include "play/Puzzles.h"

#include <chrono>
#include <vector>

#include "catalogue/Limits.h"
#include "play/SplitMix.h"
#include "stats/SetsTable.h"
#include "texts/DailyTexts.h"
#include "texts/Utf8Text.h"

namespace zelka {

namespace {

// What the puzzle of the day adds to the day's number, so that its seeds are not the small
// numbers people pass to --seed.
constexpr std::uint64_t DaySeedOffset = 0x5A454C4B41444159;  // "ZELKADAY"

bool IsLeapYear(std::int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t MonthLength(std::int32_t year, std::int32_t month)
{
    constexpr std::int32_t Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Lengths[month - 1];
}

// The number written in text's count characters at at, each an ASCII digit; -1 otherwise.
std::int32_t NumberAt(std::string_view text, std::size_t at, std::size_t count)
{
    std::int32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string TwoDigits(std::int32_t n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

TDate ReadDate(std::string_view text)
{
    const TDateTextError error(QuotedSafely(text) + " is not a date YYYY-MM-DD");
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        throw error;
    const TDate date{NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2)};
    if (date.Year < 1 || date.Month < 1 || date.Month > 12 || date.Day < 1 ||
        date.Day > MonthLength(date.Year, date.Month))
        throw error;
    return date;
}

std::string DateText(const TDate& date)
{
    std::string year = std::to_string(date.Year);
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
    return year + "-" + TwoDigits(date.Month) + "-" + TwoDigits(date.Day);
}

TDate TodayUtc()
{
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd(days);
    return {static_cast<int>(ymd.year()), static_cast<std::int32_t>(static_cast<unsigned>(ymd.month())),
            static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()))};
}

std::int64_t DayNumber(const TDate& date)
{
    // Days from civil (Howard Hinnant's algorithm), years starting in March.
    const std::int64_t year = date.Year - (date.Month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t month = date.Month > 2 ? date.Month - 3 : date.Month + 9;
    const std::int64_t dayOfYear = (153 * month + 2) / 5 + date.Day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

TDigitSet RandomPuzzle(std::uint64_t seed, std::int32_t level, std::int32_t min, std::int32_t max, TSearchRule rule)
{
    if (level != AnyLevel && (level < LevelMin || level > LevelMax))
        throw TRangeError("level is " + std::to_string(level) + ", not " + std::to_string(LevelMin) + " to " +
                          std::to_string(LevelMax));
    std::vector<TSetRow> rows;
    TabulateSets(min, max, rule, rows);
    std::vector<TDigitSet> candidates;
    for (const TSetRow& row : rows)
        if (row.Counts.Lines > 0 && (level == AnyLevel || row.Counts.Level == level))
            candidates.push_back(row.Digits);
    if (candidates.empty())
        throw TNoPuzzleError(std::string(rule == TSearchRule::InOrder ? "no digit string" : "no digit set") + (level == AnyLevel ? "" : " at level " + std::to_string(level)) +
                             " has an expression from " + std::to_string(min) + " to " + std::to_string(max),
                             NoPuzzleText(level, min, max));
    // The set as the table lists it, digits ascending (or the string as it is): its level is the table's.
    return candidates[TSplitMix(seed).Below(candidates.size())];
}

TDigitSet PuzzleOfTheDay(const TDate& date, std::int32_t level, std::int32_t min, std::int32_t max, TSearchRule rule)
{
    return RandomPuzzle(static_cast<std::uint64_t>(DayNumber(date)) + DaySeedOffset, level, min, max, rule);
}

}  // namespace zelka
