// The columns of zelka-search's tables, --stats and --sets: each name once, for the text's
// header, the JSON keys and the help, and a row of each as text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stats/SetsTable.h"
#include "stats/TargetStatistics.h"
#include "texts/DigitsText.h"

namespace zelka::cli {

inline constexpr std::array<std::string_view, 3> StatisticsColumns{"target", "sets", "strings"};

namespace set_column {
inline constexpr std::string_view Digits = "digits";
inline constexpr std::string_view Lines = "lines";
inline constexpr std::string_view Distinct = "distinct";
inline constexpr std::string_view Fraction = "fraction";
inline constexpr std::string_view Level = "level";
}  // namespace set_column

inline constexpr std::array<std::string_view, 5> SetsColumns{set_column::Digits, set_column::Lines, set_column::Distinct,
                                                              set_column::Fraction, set_column::Level};

// The names joined by separator: "\t" for the header line, "<TAB>" for the help.
template <std::size_t N>
std::string JoinedColumns(const std::array<std::string_view, N>& columns, std::string_view separator)
{
    std::string joined;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            joined += separator;
        joined += columns[i];
    }
    return joined;
}

// The most a row of either table takes as text.
inline constexpr std::size_t RowTextRoom = 64;

// Writes "10\t552\t8147" at out; returns the end.
char* WriteTargetCountText(const TTargetCount& count, char* out);

// Writes "1158\t1\t1\tyes\t5" at out: the digits, the counts, the fraction as yes or no,
// the level; returns the end.
char* WriteSetRowText(const TSetRow& row, char* out);

}  // namespace zelka::cli
