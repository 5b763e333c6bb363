/*
 * Registers the step that asks the front-end for a picture and then waits until the request is no
 * longer pending.
 */
#include "platform/window/WindowSteps.h"

#include "platform/base/Trace.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/window/WindowFrontEnd.h"

namespace engine {

void AddWindowSteps(ScenarioSteps& steps) {
    steps.Add("screenshot", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"path"});
        std::string path = args.Text("path");
        return std::make_unique<WaitStep>([path](Engine& engine) -> std::function<bool(Engine&)> {
            // A headless run has no front-end.
            WindowFrontEnd* front = engine.TryModule<WindowFrontEnd>();
            // Reported and finished at once, so the same scenario can run with or without a
            // window.
            if (!front) {
                trace().Write("script", {{"step", "screenshot"}, {"problem", "no window"}});
                return [](Engine&) { return true; };
            }
            front->RequestScreenshot(path);
            return [](Engine& engine) {
                // Looked up afresh at each check, so no pointer to a front-end that has gone is
                // kept; its absence ends the wait.
                WindowFrontEnd* now = engine.TryModule<WindowFrontEnd>();
                return !now || !now->ScreenshotPending();
            };
        });
    });
}

}  // namespace engine
