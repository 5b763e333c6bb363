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
    std::optional<std::string> dataDir;
    std::optional<std::string> sdkBaseUrl;
    std::optional<std::string> adInventory;  // what the desktop ad networks do
    // The seed of the random numbers; drawn from the system when absent, and written into the
    // trace's first line either way, so that any run can be replayed.
    std::optional<std::uint32_t> seed;
    LogLevel logLevel = LogLevel::Info;
    // One frame of virtual time; the autoplay runs at 30 frames a second unless it is given.
    double frameTime = 1.0 / 60.0;
    bool frameTimeGiven = false;
    bool help = false;
    // Play the levels with the autopilot from the first scene; `levels` is a one-based,
    // inclusive range (all levels when absent).
    bool autoplay = false;
    std::optional<std::pair<int, int>> levels;

    // Throws UsageError naming the bad flag or value.
    static RunOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace engine
