#include "platform/ui/UiSteps.h"

#include "platform/base/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/ui/Button.h"

namespace engine {

namespace {

GameObject* ObjectAt(const std::string& path) {
    auto slash = path.find('/');
    for (GameObject* root : scenes().Roots()) {
        if (root->name() != path.substr(0, slash))
            continue;
        GameObject* found =
            slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
        if (found)
            return found;
    }
    return nullptr;
}

}  // namespace

bool ClickAt(const std::string& path) {
    const char* reason = nullptr;
    Button* button = nullptr;
    if (GameObject* object = ObjectAt(path)) {
        button = object->GetComponent<Button>();
        reason = button ? button->ClickRefusal() : "no button";
    } else {
        reason = "no object";
    }
    Trace::Fields fields{{"path", path}, {"clicked", reason == nullptr}};
    if (reason)
        fields["reason"] = reason;
    trace().Write("click", fields);
    return !reason && button->Click();
}

void AddUiSteps(ScenarioSteps& steps) {
    steps.Add("click", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"path"});
        std::string path = args.Text("path");
        return std::make_unique<ActionStep>([path](Engine&) { ClickAt(path); });
    });
}

}  // namespace engine
