// The table of digit sets: a search of each set or string, and its counts.
#include "search/SetsTable.h"

#include "search/DigitSets.h"
#include "search/Limits.h"

namespace zelka {

// One search object serves every row, its bounds and order flag set once; inOrder chooses between
// a row per digit set and a row per four-digit string.
void TabulateSets(std::int32_t min, std::int32_t max, bool inOrder, std::vector<TSetRow>& rows)
{
    // Checked before rows is cleared, so a bound rejected by an exception leaves the caller's rows
    // untouched.
    CheckBound(TBound::Lower, min);
    CheckBound(TBound::Upper, max);
    rows.clear();
    TZelkaSearch search;
    search.FMin = min;
    search.FMax = max;
    search.FInOrder = inOrder;
    const auto addRow = [&](const TDigitSet& digits) {
        search.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
        rows.push_back({digits, CountAnswers(search, digits)});
    };
    if (!inOrder) {
        rows.reserve(DigitSetCount);
        for (const TDigitSet& digits : AllDigitSets)
            addRow(digits);
        return;
    }
    rows.reserve(10000);
    // Leading zeros are kept: string 19 becomes 0, 0, 1, 9, and its row lands at index 19.
    for (int string = 0; string < 10000; ++string)
        addRow({static_cast<std::uint8_t>(string / 1000), static_cast<std::uint8_t>(string / 100 % 10),
                static_cast<std::uint8_t>(string / 10 % 10), static_cast<std::uint8_t>(string % 10)});
}

}  // namespace zelka
