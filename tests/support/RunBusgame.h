#pragma once
// Runs the real busgame executable with arguments and collects its exit status and output.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct RunResult {
    int status = -1;     // the exit status; -1 when a signal ended the run
    int termSignal = 0;  // the signal that ended it, if one did
    std::string out;
    std::string err;
    // Real time from the start to the exit.
    std::chrono::duration<double> wallTime{};
};

// A signal sent to the game while it runs: `after` the start, or after `startedWhen` exists
// when it is named (the run's trace, say: the game handles signals by then).
struct SignalAfter {
    int signal;
    std::chrono::milliseconds after;
    std::string startedWhen = {};
};

// `binary` is the build's game unless another copy of it is named.
RunResult RunBusgame(const std::vector<std::string>& args,
                     std::optional<SignalAfter> signal = std::nullopt,
                     const std::string& binary = BUSGAME_BINARY);

// The lines of a trace file, parsed.
std::vector<nlohmann::ordered_json> ReadTrace(const std::string& path);

}  // namespace testing_support
