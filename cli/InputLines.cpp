// Reads standard input a line at a time, of any length.
#include "cli/InputLines.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace zelka::cli {

namespace {

constexpr std::string_view Spaces = " \t";

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

}  // namespace

void ForEachInputLine(const std::function<void(std::size_t number, std::string_view line)>& onLine)
{
    char* buffer = nullptr;
    std::size_t capacity = 0;
    // getline may move the buffer as it grows, so the owner holds the address of the pointer and
    // frees whatever it points to at the end, also when onLine throws.
    const std::unique_ptr<char*, void (*)(char**)> owner(&buffer, [](char** b) { std::free(*b); });
    std::size_t number = 0;
    for (ssize_t length; (length = ::getline(&buffer, &capacity, stdin)) >= 0;) {
        std::string_view line(buffer, static_cast<std::size_t>(length));
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The view points into the buffer that the next getline overwrites, so onLine must copy
        // what it wants to keep.
        onLine(++number, Trimmed(line));
    }
    // getline returns -1 at the end of input as well as on failure; ferror tells the two apart.
    if (std::ferror(stdin))
        throw std::runtime_error(std::string("standard input: ") + std::strerror(errno));
}

TSplitLine SplitFirstWord(std::string_view line)
{
    // A line of one word has no space: npos becomes the line's size, and Rest is empty.
    const std::size_t end = std::min(line.find_first_of(Spaces), line.size());
    return {line.substr(0, end), Trimmed(line.substr(end))};
}

}  // namespace zelka::cli
