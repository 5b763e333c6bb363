/*
 * Starts the binary as a child process whose standard output and error go to files in a temporary
 * directory, signals it if asked, waits for it to end, and reads the files back into the result.
 * With files in place of pipes, the child cannot stall on a full pipe while the parent waits.
 * Traces are read separately, from a path the caller names.
 */
#include "support/RunBusgame.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/res/Assets.h"
#include "support/TempDir.h"

extern char** environ;

namespace testing_support {

RunResult RunBusgame(const std::vector<std::string>& args, std::optional<SignalAfter> signal,
                     const std::string& binary) {
    TempDir dir;
    const std::string outPath = dir.path() + "/out", errPath = dir.path() + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argvStrings{binary};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    // These pointers, like those in envp below, point into the strings' own buffers, so the string
    // vector must be complete before the first is taken: growing it could move them.
    std::vector<char*> argv;
    for (auto& arg : argvStrings)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The first scene's SDK downloads go to a loopback port that refuses at once, so that no run
    // waits on a network that tests must not reach.
    std::vector<std::string> envStrings{"BUSGAME_SDK_BASE_URL=http://127.0.0.1:9/"};
    // An inherited setting is left out (rfind at position 0 tests the prefix), so the child finds
    // the name once, with the value above.
    for (char** variable = environ; *variable; ++variable) {
        if (std::string(*variable).rfind("BUSGAME_SDK_BASE_URL=", 0) != 0) {
            envStrings.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (auto& variable : envStrings)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + binary);
    if (signal) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // After 30 seconds without the file the signal is sent all the same; with no file named
        // the loop is skipped.
        while (!signal->startedWhen.empty() && access(signal->startedWhen.c_str(), F_OK) != 0 &&
               std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(signal->after);
        kill(pid, signal->signal);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    RunResult result;
    result.wallTime = std::chrono::steady_clock::now() - start;
    // An exit with 3 gives status 3 and termSignal 0; an end by SIGKILL gives -1 and 9.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.termSignal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    result.out = engine::ReadFile(outPath).value_or("");
    result.err = engine::ReadFile(errPath).value_or("");
    return result;
}

std::vector<nlohmann::ordered_json> ReadTrace(const std::string& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // Throws on a line that is not JSON, an empty one included.
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

}  // namespace testing_support
