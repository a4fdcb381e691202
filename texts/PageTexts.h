// The page's own texts: the touch and key ways to calculate, and copying and saving the results.
#pragma once

#include <string_view>

namespace zelka {

// Beside 計算: how a tap or Enter lists one set and a long press or Shift+Enter runs the
// survey, one way to a line.
inline constexpr std::string_view RunWaysText =
    "タップ・Enter⇒４つの数字の式\n"
    "長押し・Shift+Enter⇒全組み合わせ";

// The buttons above the results, and what copying says when it is done or cannot be done.
inline constexpr std::string_view CopyCaption = "コピー";
inline constexpr std::string_view SaveCaption = "保存";
inline constexpr std::string_view CopiedText = "コピーしました";
inline constexpr std::string_view CopyFailedText = "コピーできませんでした";

// The name the saved results are offered under: UTF-8 text, as the command writes it.
inline constexpr std::string_view SaveFileName = "zelka-puzzle.txt";

}  // namespace zelka
