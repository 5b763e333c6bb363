/*
 * Lets scenario scripts write prefs and traces list them. A set_pref step is checked in full when
 * it is built, and touches the engine's store only when it runs.
 */
#include "platform/prefs/PrefsScenario.h"

#include <limits>

#include "platform/base/JsonText.h"
#include "platform/prefs/Prefs.h"
#include "platform/runner/ScenarioSteps.h"

namespace engine {

void AddPrefsSteps(ScenarioSteps& steps) {
    steps.Add("set_pref", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"key", "value"});
        std::string key = args.Text("key");
        constexpr long long kMin = std::numeric_limits<int>::min();
        constexpr long long kMax = std::numeric_limits<int>::max();
        const auto& raw = args.Raw("value");
        // is_number_integer also holds for unsigned numbers, and 18446744073709551615 read as long
        // long would turn into -1 and pass, so unsigned values are compared as unsigned.
        bool inRange = raw.is_number_integer() && !raw.is_number_unsigned()
                           ? raw.get<long long>() >= kMin && raw.get<long long>() <= kMax
                           : raw.is_number_unsigned() && raw.get<unsigned long long>() <= kMax;
        if (!inRange) {
            args.Fail("\"value\" must be a whole number from " + std::to_string(kMin) + " to " +
                      std::to_string(kMax) + ", got " + JsonPreview(raw));
        }
        int value = static_cast<int>(raw.is_number_unsigned() ? raw.get<unsigned long long>()
                                                              : raw.get<long long>());
        // Captures copies, since the step runs after this function has returned.
        return std::make_unique<ActionStep>(
            [key, value](Engine& engine) { Prefs::SetInt(engine, key, value); });
    });
}

nlohmann::ordered_json PrefsTraceFields(Engine& engine) {
    // An ordered object keeps insertion order, so the keys stay sorted as AllValues returns them.
    auto values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : Prefs::AllValues(engine))
        values[key] = value;
    return {{"values", values}};
}

}  // namespace engine
