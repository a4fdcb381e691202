// A rendering with ASCII operators, for readers that want plain text, such as JSON consumers.
#pragma once

#include <string>
#include <string_view>

namespace zelka {

// The rendering with ＋ － × ÷ as + - * /; every other character is kept as it is.
std::string AsciiOperators(std::string_view rendering);

}  // namespace zelka
