// Tests of the zelka-search command: its output, its errors and its exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TRun {
    int ExitCode;
    std::string Out;
    std::string Err;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs zelka-search with these arguments, no shell in between.
TRun RunZelkaSearch(const std::vector<std::string>& arguments)
{
    char outPath[] = "/tmp/zelka-search-out-XXXXXX";
    char errPath[] = "/tmp/zelka-search-err-XXXXXX";
    const int out = mkstemp(outPath);
    const int err = mkstemp(errPath);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(ZELKA_SEARCH_PATH)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(out);
    close(err);
    TRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outPath), ReadFile(errPath)};
    unlink(outPath);
    unlink(errPath);
    return run;
}

int CountLines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ZelkaSearchCommandTest, OneSetWithTheDefaultRange)
{
    const TRun run = RunZelkaSearch({"1357"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "|((1－7)×5)÷3|= 10\n|((1＋5)＋7)－3|= 10\n");
    EXPECT_EQ(run.Err, "");
}

TEST(ZelkaSearchCommandTest, OneSetWithBounds)
{
    EXPECT_EQ(RunZelkaSearch({"9999", "--min", "6561", "--max", "6561"}).Out, "|((9×9)×9)×9|=6561\n");
    EXPECT_TRUE(RunZelkaSearch({"--max", "6561", "0019", "--min", "0010"}).Out.starts_with("|((0×0)－1)－9|= 10\n"));
    EXPECT_EQ(CountLines(RunZelkaSearch({"1234", "--min", "0", "--max", "6561"}).Out), 350);
    const TRun empty = RunZelkaSearch({"1234", "--min", "11", "--max", "10"});
    EXPECT_EQ(empty.ExitCode, 0);
    EXPECT_EQ(empty.Out, "");
}

TEST(ZelkaSearchCommandTest, Survey)
{
    const TRun run = RunZelkaSearch({"--survey"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(CountLines(run.Out), 715);
    EXPECT_TRUE(run.Out.starts_with("0000: \n0001: \n"));
    EXPECT_NE(run.Out.find("\n1357: |((1－7)×5)÷3|= 10    |((1＋5)＋7)－3|= 10    \n"), std::string::npos);
    EXPECT_TRUE(run.Out.ends_with("\n8899: \n8999: |((9＋9)÷9)＋8|= 10    \n9999: |((9×9)＋9)÷9|= 10    \n"));
}

TEST(ZelkaSearchCommandTest, SurveyWithAnEmptyRangePrintsThePrefixesAlone)
{
    const TRun run = RunZelkaSearch({"--survey", "--min", "20", "--max", "19"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(CountLines(run.Out), 715);
    EXPECT_EQ(run.Out.size(), 715u * 7u);
}

TEST(ZelkaSearchCommandTest, HelpGoesToStandardOutput)
{
    const TRun run = RunZelkaSearch({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Out.starts_with("usage: zelka-search DIGITS [--min N] [--max N]\n")) << run.Out;
    EXPECT_EQ(run.Err, "");
}

TEST(ZelkaSearchCommandTest, BadInputIsReportedOnStandardErrorWithExitCodeTwo)
{
    struct TCase {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    const TCase cases[] = {
        {{}, "zelka-search: no digits given"},
        {{"135"}, "zelka-search: '135' is not four decimal digits"},
        {{"13579"}, "zelka-search: '13579' is not four decimal digits"},
        {{"13a7"}, "zelka-search: '13a7' is not four decimal digits"},
        {{"1357", "2468"}, "zelka-search: unexpected argument '2468'"},
        {{"--survey", "1357"}, "zelka-search: --survey takes no digits"},
        {{"1357", "--min"}, "zelka-search: --min needs a number"},
        {{"1357", "--max", "ten"}, "zelka-search: --max: 'ten' is not a whole number from 0 to 6561"},
        {{"1357", "--max", "6562"}, "zelka-search: --max: '6562' is not a whole number from 0 to 6561"},
        {{"1357", "--min", "-1"}, "zelka-search: --min: '-1' is not a whole number from 0 to 6561"},
        {{"1357", "--min", "99999999999"}, "zelka-search: --min: '99999999999' is not a whole number from 0 to 6561"},
        {{"1357", "--min", ""}, "zelka-search: --min: '' is not a whole number from 0 to 6561"},
        {{"1357", "--min", "1", "--min", "2"}, "zelka-search: --min given twice"},
        {{"1357", "--verbose"}, "zelka-search: unknown option '--verbose'"},
        {{"-1357"}, "zelka-search: unknown option '-1357'"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        EXPECT_EQ(run.ExitCode, 2) << c.firstLine;
        EXPECT_EQ(run.Out, "") << c.firstLine;
        EXPECT_EQ(run.Err, c.firstLine + "\nTry 'zelka-search --help' for more information.\n");
    }
}

}  // namespace
