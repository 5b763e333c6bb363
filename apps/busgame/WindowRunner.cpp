#include "busgame/WindowRunner.h"

#include <dlfcn.h>

#include <cstdio>

#include "busgame/HeadlessRunner.h"
#include "busgame/ModulePaths.h"
#include "platform/runner/WindowEntry.h"

namespace engine {

int RunInWindow(const RunOptions& options, const std::function<void(ScenarioSteps&)>& addSteps) {
    const auto module = WindowModulePath();
    // Every symbol the module takes from the game is bound now, so that one missing shows here
    // rather than in the middle of a frame. The module stays open to the end of the process: SDL
    // and the drivers it loads keep exit handlers and threads.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = handle ? dlsym(handle, kWindowEntryName) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "busgame: the window cannot be started: %s\n", dlerror());
        return 2;
    }
    const WindowGame game{[&](FrontEnd& frontEnd) { return RunGame(options, frontEnd, addSteps); },
                          FinishWebRequests};
    return reinterpret_cast<decltype(&busgame_run_in_window)>(entry)(options, game);
}

}  // namespace engine
