#include <cstdio>
#include <string>
#include <vector>

#include "autoplay/GameSteps.h"
#include "busgame/GameComponents.h"
#include "busgame/HeadlessRunner.h"
#include "busgame/Platform.h"
#include "busgame/WindowRunner.h"
#include "platform/runner/DebugPanel.h"
#include "platform/runner/RunOptions.h"
#include "sdk/ads/LumoSdkDebugger.h"

int main(int argc, char** argv) {
    engine::RunOptions options;
    try {
        options = engine::RunOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const engine::UsageError& e) {
        std::fprintf(stderr, "busgame: %s\n%s", e.what(), engine::RunOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::RunOptions::Usage(), stdout);
        return 0;
    }
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    engine::SetDebugPanel(LumoSdkDebugger::Lines);
    return options.headless ? engine::RunHeadless(options, AddGameSteps)
                            : engine::RunInWindow(options, AddGameSteps);
}
