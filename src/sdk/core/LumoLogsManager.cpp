/*
 * Writes a log line only when the engine has a logger component and the switch reads on. The
 * component is looked up per engine, while the switch is one static pointer shared by all engines.
 */
#include "sdk/core/LumoLogsManager.h"

#include "sdk/core/SceneSingleton.h"

LumoLogsManager* LumoLogsManager::instance(engine::Engine& engine) {
    return FindSceneSingleton<LumoLogsManager>(engine);
}

void LumoLogsManager::SetLogSwitch(bool (*logSwitch)(engine::Engine&)) {
    logSwitch_ = logSwitch;
}

void LumoLogsManager::Write(engine::Engine& engine, engine::LogLevel level,
                            const std::type_info& reporter, std::string_view text) {
    if (!instance(engine))
        return;
    if (!logSwitch_ || !logSwitch_(engine))
        return;
    std::string line = "LumoLogsManager: " + engine::TypeNameOf(reporter) + ": ";
    line += text;
    engine::log().Write(level, line);
}
