// zelka-search's JSON Lines: one object for each line of text the other modes print, made
// from the same data as the line.
#pragma once

#include <string>

#include "search/OutputLines.h"
#include "search/TargetStatistics.h"

namespace zelka::cli {

// {"digits":…,"value":…,"expression":…,"ascii":…} for one result line of the digits.
std::string ResultLineJson(const TDigitSet& digits, const TResultLine& line);

// {"digits":…,"expressions":[{"value":…,"expression":…,"ascii":…},…]} for one survey line.
std::string SurveyLineJson(const TSurveyLine& line);

// {"target":…,"sets":…,"strings":…}
std::string TargetCountJson(const TTargetCount& count);

}  // namespace zelka::cli
