/*
 * Gathers the platform's contributions to a run: the web request polling module for an engine, and
 * the core and preference steps for a scenario.
 */
#include "platform/Platform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/net/WebRequestPolling.h"
#include "platform/prefs/PrefsScenario.h"
#include "platform/runner/ScenarioSteps.h"

namespace engine {

void RegisterPlatformComponents() {}

void InstallPlatformModules(Engine& engine) {
    engine.AddModule(std::make_unique<WebRequestPolling>());
}

void AddPlatformSteps(ScenarioSteps& steps) {
    AddCoreSteps(steps);
    AddPrefsSteps(steps);
}

}  // namespace engine
