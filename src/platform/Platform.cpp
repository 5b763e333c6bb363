#include "platform/Platform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/runner/ScenarioSteps.h"

namespace engine {

void RegisterPlatformComponents() {}

void InstallPlatformModules(Engine& /*engine*/) {}

void AddPlatformSteps(ScenarioSteps& steps) {
    AddCoreSteps(steps);
}

}  // namespace engine
