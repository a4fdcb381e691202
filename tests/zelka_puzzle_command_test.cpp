// Tests of zelka-puzzle's command line: --help and --version without a display, and errors.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// Runs zelka-puzzle with these arguments in an environment of these variables alone: without
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM it has no window system to use.
TRun RunZelkaPuzzle(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    char outPath[] = "/tmp/zelka-puzzle-out-XXXXXX";
    char errPath[] = "/tmp/zelka-puzzle-err-XXXXXX";
    const int out = mkstemp(outPath);
    const int err = mkstemp(errPath);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(ZELKA_PUZZLE_PATH)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& variable : environment)
            envp.push_back(const_cast<char*>(variable.c_str()));
        envp.push_back(nullptr);
        execve(argv[0], argv.data(), envp.data());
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

const std::vector<std::string> NoDisplay{"PATH=/usr/bin:/bin"};
const std::vector<std::string> Offscreen{"PATH=/usr/bin:/bin", "QT_QPA_PLATFORM=offscreen"};

const std::string Version = "zelka-puzzle " ZELKA_VERSION "\n";
const std::string Help =
    "Usage: " ZELKA_PUZZLE_PATH " [options]\n"
    "Opens a window that lists every expression of four digits and the four operations\n"
    "whose absolute value is a whole number in a chosen range.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Displays help on commandline options.\n"
    "  --help-all     Displays help including Qt specific options.\n"
    "  -v, --version  Displays version information.\n";

TEST(ZelkaPuzzleCommandTest, HelpAndVersionNeedNoDisplay)
{
    struct TCase {
        std::vector<std::string> arguments;
        std::string out;
    };
    const TCase cases[] = {
        {{"--version"}, Version},
        {{"-v"}, Version},
        {{"--help"}, Help},
        {{"-h"}, Help},
        {{"--version", "--help"}, Version},
        // Qt's window-system options are not known without the window system; they do not hinder.
        {{"-style", "fusion", "--version"}, Version},
    };
    for (const TCase& c : cases) {
        const TRun run = RunZelkaPuzzle(c.arguments, NoDisplay);
        EXPECT_EQ(run.ExitCode, 0) << c.arguments[0];
        EXPECT_EQ(run.Out, c.out) << c.arguments[0];
        EXPECT_EQ(run.Err, "") << c.arguments[0];
    }
}

TEST(ZelkaPuzzleCommandTest, HelpAllListsQtsOwnOptions)
{
    const TRun run = RunZelkaPuzzle({"--help-all"}, Offscreen);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: " ZELKA_PUZZLE_PATH " [options]\n")) << run.Out;
    EXPECT_NE(run.Out.find("\n  --platform <platformName[:options]>  QPA plugin."), std::string::npos) << run.Out;
}

TEST(ZelkaPuzzleCommandTest, AnUnknownOptionEndsWithExitCodeOne)
{
    const TRun run = RunZelkaPuzzle({"--bogus"}, Offscreen);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    // Qt may warn about its runtime directory before.
    EXPECT_TRUE(run.Err.ends_with("zelka-puzzle: Unknown option 'bogus'.\n")) << run.Err;
}

}  // namespace
