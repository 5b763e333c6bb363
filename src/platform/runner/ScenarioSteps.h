#pragma once
// The steps a scenario script may use, by name. Each module adds its own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runner/ScenarioStep.h"
#include "platform/runner/StepArgs.h"

namespace engine {

class ScenarioSteps {
  public:
    using Factory = std::function<std::unique_ptr<ScenarioStep>(const StepArgs&)>;

    void Add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    // Reads a script: a JSON list of {"step": name, ...}. Throws ScriptError naming the step.
    std::vector<std::unique_ptr<ScenarioStep>> LoadScript(const std::string& path) const;
    // One step from its JSON; `where` names it in errors.
    std::unique_ptr<ScenarioStep> Make(const nlohmann::ordered_json& step,
                                       const std::string& where) const;

  private:
    std::map<std::string, Factory> factories_;
};

// wait (game seconds), wait_realtime (seconds), frames (count), key (name), inspect (path),
// screenshot (path: the next frame drawn as PNG, traced as {"kind": "screenshot", "path", "width",
// "height"} once written; without a window, a headless run, a "script" line saying so), quit.
void AddCoreSteps(ScenarioSteps& steps);

}  // namespace engine
