#pragma once
// Runs the game in a desktop window in real time: the same scenes, script and trace as headless.
// The window is a module of its own (platform/runner/WindowEntry.h), opened here, so that only a
// run in a window loads SDL and OpenGL. Returns the process exit status as RunGame does; 2 when
// the module cannot be opened or no window can be.
#include <functional>

namespace engine {

struct RunOptions;
class ScenarioSteps;

int RunInWindow(const RunOptions& options, const std::function<void(ScenarioSteps&)>& addSteps);

}  // namespace engine
