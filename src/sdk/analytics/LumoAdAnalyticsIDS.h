#pragma once
// The analytics services' keys from the configuration's "AnalyticsIDs"; a field without value had
// no key in the document. Nothing uses the OneSignal id.
#include <optional>
#include <string>

#include "sdk/core/OptionalTextField.h"

struct LumoAdAnalyticsIDS {
    static void Describe(engine::Fields<LumoAdAnalyticsIDS>& fields) {
        fields.Add("_FlurryID", &LumoAdAnalyticsIDS::_FlurryID)
            .Add("_OneSignalID", &LumoAdAnalyticsIDS::_OneSignalID);
    }

    std::optional<std::string> _FlurryID;
    std::optional<std::string> _OneSignalID;
};
