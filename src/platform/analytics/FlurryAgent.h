#pragma once
// Desktop stand-in of the Flurry analytics client: starting the agent and logging events only
// record the calls, each event in the engine it is logged in (see AnalyticsEventLog.h); nothing
// leaves the machine.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace analytics {

// The client's log levels (Android's numbering); it logs warnings unless told otherwise.
enum class FlurryLogLevel { VERBOSE = 2, INFO = 4, WARN = 5 };

// Collects the agent's settings; Build starts the agent with an API key.
class FlurryAgentBuilder {
  public:
    FlurryAgentBuilder& WithCaptureUncaughtExceptions(bool on);
    FlurryAgentBuilder& WithLogEnabled(bool on);
    FlurryAgentBuilder& WithLogLevel(FlurryLogLevel level);
    // Traces {"service": "flurry", "call": "start", "apiKey", "crashReporting", "logEnabled",
    // "logLevel"} in the engine the agent starts in.
    void Build(engine::Engine& engine, const std::string& apiKey) const;

  private:
    bool captureUncaughtExceptions_ = false;
    bool logEnabled_ = false;
    FlurryLogLevel logLevel_ = FlurryLogLevel::WARN;
};

class FlurryAgent {
  public:
    // An event by name, without parameters, not timed.
    static void LogEvent(engine::Engine& engine, const std::string& eventName);
    // An event with parameters (a JSON object of texts and numbers), not timed.
    static void LogEvent(engine::Engine& engine, const std::string& eventName,
                         const nlohmann::ordered_json& parameters);
};

}  // namespace analytics
