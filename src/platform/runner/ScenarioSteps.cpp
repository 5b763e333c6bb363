/*
 * Loads a scenario script into steps ready to poll. LoadScript checks the file and hands each
 * entry to Make, which finds the factory by name and wraps its step in a guard. Faults found while
 * loading are thrown as ScriptError before any step has run; those thrown while polling end up in
 * the trace. Steps must be added before a script that uses them is loaded.
 */
#include "platform/runner/ScenarioSteps.h"

#include "platform/base/JsonText.h"
#include "platform/engine/Engine.h"
#include "platform/res/Assets.h"

namespace engine {

namespace {

// A step runs guarded like the game's callbacks: what it throws becomes a "script" trace line,
// the step counts as done and the run goes on to the next one.
class GuardedStep : public ScenarioStep {
  public:
    GuardedStep(std::string name, std::unique_ptr<ScenarioStep> step)
        : name_(std::move(name)), step_(std::move(step)) {}
    bool Poll(Engine& engine) override {
        try {
            return step_->Poll(engine);
        } catch (const std::exception& error) {
            // Returning true drops the failed step; with false it would be polled again the next
            // frame.
            engine.trace().Write("script", {{"step", name_}, {"problem", error.what()}});
            return true;
        }
    }

  private:
    std::string name_;
    std::unique_ptr<ScenarioStep> step_;
};

}  // namespace

std::vector<std::unique_ptr<ScenarioStep>> ScenarioSteps::LoadScript(
    const std::string& path) const {
    std::string problem;
    auto text = ReadFile(path, &problem);
    if (!text)
        throw ScriptError(path + ": cannot be read: " + problem);
    std::string error;
    const auto parsed = ParseJson(*text, error);
    if (!parsed)
        throw ScriptError(path + ": not valid JSON: " + error);
    const nlohmann::ordered_json& script = *parsed;
    if (!script.is_array())
        throw ScriptError(path + ": expected a list of steps");
    std::vector<std::unique_ptr<ScenarioStep>> steps;
    // Counted from 1 in messages, so script[0] is "step 1".
    for (std::size_t i = 0; i < script.size(); ++i)
        steps.push_back(Make(script[i], path + ": step " + std::to_string(i + 1)));
    return steps;
}

std::unique_ptr<ScenarioStep> ScenarioSteps::Make(const nlohmann::ordered_json& step,
                                                  const std::string& where) const {
    // The order matters: a const lookup of a missing key is undefined, so contains has to come
    // first.
    if (!step.is_object() || !step.contains("step") || !step["step"].is_string()) {
        throw ScriptError(where + ": expected {\"step\": \"name\", ...}");
    }
    const std::string name = step["step"].get<std::string>();
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw ScriptError(where + ": unknown step \"" + name + "\"");
    // StepArgs only refers to the JSON, which LoadScript frees on returning, so a factory must
    // copy what its step needs later.
    return std::make_unique<GuardedStep>(
        name, factory->second(StepArgs(step, where + " (" + name + ")")));
}

}  // namespace engine
