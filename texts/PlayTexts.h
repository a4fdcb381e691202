// The Japanese texts of play, kept in the core so that the command, the window and the page
// show the same: the hints' captions, the verdicts, the practice view's captions.
#pragma once

#include <array>
#include <string_view>

namespace zelka {

// The first hint: whether the set has any line in range.
inline constexpr std::string_view SolvableText = "解あり";
inline constexpr std::string_view UnsolvableText = "解なし";

// The hints' captions, one for each step, first to last.
inline constexpr std::array<std::string_view, 5> HintCaptions = {
    "解があるか", "式の数", "式の形", "最初の計算", "式",
};
// Between a hint's caption and its text on one line.
inline constexpr std::string_view HintSeparator = "：";
// What stands for each digit in the line's shape.
inline constexpr std::string_view HiddenDigitText = "□";

// The verdict's first words: the answer is a solution, or it is not.
inline constexpr std::string_view CorrectText = "正解";
inline constexpr std::string_view IncorrectText = "不正解";

// How hard a set is (LevelOf, whose rule LevelRule says in English), for the window and the page.
inline constexpr std::string_view LevelCaption = "レベル";
inline constexpr std::string_view LevelRuleText =
    "答えがなければ 0。すべての答えが途中で分数を通るときは 5。"
    "それ以外は本質的に異なる答えの数で決まり、1 通りなら 4、2～3 通りなら 3、4～6 通りなら 2、7 通り以上なら 1。";

// Playing by cards: taking back the last join, going back to the four digits, and why the
// ticket rule refuses a join.
inline constexpr std::string_view UndoCaption = "戻す";
inline constexpr std::string_view StartOverCaption = "やり直し";
inline constexpr std::string_view NotNeighboursText = "順番どおりでは、となり合う2枚のカードを左から順に選びます";

// The practice view's captions, each named after the component that shows it.
inline constexpr std::string_view PracticeTitle = "練習";
inline constexpr std::string_view PracticeMenuCaption = "練習…";
inline constexpr std::string_view LabelPuzzleCaption = "問題";
inline constexpr std::string_view LabelAnswerCaption = "答え";
inline constexpr std::string_view ButtonCheckCaption = "答え合わせ";
inline constexpr std::string_view ButtonHintCaption = "ヒント";
inline constexpr std::string_view ButtonNewPuzzleCaption = "新しい問題";
// The count of puzzles solved, which the page keeps from visit to visit.
inline constexpr std::string_view SolvedCountCaption = "解いた問題";
// What the answer line says before anything is typed: 例： and an example of how to write an
// answer to the puzzle shown that is not one (AnswerExample).
inline constexpr std::string_view ExampleCaption = "例：";
// The page's way from the practice view back to the lines.
inline constexpr std::string_view ButtonBackCaption = "もどる";

}  // namespace zelka
