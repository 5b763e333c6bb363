/*
 * Keeps the sound clock by subtracting completed pauses from unscaled time.
 */
#include "platform/audio/AudioListener.h"

#include "platform/engine/Engine.h"

namespace engine {

double AudioListener::Now() const {
    return pausedAt_.value_or(engine().time().unscaledTime()) - pausedTotal_;
}

void AudioListener::Pause(bool paused) {
    engine().trace().Write("audio", {{"action", paused ? "pause_listener" : "unpause_listener"}});
    if (paused && !pausedAt_) {
        pausedAt_ = engine().time().unscaledTime();
    } else if (!paused && pausedAt_) {
        // Paused at 10 and released at 13 adds 3, so Now() goes on from its value at 10.
        pausedTotal_ += engine().time().unscaledTime() - *pausedAt_;
        pausedAt_.reset();
    }
}

}  // namespace engine
