/*
 * Passes each line through two gates, a live logger component and the log switch, before any text
 * is put together.
 */
#include "sdk/core/LumoLogsManager.h"

#include "sdk/core/SceneSingleton.h"

LumoLogsManager* LumoLogsManager::instance() {
    return FindSceneSingleton(instance_);
}

void LumoLogsManager::SetLogSwitch(bool (*logSwitch)()) {
    logSwitch_ = logSwitch;
}

void LumoLogsManager::Write(engine::LogLevel level, const std::type_info& reporter,
                            std::string_view text) {
    if (!instance())
        return;
    // The null test comes first because the pointer is unset until SetLogSwitch has run.
    if (!logSwitch_ || !logSwitch_())
        return;
    std::string line = "LumoLogsManager: " + engine::TypeNameOf(reporter) + ": ";
    line += text;
    engine::log().Write(level, line);
}
