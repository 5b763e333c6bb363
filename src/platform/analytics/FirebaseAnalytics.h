#pragma once
// Desktop stand-in of the Firebase Analytics client: logging an event only records the call
// in the engine (see AnalyticsEventLog.h); nothing leaves the machine.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace analytics {

class FirebaseAnalytics {
  public:
    // An event by name, without parameters.
    static void LogEvent(engine::Engine& engine, const std::string& name);
    // An event with parameters (a JSON object of texts and numbers).
    static void LogEvent(engine::Engine& engine, const std::string& name,
                         const nlohmann::ordered_json& parameters);
};

}  // namespace analytics
