/*
 * Parses the command line, answers --help and --version at once, and otherwise registers the
 * components and runs the game headless or in a window. The run's result becomes the exit status;
 * a usage error or unreadable app data gives 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "autoplay/GameSteps.h"
#include "busgame/GameComponents.h"
#include "busgame/HeadlessRunner.h"
#include "busgame/Platform.h"
#include "busgame/WindowRunner.h"
#include "platform/app/Application.h"
#include "platform/base/LoadError.h"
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
    // Tested before --version, so help wins when both are given.
    if (options.help) {
        std::fputs(engine::RunOptions::Help(), stdout);
        return 0;
    }
    if (options.version) {
        try {
            // The name and version come from the game data, so --version too depends on a valid
            // assets folder.
            const auto app = engine::AppSettings::Load(options.assetsDir + "/app.json");
            std::printf("%s %s\n", app.productName.c_str(), app.version.c_str());
            return 0;
        } catch (const engine::LoadError& e) {
            std::fprintf(stderr, "busgame: bad game data: %s\n", e.what());
            return 2;
        }
    }
    // Registration comes before either runner, because both load the first scene before they
    // return.
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    engine::SetDebugPanel(LumoSdkDebugger::Lines);
    return options.headless ? engine::RunHeadless(options, AddGameSteps)
                            : engine::RunInWindow(options, AddGameSteps);
}
