// Runs a program of this project as a child process, no shell in between, and collects what it
// wrote and how it ended: for the tests of the commands.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Where the program's standard output goes.
enum class TOutput {
    File,        // a file the test reads back
    DeviceFull,  // /dev/full, where every write fails with ENOSPC
    Closed,      // no standard output at all
    BrokenPipe,  // a pipe whose reading end is closed
};

struct TRun {
    int ExitCode;  // -1 when a signal ended the process
    int Signal;    // the signal that ended it, or 0
    std::string Out;
    std::string Err;
};

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs program with these arguments; with an environment, in those variables alone; with
// input, that text on its standard input.
inline TRun RunProgram(const char* program, const std::vector<std::string>& arguments,
                       TOutput output = TOutput::File,
                       const std::optional<std::vector<std::string>>& environment = std::nullopt,
                       const std::optional<std::string>& input = std::nullopt)
{
    char outPath[] = "/tmp/zelka-run-out-XXXXXX";
    char errPath[] = "/tmp/zelka-run-err-XXXXXX";
    char inPath[] = "/tmp/zelka-run-in-XXXXXX";
    const int out = mkstemp(outPath);
    const int err = mkstemp(errPath);
    const int in = input ? mkstemp(inPath) : -1;
    if (input) {
        if (write(in, input->data(), input->size()) != static_cast<ssize_t>(input->size()))
            return {-1, 0, "", "could not write the input"};
        lseek(in, 0, SEEK_SET);
    }
    std::array<int, 2> pipeEnds{-1, -1};
    if (output == TOutput::BrokenPipe && pipe(pipeEnds.data()) == 0)
        close(pipeEnds[0]);
    const pid_t child = fork();
    if (child == 0) {
        switch (output) {
        case TOutput::File: dup2(out, STDOUT_FILENO); break;
        case TOutput::DeviceFull: dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); break;
        case TOutput::Closed: close(STDOUT_FILENO); break;
        case TOutput::BrokenPipe: dup2(pipeEnds[1], STDOUT_FILENO); break;
        }
        dup2(err, STDERR_FILENO);
        if (input)
            dup2(in, STDIN_FILENO);
        std::signal(SIGPIPE, SIG_DFL);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (environment) {
            std::vector<char*> envp;
            for (const std::string& variable : *environment)
                envp.push_back(const_cast<char*>(variable.c_str()));
            envp.push_back(nullptr);
            execve(argv[0], argv.data(), envp.data());
        } else {
            execv(argv[0], argv.data());
        }
        _exit(127);
    }
    if (output == TOutput::BrokenPipe)
        close(pipeEnds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(out);
    close(err);
    TRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
             ReadFile(outPath), ReadFile(errPath)};
    unlink(outPath);
    unlink(errPath);
    if (input) {
        close(in);
        unlink(inPath);
    }
    return run;
}
