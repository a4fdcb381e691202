// Runs zelka-search and reads its output: for the tests of the command.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/RunProgram.h"

// Runs zelka-search with these arguments.
inline TRun RunZelkaSearch(const std::vector<std::string>& arguments, TOutput output = TOutput::File)
{
    return RunProgram(ZELKA_SEARCH_PATH, arguments, output);
}

// Runs zelka-search with these arguments and input on its standard input.
inline TRun RunZelkaSearchWithInput(const std::vector<std::string>& arguments, const std::string& input)
{
    return RunProgram(ZELKA_SEARCH_PATH, arguments, TOutput::File, std::nullopt, input);
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

inline int CountLines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}
