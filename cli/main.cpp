// zelka-search: the search, the survey, the target statistics and the table of digit sets from
// the command line.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CommandOutput.h"
#include "cli/JsonLines.h"
#include "cli/StandardOutput.h"
#include "cli/TableColumns.h"
#include "generated/ZelkaVersion.h"
#include "search/SetsTable.h"
#include "search/TargetStatistics.h"
#include "search/ZelkaSearch.h"

namespace {

using namespace zelka::cli;

// Exit statuses.
constexpr int Done = 0;
constexpr int FailureWhileRunning = 1;  // a write error or an error raised by the search
constexpr int BadInput = 2;

void RunOneSet(const TRequest& request)
{
    zelka::TZelkaSearch search;
    search.FMin = request.Min;
    search.FMax = request.Max;
    search.FInOrder = request.InOrder;
    const zelka::TDigitSet& d = request.Digits;
    search.SearchOneSet(d[0], d[1], d[2], d[3]);
    TCommandOutput output(request.Json, request.Digits);
    search.WriteResults(output);
}

void RunSurvey(const TRequest& request)
{
    zelka::TZelkaSearch search;
    search.FMin = request.Min;
    search.FMax = request.Max;
    // The JSON objects carry each set's counts; the text keeps to the survey's lines.
    std::vector<zelka::TSetRow> rows;
    if (request.Json)
        zelka::TabulateSets(request.Min, request.Max, false, rows);
    TCommandOutput output(request.Json, {}, rows);
    search.SearchAllSets(output);
}

void RunStatistics(const TRequest& request)
{
    std::vector<zelka::TTargetCount> counts;
    if (request.InOrder)
        zelka::CountTargetsInOrder(request.Min, request.Max, counts);
    else
        zelka::CountTargets(request.Min, request.Max, counts);
    // The lines are many and short: they are gathered and written at once.
    std::string table = request.Json ? "" : JoinedColumns(StatisticsColumns, "\t") + '\n';
    table.reserve(counts.size() * 32);
    for (const zelka::TTargetCount& count : counts)
        table.append(request.Json ? TargetCountJson(count) : TargetCountText(count)).push_back('\n');
    WriteOutput(table);
}

void RunSets(const TRequest& request)
{
    std::vector<zelka::TSetRow> rows;
    zelka::TabulateSets(request.Min, request.Max, request.InOrder, rows);
    std::string table = request.Json ? "" : JoinedColumns(SetsColumns, "\t") + '\n';
    table.reserve(rows.size() * 32);
    for (const zelka::TSetRow& row : rows)
        table.append(request.Json ? SetRowJson(row) : SetRowText(row)).push_back('\n');
    WriteOutput(table);
}

void Run(const TRequest& request)
{
    switch (request.Mode) {
    case TMode::Help: WriteOutput(HelpText()); break;
    case TMode::Version:
        WriteLine(request.Json ? "{\"program\":\"zelka-search\",\"version\":\"" + std::string(zelka::Version) + "\"}"
                               : "zelka-search " + std::string(zelka::Version));
        break;
    case TMode::OneSet: RunOneSet(request); break;
    case TMode::Survey: RunSurvey(request); break;
    case TMode::Statistics: RunStatistics(request); break;
    case TMode::Sets: RunSets(request); break;
    }
}

// One line on standard error, in one write so that it is not split.
void Report(const std::string& message)
{
    const std::string line = "zelka-search: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        Run(ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc)));
        CloseOutput();
        return Done;
    } catch (const TUsageError& error) {
        Report(error.Text + "\nTry 'zelka-search --help' for more information.");
        return BadInput;
    } catch (const std::exception& error) {
        Report(error.what());
        return FailureWhileRunning;
    }
}
