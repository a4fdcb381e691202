// Tests of zelka-search's output that cannot be written: a full device, a closed standard
// output, a reader that goes away.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "tests/ZelkaSearchRun.h"

namespace {

// Output that cannot be written, in every mode: one line on stderr and exit status 1.
TEST(ZelkaSearchWriteErrorTest, AFailedWriteIsReportedWithExitCodeOne)
{
    const std::vector<std::string> argumentLists[] = {
        {"3539", "--min", "4", "--max", "523"},
        {"1357"},
        {"--help"},
        {"--version"},
        {"--survey"},
        {"--survey", "--json"},
        {"--stats"},
        {"--stats", "--json", "--min", "0", "--max", "6561"},
        {"1234", "--json", "--min", "0", "--max", "6561"},
        {"--in-order", "1357"},
        {"--stats", "--in-order"},
        {"--sets"},
        {"--sets", "--in-order", "--json"},
    };
    for (const std::vector<std::string>& arguments : argumentLists) {
        const TRun full = RunZelkaSearch(arguments, TOutput::DeviceFull);
        EXPECT_EQ(full.ExitCode, 1) << arguments[0];
        EXPECT_EQ(full.Err, std::string("zelka-search: write error: ") + std::strerror(ENOSPC) + "\n");
        const TRun closed = RunZelkaSearch(arguments, TOutput::Closed);
        EXPECT_EQ(closed.ExitCode, 1) << arguments[0];
        EXPECT_EQ(closed.Err, std::string("zelka-search: write error: ") + std::strerror(EBADF) + "\n");
    }
}

// A run with nothing to write loses nothing, whatever standard output is: no write error.
TEST(ZelkaSearchWriteErrorTest, NothingToWriteIsNoFailureWhereverOutputGoes)
{
    const std::vector<std::string> argumentLists[] = {
        {"1357", "--min", "11", "--max", "10"},
        {"1357", "--json", "--min", "6561", "--max", "6561"},
        {"--stats", "--json", "--min", "2", "--max", "1"},
        {"--in-order", "1158"},
        {"--stats", "--in-order", "--json", "--min", "2", "--max", "1"},
    };
    for (const std::vector<std::string>& arguments : argumentLists)
        for (const TOutput output : {TOutput::Closed, TOutput::DeviceFull, TOutput::File}) {
            const TRun run = RunZelkaSearch(arguments, output);
            EXPECT_EQ(run.ExitCode, 0) << arguments[0] << " " << arguments[1];
            EXPECT_EQ(run.Err, "") << arguments[0] << " " << arguments[1];
        }
}

// A reader that goes away ends the command by SIGPIPE, as it ends other commands in a pipeline.
TEST(ZelkaSearchWriteErrorTest, ABrokenPipeEndsTheCommandBySigpipe)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"1357"}, {"--survey"}, {"--help"}, {"--sets"}}) {
        const TRun run = RunZelkaSearch(arguments, TOutput::BrokenPipe);
        EXPECT_EQ(run.Signal, SIGPIPE) << arguments[0];
        EXPECT_EQ(run.Err, "");
    }
}

}  // namespace
