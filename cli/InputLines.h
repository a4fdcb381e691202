// zelka-search's standard input, line by line, for DIGITS given as "-".
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zelka::cli {

// Calls onLine(number, line) for each line of standard input, numbered from 1, without its
// line end ("\n", or "\r\n" as a file from another system may have) and the spaces around it.
// Raises std::runtime_error when reading fails.
void ForEachInputLine(const std::function<void(std::size_t number, std::string_view line)>& onLine);

// The line's first word and the rest after the spaces that follow it: DIGITS and EXPRESSION.
struct TSplitLine {
    std::string_view First;
    std::string_view Rest;
};
TSplitLine SplitFirstWord(std::string_view line);

}  // namespace zelka::cli
