#pragma once
// The platform's parts that the runner and test worlds set up: its component classes, its engine
// modules and its scenario steps.
namespace engine {

class Engine;
class ScenarioSteps;

void RegisterPlatformComponents();
void InstallPlatformModules(Engine& engine);
void AddPlatformSteps(ScenarioSteps& steps);

}  // namespace engine
