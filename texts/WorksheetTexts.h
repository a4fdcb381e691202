// The worksheet's Japanese texts: its heading, its task for children, its answer key, and
// why a sheet cannot be made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/SearchRequest.h"

namespace zelka {

inline constexpr std::string_view WorksheetTitle = "問題用紙";
inline constexpr std::string_view WorksheetMenuCaption = "問題用紙…";
// The heading's lines to write on.
inline constexpr std::string_view NameCaption = "名前";
inline constexpr std::string_view DateCaption = "日付";
// The key's heading, on a page of its own.
inline constexpr std::string_view AnswerKeyTitle = "答え";
// The settings, as the page and the window ask for them.
inline constexpr std::string_view CountCaption = "問題の数";
inline constexpr std::string_view MixCaption = "やさしい順にまぜる";
inline constexpr std::string_view NewSeedCaption = "新しい番号";
inline constexpr std::string_view PrintCaption = "印刷";
inline constexpr std::string_view WritePdfCaption = "PDF に書き出す";
inline constexpr std::string_view SheetNumberCaption = "シート番号";
inline constexpr std::string_view CloseCaption = "閉じる";
// The file dialog's filter, and what is said before the path of a file that could not be written.
inline constexpr std::string_view WorksheetPdfFilter = "PDF ファイル (*.pdf)";
inline constexpr std::string_view WorksheetPdfFailedText = "問題用紙を書き出せませんでした：";
// After a puzzle's line in the key, on the next page, when its answers go on there.
inline constexpr std::string_view ContinuedCaption = "（つづき）";

// 「シート番号 1234」: printed on the sheet, so that the same sheet can be made again.
std::string SheetNumberText(std::uint64_t seed);

// 「問題用紙-1234.pdf」: the name the file dialog offers for the sheet.
std::string WorksheetFileNameText(std::uint64_t seed);

// 「レベル 3」: one level among the choices of a sheet's level.
std::string LevelChoiceText(std::int32_t level);

// The task in one sentence, worded for children: each of the four digits once, with ＋ － × ÷
// and brackets, to make the target (or a number of the range); under the ticket rule the
// digits in the order written.
std::string WorksheetTaskText(std::int32_t min, std::int32_t max, TSearchRule rule);

// A puzzle's line in the key: its digits, then 「レベル 3　答え 2 通り」, then
// 「　どの答えも途中で分数を通ります」 when every answer passes through a fraction.
std::string AnswerKeyLineText(std::string_view digits, std::int32_t level, std::int32_t distinct, bool fraction);

// Why a sheet cannot be made: the count or the level outside its limits, or too few sets.
std::string WorksheetCountText(std::int32_t count, std::int32_t countMin, std::int32_t countMax);
std::string WorksheetLevelText(std::int32_t level, std::int32_t levelMin, std::int32_t levelMax);
std::string SheetNumberRangeText(std::uint64_t seed, std::uint64_t seedMax);
std::string TooFewPuzzlesText(std::int32_t level, std::size_t found, std::int32_t count);

}  // namespace zelka
