/*
 * Derives the sound clock from unscaled time by subtracting the time spent paused.
 */
#include "platform/audio/AudioListener.h"

#include "platform/base/Trace.h"

namespace engine {

double AudioListener::Now() const {
    return pausedAt_.value_or(time().unscaledTime()) - pausedTotal_;
}

void AudioListener::Pause(bool paused) {
    trace().Write("audio", {{"action", paused ? "pause_listener" : "unpause_listener"}});
    if (paused && !pausedAt_) {
        pausedAt_ = time().unscaledTime();
    } else if (!paused && pausedAt_) {
        // Paused at 10 with a total of 2, Now stays at 8. Unpausing at 15 makes the total 7, and
        // 15 - 7 continues from 8.
        pausedTotal_ += time().unscaledTime() - *pausedAt_;
        pausedAt_.reset();
    }
}

}  // namespace engine
