// The page's own texts: the touch and key ways to calculate, copying and saving the results,
// and the names of the boxes and the results area that show no caption of their own.
#pragma once

#include <string_view>

namespace zelka {

// Beside 計算: how a tap or Enter lists one set and a long press or Shift+Enter runs the
// survey, one way to a line.
inline constexpr std::string_view RunWaysText =
    "タップ・Enter⇒4つの数字の式\n"
    "長押し・Shift+Enter⇒全組み合わせ";

// The buttons above the results, and what copying says when it is done or cannot be done.
inline constexpr std::string_view CopyCaption = "コピー";
inline constexpr std::string_view SaveCaption = "保存";
inline constexpr std::string_view CopiedText = "コピーしました";
inline constexpr std::string_view CopyFailedText = "コピーできませんでした";

// The name the saved results are offered under: UTF-8 text, as the command writes it.
inline constexpr std::string_view SaveFileName = "zelka-puzzle.txt";

// What assistive technology calls the parts that show no caption of their own: the results
// area, the digit boxes A to D, and the range's two boxes; each named after its component.
inline constexpr std::string_view MemoKaitouLabel = "式の一覧";
inline constexpr std::string_view SpinEdit1Label = "数字 A（1つ目）";
inline constexpr std::string_view SpinEdit2Label = "数字 B（2つ目）";
inline constexpr std::string_view SpinEdit3Label = "数字 C（3つ目）";
inline constexpr std::string_view SpinEdit4Label = "数字 D（4つ目）";
inline constexpr std::string_view SpinEditMinLabel = "範囲の下限";
inline constexpr std::string_view SpinEditMaxLabel = "範囲の上限";

}  // namespace zelka
