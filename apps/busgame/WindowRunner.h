#pragma once
// Runs the game in a desktop window in real time, at the application's target frame rate (60
// frames a second when none is set): the same scenes, script and trace as headless. Returns the
// process exit status as RunGame does; 2 when no window can be opened.
#include <functional>

namespace engine {

struct RunOptions;
class ScenarioSteps;

int RunInWindow(const RunOptions& options, const std::function<void(ScenarioSteps&)>& addSteps);

}  // namespace engine
