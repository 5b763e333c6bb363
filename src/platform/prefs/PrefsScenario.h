#pragma once
// What scenario scripts and traces see of the installed store.
#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class ScenarioSteps;

// set_pref {"key": K, "value": V}: V a whole number within 32 bits, checked when the script loads.
void AddPrefsSteps(ScenarioSteps& steps);

// The fields of the end-of-run trace line of the engine's store: {"values":{key: value, ...}},
// keys sorted, for engine.trace().Write("prefs", PrefsTraceFields(engine)).
nlohmann::ordered_json PrefsTraceFields(Engine& engine);

}  // namespace engine
