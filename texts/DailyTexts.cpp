// The puzzle of the day's sentences, put together from their parts.
#include "texts/DailyTexts.h"

namespace zelka {

// Level 0 stands for any level, so the sentence then speaks of puzzles with an answer instead of
// naming a level.
std::string NoPuzzleText(std::int32_t level, std::int32_t min, std::int32_t max)
{
    const std::string which = level == 0 ? "答えのある問題" : "レベル " + std::to_string(level) + " の問題";
    return std::to_string(min) + "～" + std::to_string(max) + " で" + which + "はありません";
}

std::string StreakText(std::int32_t days)
{
    return "連続 " + std::to_string(days) + " 日";
}

std::string LongestStreakText(std::int32_t days)
{
    return "最長 " + std::to_string(days) + " 日";
}

// Seconds after a minute get two digits: 65 is 1 and 5, written 「1分05秒」. Minutes are not split
// into hours, so 3600 gives 「60分00秒」.
std::string SolveTimeText(std::int64_t seconds)
{
    const std::string secondsText = std::to_string(seconds % 60);
    if (seconds < 60)
        return secondsText + "秒";
    return std::to_string(seconds / 60) + "分" + (seconds % 60 < 10 ? "0" : "") + secondsText + "秒";
}

std::string ShareText(std::string_view date, std::int32_t hints, std::int32_t streak)
{
    return "テンパズル " + std::string(date) + " ✓ ヒント " + std::to_string(hints) + " " + StreakText(streak);
}

}  // namespace zelka
