#pragma once
// Desktop stand-in of the Firebase Analytics client: logging an event only records the call
// (see AnalyticsEventLog.h); nothing leaves the machine.
#include <string>

namespace analytics {

class FirebaseAnalytics {
  public:
    // An event by name, without parameters.
    static void LogEvent(const std::string& name);
};

}  // namespace analytics
