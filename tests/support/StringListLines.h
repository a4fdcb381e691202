// The lines of a string list as strings, for comparing in tests.
#pragma once

#include <string>
#include <vector>

#include "search/StringList.h"

inline std::vector<std::string> LinesOf(const zelka::TStringList& list)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.Count(); ++i)
        lines.emplace_back(list[i]);
    return lines;
}
