// The plain search, the one the fast search and survey must equal line for line: each
// template in visiting order, evaluated with exact fractions, rendered, and added with
// AddResult. The tests, the fuzz targets and the benchmarks (as a yardstick) use it.
#pragma once

#include "search/ZelkaSearch.h"
#include "stats/SetsTable.h"

namespace zelka {

// What search.SearchOneSet gives, the plain way: FResults and FValues of search as they
// would be, with search.FMin and search.FMax as the range.
void ReferenceSearchOneSet(TZelkaSearch& search, const TDigitSet& digits);

// What search.SearchAllSets gives, the plain way: ReferenceSearchOneSet for each of the
// 715 digit sets, and a line of its first three result lines.
void ReferenceSearchAllSets(TZelkaSearch& search, TOutputLines& lines);

// What TabulateSets gives, the plain way: a search of each set or string, and AnswerCountsOfResults
// of its lines.
void ReferenceTabulateSets(std::int32_t min, std::int32_t max, TSearchRule rule, std::vector<TSetRow>& rows);

}  // namespace zelka
