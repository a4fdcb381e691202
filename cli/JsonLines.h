// zelka-search's JSON Lines: one object for each line of text the other modes print.
#pragma once

#include <string>
#include <string_view>

#include "search/TargetStatistics.h"

namespace zelka::cli {

// {"digits":…,"value":…,"expression":…,"ascii":…} for one result line of the digits.
std::string ResultLineJson(std::string_view digits, std::string_view resultLine);

// {"digits":…,"expressions":[{"value":…,"expression":…,"ascii":…},…]} for one survey line.
std::string SurveyLineJson(std::string_view surveyLine);

// {"target":…,"sets":…,"strings":…}
std::string TargetCountJson(const TTargetCount& count);

}  // namespace zelka::cli
