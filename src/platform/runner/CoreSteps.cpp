/*
 * Registers the basic scenario steps by name, each with a factory that checks its arguments and
 * returns a step. Action steps do one thing to the engine. Wait steps are given a function that,
 * when called with the engine, fixes the goal and returns the condition to test for it. Durations
 * and counts are therefore measured from that call, not from when the arguments were read.
 */
#include "platform/engine/Engine.h"
#include "platform/runner/ObjectReport.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/runner/Screenshots.h"

namespace engine {

namespace {
double NonNegative(const StepArgs& args, const char* key) {
    double value = args.Number(key);
    if (value < 0)
        args.Fail(std::string("\"") + key + "\" must not be negative");
    return value;
}
// A step that waits `seconds` on the clock that `now` reads.
ScenarioSteps::Factory SecondsWait(double (*now)(Engine&)) {
    return [now](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"seconds"});
        double seconds = NonNegative(args, "seconds");
        return std::make_unique<WaitStep>([seconds, now](Engine& engine) {
            double until = now(engine) + seconds;
            // The small margin absorbs rounding in summed frame times: ten steps of 0.1 add up to
            // just under 1, and without it a wait of 1 would take another frame.
            return [until, now](Engine& e) { return now(e) + 1e-9 >= until; };
        });
    };
}
}  // namespace

void AddCoreSteps(ScenarioSteps& steps) {
    steps.Add("wait", SecondsWait([](Engine& e) { return e.time().time(); }));
    steps.Add("wait_realtime",
              SecondsWait([](Engine& e) { return e.time().realtimeSinceStartup(); }));
    steps.Add("frames", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"count"});
        long long count = args.Integer("count");
        if (count < 0)
            args.Fail("\"count\" must not be negative");
        return std::make_unique<WaitStep>([count](Engine& engine) {
            // With a count of 3 at frame 10, the wait is over once the frame count reaches 13; a
            // count of 0 is met at the first test.
            long long until = engine.time().frameCount() + count;
            return [until](Engine& e) { return e.time().frameCount() >= until; };
        });
    });
    steps.Add("key", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"key"});
        std::string name = args.Text("key");
        auto key = ParseKeyCode(name);
        // The dereference below relies on Fail not returning.
        if (!key)
            args.Fail("unknown key \"" + name + "\"");
        KeyCode code = *key;
        return std::make_unique<ActionStep>([code](Engine& engine) { engine.input().Press(code); });
    });
    AddInspectStep(steps);
    steps.Add("screenshot", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"path"});
        std::string path = args.Text("path");
        // The return type is spelled out because the two lambdas returned have different types.
        return std::make_unique<WaitStep>([path](Engine& engine) -> std::function<bool(Engine&)> {
            Screenshots* shots = engine.TryModule<Screenshots>();
            if (!shots) {
                // Without a window the problem goes to the trace and the condition holds at once,
                // so the scenario is not held up.
                engine.trace().Write("script", {{"step", "screenshot"}, {"problem", "no window"}});
                return [](Engine&) { return true; };
            }
            shots->RequestScreenshot(path);
            return [](Engine& engine) {
                // The module is looked up anew at each test, so the wait also ends if it has gone.
                const Screenshots* now = engine.TryModule<Screenshots>();
                return !now || !now->ScreenshotPending();
            };
        });
    });
    steps.Add("quit", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({});
        return std::make_unique<ActionStep>([](Engine& engine) { engine.app().Quit(); });
    });
}

}  // namespace engine
