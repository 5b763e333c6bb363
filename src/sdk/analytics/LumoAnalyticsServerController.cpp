/*
 * Turns an analytics document into the manager's settings. The inherited Download does the waiting
 * and the choice of source, and calls back into populateLumoAnalyticsParamsFromResponse; text
 * given to populateLumoAnalyticsParamsFromFile takes the same path once parsed. The callback comes
 * last, after the settings are written.
 */
#include "sdk/analytics/LumoAnalyticsServerController.h"

#include <optional>

#include "sdk/analytics/LumoAnalyticConstants.h"
#include "sdk/analytics/LumoAnalyticsManager.h"

struct LumoAnalyticsServerController::Held {
    LumoAnalyticsServerController controller;
};

LumoAnalyticsServerController& LumoAnalyticsServerController::Instance(engine::Engine& engine) {
    return engine.State<Held>().controller;
}

// The method passed here is applied to a server document and to a kept copy alike. With no domain
// chosen and no request pending, Download logs an error and applies nothing.
void LumoAnalyticsServerController::DownloadAllJsonData(LumoAnalyticsManager& manager) {
    Download(manager, &LumoAnalyticsServerController::populateLumoAnalyticsParamsFromResponse);
}

void LumoAnalyticsServerController::populateLumoAnalyticsParamsFromResponse(
    const engine::JsonNode& document, LumoAnalyticsManager& manager) {
    if (!document[LumoAnalyticConstants::KEY_AnalyticsEnabled].AsBool()) {
        // The scene's values stay.
        LumoLogsManager::DebugLog(manager, "Analytics are Disabled From Server Side");
        // The callback is not raised on this path, so its listeners do not run.
        return;
    }
    manager._AnalyticsEnabled = true;
    LumoLogsManager::DebugLog(manager, "Analytics are enabled From Server Side");
    manager.eventNames.Configure(document);
    manager.analyticsQueue.Configure(document);

    // An absent key keeps the manager's current debug mode.
    if (const engine::JsonNode debugMode = document[LumoAnalyticConstants::KEY_DebugMode];
        debugMode.IsPresent()) {
        manager._DebugMode = debugMode.AsBool();
    }

    if (const engine::JsonNode ids = document[LumoAnalyticConstants::KEY_AnalyticsIDs];
        ids.IsPresent()) {
        manager._adAnalyticsIDS = {ids[LumoAnalyticConstants::KEY_FlurryID].AsText(),
                                   ids[LumoAnalyticConstants::KEY_OneSignalID].AsText()};
    } else {
        // Only logged: the manager keeps the keys it had, and the callback below is still raised.
        LumoLogsManager::DebugLogError(manager.engine(), *this, "Error in json response format");
    }

    // Listeners may read the manager's settings, so this has to stay after all the assignments
    // above.
    onPopulateLumoAdsParmsCallback.Raise();
}

void LumoAnalyticsServerController::PopulateLumoAnalyticsParamsEmpty(
    LumoAnalyticsManager& manager) {
    manager._AnalyticsEnabled = false;
    manager._DebugMode = false;
    manager._adAnalyticsIDS = {"", ""};
}

void LumoAnalyticsServerController::populateLumoAnalyticsParamsFromFile(
    const std::string& text, LumoAnalyticsManager& manager) {
    // Unparseable text clears the settings, while a parsed document with analytics off leaves them
    // as they were.
    if (std::optional<engine::JsonNode> document = engine::JsonNode::Parse(text))
        populateLumoAnalyticsParamsFromResponse(*document, manager);
    else
        PopulateLumoAnalyticsParamsEmpty(manager);
}
