// The Japanese texts of the puzzle of the day: its caption, the streak, the time it took, and
// the text shared once it is solved, which gives nothing of the answer away.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelka {

inline constexpr std::string_view TodaysPuzzleCaption = "今日の問題";
inline constexpr std::string_view ShareCaption = "共有";
inline constexpr std::string_view SharedText = "共有しました";
inline constexpr std::string_view AnyLevelCaption = "どのレベルでも";
// Before SolveTimeText, once the puzzle of the day is solved.
inline constexpr std::string_view SolveTimeCaption = "かかった時間";

// No puzzle can be offered: no set (or under the ticket rule no string) at the level (0 for
// any) has an answer in min to max: 「30～20 で答えのある問題はありません」.
std::string NoPuzzleText(std::int32_t level, std::int32_t min, std::int32_t max);

// 「連続 5 日」 and 「最長 12 日」: the days in a row solved, now and at the longest.
std::string StreakText(std::int32_t days);
std::string LongestStreakText(std::int32_t days);
// 「1分05秒」, or 「42秒」 under a minute: how long the solving took, shown once solved.
std::string SolveTimeText(std::int64_t seconds);
// 「テンパズル 2027-01-04 ✓ ヒント 0 連続 5 日」: the date, solved, the hints taken, the streak.
std::string ShareText(std::string_view date, std::int32_t hints, std::int32_t streak);

}  // namespace zelka
