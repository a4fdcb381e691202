// The window's own texts, kept apart from any toolkit so that every front end shows the same.
#pragma once

#include <array>
#include <string_view>

namespace zelka {

// The window's title as its title bar shows it, after a space; elsewhere, Title.
inline constexpr std::string_view WindowTitle = " ４つの数字と四則演算でできる数";
// The program's name: the page's title and heading, the error box's title.
inline constexpr std::string_view Title = WindowTitle.substr(1);

// The captions, each named after the component that shows it.
inline constexpr std::string_view LabelSuujiCaption = "使用する４つの数字";
inline constexpr std::string_view LabelHaniCaption = "表示する範囲";
inline constexpr std::string_view LabelTilderCaption = "～";
inline constexpr std::string_view ButtonRunCaption = "計算";
inline constexpr std::string_view ButtonCloseCaption = "終了";
// The one button of the error box, which closes it.
inline constexpr std::string_view ErrorBoxButtonCaption = "了解";

// The text area's first 30 lines: how the puzzle goes and what the mouse buttons do. Lines
// 8 to 10 begin with four spaces and an ideographic space; the last three hold one space.
inline constexpr std::array<std::string_view, 30> ExplanatoryLines = {
    "",
    "    与えられた４つの数字を使って四則演算だけで10を作りなさい",
    "    というパズルがあります。",
    "",
    "    ４つの数字を使って指定した範囲の整数の値になる式を書きます。",
    "",
    "    調べる式の個数は",
    "    　A,B,C,D の並べ方が24通り",
    "    　3つの演算の選び方が64通り",
    "    　括弧のつけ方が5通り",
    "    なので，24×64×5＝7680通りありますが，",
    "    |(A×B)＋(C－D)|と|C＋((A×B)－D)|と|D－((A×B)＋C)|",
    "    のように絶対値が必ず同じ値になる式は代表の１つだけにして",
    "    733 通りだけ調べます。",
    "",
    "    ただし同じ数字を使ったときは見かけ上同じ式が現れます。",
    "    |((A÷C)＋B)－D|と|((B÷C)＋A)－D|は式としては異なるので",
    "    |((9÷3)＋9)－2|を２つ書きます。",
    "",
    "    [計算]ボタンを",
    "    左クリックすると，指定した４つの数字について，すべての式を",
    "    右クリックすると，すべての４つの数字について，高々３つの式",
    "    を書きます．",
    "",
    "",
    "",
    "",
    " ",
    " ",
    " ",
};

// The ticket rule's switch: the page's checkbox and the text area's menu entry; the results'
// caption names the rule with it too.
inline constexpr std::string_view InOrderCaption = "順番どおり";
// What the switch does, as its hint.
inline constexpr std::string_view InOrderHint =
    "数字を並べかえず，値そのものが範囲内の整数になる式を，計算ごとに1つ表示";

// Calculate's hint: two sentences on two lines.
inline constexpr std::string_view ButtonRunHint =
    "左クリック⇒↑の４つの数について値が範囲内になるすべての式を表示\n"
    "右クリック⇒すべての４つの数について値が範囲内になる式を表示（３つまで）";

// The text area's menu: the two calculations, each under its keys from anywhere in the
// window (Qt's portable key names, several separated by "; "), then saving the results.
// 計算 is ButtonRunCaption.
inline constexpr std::string_view CalculateKeys = "Ctrl+Return; Ctrl+Enter";
inline constexpr std::string_view AllSetsCaption = "全組み合わせ";
inline constexpr std::string_view AllSetsKeys = "Ctrl+Shift+Return; Ctrl+Shift+Enter";
inline constexpr std::string_view SaveResultsCaption = "結果を保存…";
// The file dialog's title: the caption without its ellipsis (three bytes in UTF-8).
inline constexpr std::string_view SaveResultsTitle = SaveResultsCaption.substr(0, SaveResultsCaption.size() - 3);
inline constexpr std::string_view SaveResultsFileName = "結果.txt";
inline constexpr std::string_view SaveResultsFilter = "テキスト (*.txt)";
// Said when the file could not be written, before the file's path.
inline constexpr std::string_view SaveResultsFailedText = "結果を保存できませんでした：";

}  // namespace zelka
