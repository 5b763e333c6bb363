#include "platform/runner/ScenarioSteps.h"

#include "platform/res/Assets.h"

namespace engine {

std::vector<std::unique_ptr<ScenarioStep>> ScenarioSteps::LoadScript(
    const std::string& path) const {
    auto text = ReadFile(path);
    if (!text)
        throw ScriptError(path + ": cannot be read");
    nlohmann::ordered_json script;
    try {
        script = nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ScriptError(path + ": not valid JSON: " + e.what());
    }
    if (!script.is_array())
        throw ScriptError(path + ": expected a list of steps");
    std::vector<std::unique_ptr<ScenarioStep>> steps;
    for (std::size_t i = 0; i < script.size(); ++i)
        steps.push_back(Make(script[i], path + ": step " + std::to_string(i + 1)));
    return steps;
}

std::unique_ptr<ScenarioStep> ScenarioSteps::Make(const nlohmann::ordered_json& step,
                                                  const std::string& where) const {
    if (!step.is_object() || !step.contains("step") || !step["step"].is_string()) {
        throw ScriptError(where + ": expected {\"step\": \"name\", ...}");
    }
    const std::string name = step["step"].get<std::string>();
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw ScriptError(where + ": unknown step \"" + name + "\"");
    return factory->second(StepArgs(step, where + " (" + name + ")"));
}

}  // namespace engine
