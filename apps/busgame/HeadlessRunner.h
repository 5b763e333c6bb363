#pragma once
// Runs the game: the log on stdout, an optional scenario script, autoplay or monkey soak, and
// trace, frames paced and shown by a front-end. Returns the process exit status: 0, 1 when the
// soak found a broken rule, or 2 for a usage error or bad data (the message goes to stderr and
// nothing starts).
#include <functional>

namespace engine {

class FrontEnd;
struct RunOptions;
class ScenarioSteps;

// `addSteps` adds the steps of the layers above the platform (the game's); with --autoplay the
// run is the single step "autoplay", which they must provide.
int RunGame(const RunOptions& options, FrontEnd& frontEnd,
            const std::function<void(ScenarioSteps&)>& addSteps = {});
// In virtual time a download must not race the frames: every request sent is finished (or has
// failed or timed out) before the next frame, so a run plays the same each time.
void FinishWebRequests();
// Without a window in virtual time: a fixed frame time, as fast as the machine goes.
int RunHeadless(const RunOptions& options,
                const std::function<void(ScenarioSteps&)>& addSteps = {});

}  // namespace engine
