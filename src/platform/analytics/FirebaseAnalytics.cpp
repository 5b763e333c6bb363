/*
 * Forwards an event name to the shared event log under the service "firebase".
 */
#include "platform/analytics/FirebaseAnalytics.h"

#include "platform/analytics/AnalyticsEventLog.h"

namespace analytics {

void FirebaseAnalytics::LogEvent(const std::string& name) {
    RecordEvent("firebase", name);
}

}  // namespace analytics
