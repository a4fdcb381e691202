// zelka-search's JSON Lines: one object for each line of text the other modes print, made
// from the same data as the line.
#pragma once

#include <string>

#include "search/AnswerCounts.h"
#include "search/OutputLines.h"
#include "search/SetsTable.h"
#include "search/TargetStatistics.h"

namespace zelka::cli {

// {"digits":…,"value":…,"expression":…,"ascii":…} for one result line of the digits.
std::string ResultLineJson(const TDigitSet& digits, const TResultLine& line);

// {"digits":…,"lines":…,"distinct":…,"level":…,"expressions":[{"value":…,"expression":…,
// "ascii":…},…]} for one survey line and the counts of its set's whole search.
std::string SurveyLineJson(const TSurveyLine& line, const TAnswerCounts& counts);

// {"target":…,"sets":…,"strings":…}
std::string TargetCountJson(const TTargetCount& count);

// {"digits":…,"lines":…,"distinct":…,"fraction":…,"level":…}, fraction true or false.
std::string SetRowJson(const TSetRow& row);

}  // namespace zelka::cli
