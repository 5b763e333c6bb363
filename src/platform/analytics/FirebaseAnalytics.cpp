/*
 * Passes events on to RecordEvent under the service name "firebase"; without parameters, the
 * recorded event has no "params" field.
 */
#include "platform/analytics/FirebaseAnalytics.h"

#include "platform/analytics/AnalyticsEventLog.h"

namespace analytics {

void FirebaseAnalytics::LogEvent(engine::Engine& engine, const std::string& name) {
    RecordEvent(engine, "firebase", name);
}

void FirebaseAnalytics::LogEvent(engine::Engine& engine, const std::string& name,
                                 const nlohmann::ordered_json& parameters) {
    RecordEvent(engine, "firebase", name, parameters);
}

}  // namespace analytics
