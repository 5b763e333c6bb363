#pragma once
// The scenario steps of the game's own layers, added to the platform's by the executable:
// autoplay {"levels": [first, last]} (one-based, inclusive; all levels when left out), and the
// SDK's sdk_debugger.
namespace engine {
class ScenarioSteps;
}

void AddGameSteps(engine::ScenarioSteps& steps);
