// The window module's entry point (platform/runner/WindowEntry.h).
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/runner/RunOptions.h"
#include "platform/runner/ScriptRecorder.h"
#include "platform/runner/WindowEntry.h"
#include "platform/window/DesktopFrontEnd.h"

// Returns the game's own status, or 2 when the recording cannot be started, or cannot be saved
// after a run that returned 0.
extern "C" int busgame_run_in_window(const engine::RunOptions& options,
                                     const engine::WindowGame& game) {
    // Declared before the front end, which holds a pointer to it, so that it is destroyed after
    // it.
    std::optional<engine::ScriptRecorder> recorder;
    try {
        if (options.record)
            recorder.emplace(*options.record);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "busgame: --record %s\n", e.what());
        return 2;
    }
    engine::DesktopFrontEnd desktop(recorder ? &*recorder : nullptr, options.frameTime,
                                    game.finishWebRequests);
    const int status = game.run(desktop);
    std::string error;
    // Saved only once the game has returned. A failure here does not hide a non-zero status from
    // the game.
    if (recorder && !recorder->Save(error)) {
        std::fprintf(stderr, "busgame: --record %s\n", error.c_str());
        return status == 0 ? 2 : status;
    }
    return status;
}
