/*
 * Registers the autoplay step under its name, with a factory that checks the arguments and builds
 * the step, then lets the ads debugger add its own.
 */
#include "autoplay/GameSteps.h"

#include "autoplay/AutoplayStep.h"
#include "platform/runner/ScenarioSteps.h"
#include "progress/SessionManager.h"
#include "sdk/ads/LumoSdkDebugger.h"

void AddGameSteps(engine::ScenarioSteps& steps) {
    steps.Add(
        "autoplay", [](const engine::StepArgs& args) -> std::unique_ptr<engine::ScenarioStep> {
            args.Only({"levels", "report"});
            int first = 1;
            int last = SessionManager::TotalLevels;
            if (args.Has("levels")) {
                const auto& levels = args.Raw("levels");
                // The size is tested before the elements are indexed, and the integer checks come
                // before get<int>, which would otherwise convert a fraction silently.
                const bool ok = levels.is_array() && levels.size() == 2 &&
                                levels[0].is_number_integer() && levels[1].is_number_integer();
                if (!ok)
                    args.Fail("\"levels\" must be [first, last], got " + levels.dump());
                first = levels[0].get<int>();
                last = levels[1].get<int>();
                // Still one-based here, so the message quotes the numbers as the scenario wrote
                // them.
                if (first < 1 || last < first || last > SessionManager::TotalLevels) {
                    args.Fail("\"levels\" must lie within 1.." +
                              std::to_string(SessionManager::TotalLevels) + ", got " +
                              levels.dump());
                }
            }
            std::optional<std::string> report;
            if (args.Has("report"))
                report = args.Text("report");
            // Turns to zero-based, inclusive levels: [3, 5] becomes 2 and 4.
            return std::make_unique<AutoplayStep>(first - 1, last - 1, report);
        });
    LumoSdkDebugger::AddSteps(steps);
}
