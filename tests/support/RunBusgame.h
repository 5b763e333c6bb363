#pragma once
// Runs the real busgame executable with arguments and collects its exit status and output.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
    // Real time from the start to the exit.
    std::chrono::duration<double> wallTime{};
};

// A signal sent to the game while it runs.
struct SignalAfter {
    int signal;
    std::chrono::milliseconds after;
};

RunResult RunBusgame(const std::vector<std::string>& args,
                     std::optional<SignalAfter> signal = std::nullopt);

// The lines of a trace file, parsed.
std::vector<nlohmann::ordered_json> ReadTrace(const std::string& path);

}  // namespace testing_support
