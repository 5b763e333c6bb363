#pragma once
// What scenario scripts and traces see of the installed store.
#include <nlohmann/json.hpp>

namespace engine {

class ScenarioSteps;

// set_pref {"key": K, "value": V}: V a whole number within 32 bits, checked when the script loads.
void AddPrefsSteps(ScenarioSteps& steps);

// The fields of the end-of-run trace line: {"values":{key: value, ...}}, keys sorted, for
// trace().Write("prefs", PrefsTraceFields()).
nlohmann::ordered_json PrefsTraceFields();

}  // namespace engine
