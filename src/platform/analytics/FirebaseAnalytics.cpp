#include "platform/analytics/FirebaseAnalytics.h"

#include "platform/analytics/AnalyticsEventLog.h"

namespace analytics {

void FirebaseAnalytics::LogEvent(const std::string& name) {
    RecordEvent("firebase", name);
}

void FirebaseAnalytics::LogEvent(const std::string& name,
                                 const nlohmann::ordered_json& parameters) {
    RecordEvent("firebase", name, parameters);
}

}  // namespace analytics
