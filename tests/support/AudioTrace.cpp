/*
 * Turns the trace's audio lines into "clip action" strings, then clears the whole recording, so
 * lines of other kinds are dropped too.
 */
#include "support/AudioTrace.h"

#include "platform/engine/Engine.h"

namespace testing_support {

std::vector<std::string> TakeHeard(engine::Engine& engine) {
    std::vector<std::string> heard;
    for (const auto& line : engine.trace().Recorded()) {
        if (line["kind"] == "audio")
            heard.push_back(line["clip"].get<std::string>() + " " +
                            line["action"].get<std::string>());
    }
    engine.trace().ClearRecorded();
    return heard;
}

}  // namespace testing_support
