#include <cstdio>
#include <string>
#include <vector>

#include "busgame/GameComponents.h"
#include "busgame/GameSteps.h"
#include "busgame/HeadlessRunner.h"
#include "busgame/Platform.h"
#include "platform/runner/RunOptions.h"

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
    if (!options.headless) {
        std::fprintf(stderr,
                     "busgame: this build has no desktop window yet; run it with --headless\n%s",
                     engine::RunOptions::Usage());
        return 2;
    }
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    return engine::RunHeadless(options, AddGameSteps);
}
