#include "sdk/core/LumoLogsManager.h"

#include "sdk/ads/LumoAdsManager.h"
#include "sdk/core/SceneSingleton.h"

LumoLogsManager* LumoLogsManager::instance() {
    return FindSceneSingleton(instance_);
}

void LumoLogsManager::Write(engine::LogLevel level, const std::type_info& reporter,
                            std::string_view text) {
    if (!instance())
        return;
    const LumoAdsManager* ads = LumoAdsManager::Instance();
    if (!ads || !ads->_LumoLogs)
        return;
    std::string line = "LumoLogsManager: " + engine::TypeNameOf(reporter) + ": ";
    line += text;
    engine::log().Write(level, line);
}
