// The worksheet's sentences, put together from their parts.
#include "texts/WorksheetTexts.h"

#include "texts/PlayTexts.h"
#include "texts/WindowTexts.h"

namespace zelka {

std::string SheetNumberText(std::uint64_t seed)
{
    return "シート番号 " + std::to_string(seed);
}

std::string WorksheetFileNameText(std::uint64_t seed)
{
    // The seed in the name is the number SheetNumberText prints, so file and sheet can be matched.
    return std::string(WorksheetTitle) + "-" + std::to_string(seed) + ".pdf";
}

std::string LevelChoiceText(std::int32_t level)
{
    return std::string(LevelCaption) + " " + std::to_string(level);
}

std::string WorksheetTaskText(std::int32_t min, std::int32_t max, TSearchRule rule)
{
    // Both forms end in the particle を, so that the closing verb fits either: 10 and 10 give "10
    // をつくりましょう。", 10 and 20 give "10～20 のどれかの数をつくりましょう。"
    const std::string target = min == max ? std::to_string(min) + " を"
                                          : std::to_string(min) + std::string(LabelTilderCaption) + std::to_string(max) +
                                                " のどれかの数を";
    // Either opening ends in a comma, because the operators and the target follow it in the same
    // sentence.
    const std::string digits = rule == TSearchRule::InOrder ? "4つの数字を、ならんでいる順番のまま1回ずつ使い、"
                                                            : "4つの数字をどれも1回ずつ使い、";
    return digits + "＋ － × ÷ とかっこで " + target + "つくりましょう。";
}

std::string AnswerKeyLineText(std::string_view digits, std::int32_t level, std::int32_t distinct, bool fraction)
{
    std::string line = std::string(digits) + "　レベル " + std::to_string(level) + "　答え " + std::to_string(distinct) + " 通り";
    // The remark brings its own leading ideographic space, so a line without it has no trailing
    // gap.
    if (fraction)
        line += "　どの答えも途中で分数を通ります";
    return line;
}

std::string WorksheetCountText(std::int32_t count, std::int32_t countMin, std::int32_t countMax)
{
    // The limits come from the caller and nothing is compared here; the text states that count is
    // outside them, whatever the values.
    return "問題の数 " + std::to_string(count) + " は " + std::to_string(countMin) + "～" + std::to_string(countMax) +
           " の範囲外です。";
}

std::string WorksheetLevelText(std::int32_t level, std::int32_t levelMin, std::int32_t levelMax)
{
    return "レベル " + std::to_string(level) + " は " + std::to_string(levelMin) + "～" + std::to_string(levelMax) +
           " の範囲外です。";
}

std::string SheetNumberRangeText(std::uint64_t seed, std::uint64_t seedMax)
{
    // The lower bound is fixed text, since an unsigned seed cannot be below 0.
    return SheetNumberText(seed) + " は 0～" + std::to_string(seedMax) + " の範囲外です。";
}

std::string TooFewPuzzlesText(std::int32_t level, std::size_t found, std::int32_t count)
{
    // Level 0 is worded as puzzles that have an answer, unlike in LevelRuleText, where 0 marks a
    // set with none. Here it stands for a sheet not held to one level.
    const std::string which = level == 0 ? "答えのある問題" : "レベル " + std::to_string(level) + " の問題";
    // Level 5 with 3 found and 10 wanted gives "レベル 5 の問題は 3 問しかなく、10 問の用紙は作れません。"
    return which + "は " + std::to_string(found) + " 問しかなく、" + std::to_string(count) + " 問の用紙は作れません。";
}

}  // namespace zelka
