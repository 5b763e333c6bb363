#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace engine {

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RunOptions {
    bool headless = false;
    std::string assetsDir;
    std::optional<std::string> scene;  // name or build index; the first scene when absent
    std::optional<double> seconds;     // virtual run time limit
    std::optional<std::string> script;
    std::optional<double> monkeyMinutes;  // soak with random input for this long (virtual time)
    std::optional<std::string> trace;
    // In the window: what the player does is written to this file as a scenario script.
    std::optional<std::string> record;
    std::optional<std::string> dataDir;
    std::optional<std::string> sdkBaseUrl;
    std::optional<std::string> adInventory;  // what the desktop ad networks do
    // The seed of the random numbers; drawn from the system when absent, and written into the
    // trace's first line either way, so that any run can be replayed.
    std::optional<std::uint32_t> seed;
    // The lowest level of log lines on the console: warnings and errors unless --log-level or
    // --verbose (info) says otherwise. The log file and the trace keep every line.
    LogLevel logLevel = LogLevel::Warning;
    bool verbose = false;
    // One frame of virtual time; the autoplay runs at 30 frames a second unless it is given.
    double frameTime = 1.0 / 60.0;
    bool frameTimeGiven = false;
    bool help = false;
    bool version = false;
    // The SDK downloads from app.json's own domains instead of the content shipped with the game.
    bool online = false;
    // Play the levels with the autopilot from the first scene; `levels` is a one-based,
    // inclusive range (all levels when absent).
    bool autoplay = false;
    std::optional<std::pair<int, int>> levels;
    // With --autoplay: the folder its report is written to.
    std::optional<std::string> report;

    // Throws UsageError naming the bad flag or value.
    static RunOptions Parse(const std::vector<std::string>& args);
    // The synopsis, for a usage error; Help() describes every option.
    static const char* Usage();
    static const char* Help();
};

}  // namespace engine
