// zelka-search's JSON Lines: one object for each line of text the other modes print, made
// from the same data as the line.
#pragma once

#include <string>

#include "play/Worksheet.h"
#include "play/AnswerCheck.h"
#include "play/Hints.h"
#include "search/OutputLines.h"
#include "stats/AnswerCounts.h"
#include "stats/SetsTable.h"
#include "stats/TargetStatistics.h"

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

// {"digits":…,"input":…,"solution":…} and then "value" when the expression could be
// evaluated (a whole number, or "a/b"), "expression" for a solution, "reason" and "message"
// for any other answer.
std::string CheckJson(const TDigitSet& digits, std::string_view input, const TCheckResult& result);

// {"digits":…,"step":…,"caption":…,"hint":…}, step counting from 1.
std::string HintJson(const TDigitSet& digits, std::size_t step, const THint& hint);

// {"digits":…}
std::string DigitsJson(const TDigitSet& digits);

// A worksheet's puzzle: {"number":1,"digits":"1158","level":5,"distinct":1,"fraction":true,
// "answers":["|8÷((1÷5)－1)|"]}.
std::string WorksheetPuzzleJson(const TWorksheetPuzzle& puzzle);

}  // namespace zelka::cli
