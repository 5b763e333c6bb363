#pragma once
// The SDK's debugger, for the person integrating the SDK: in one report, where each configuration
// came from (server, kept copy with its age, packaged), every ad network unit with its state (not
// set up, loading, ready, failed with its last error and when it is asked again), each
// placement's network order, the pacing counters, the last ad events and the analytics queue.
// The scenario step "sdk_debugger" writes it to the trace (kind "sdk_debugger"); the window shows
// its lines over the game while F1 is on. Reads only; main thread.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class ScenarioSteps;
}  // namespace engine

class LumoSdkDebugger {
  public:
    // The report of the engine's SDK objects and ad networks.
    static nlohmann::ordered_json Report(engine::Engine& engine);
    // The report as lines of text, a heading before each part.
    static std::vector<std::string> Lines(engine::Engine& engine);
    // {"step": "sdk_debugger"}
    static void AddSteps(engine::ScenarioSteps& steps);
};
