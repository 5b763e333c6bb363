#pragma once
// The listener of the run (a module): the clock that sound plays by, and the global pause.
// Sound runs on unscaled time, so the time scale does not hold it; pausing the listener holds
// every source where it is (they keep reporting that they are playing) until it is unpaused.
// Pausing and unpausing are traced: {"kind": "audio", "action": "pause_listener"} and
// "unpause_listener".
#include <optional>

#include "platform/engine/Engine.h"

namespace engine {

class AudioListener : public EngineModule {
  public:
    // The engine's listener paused or unpaused.
    static void SetPause(Engine& engine, bool paused) {
        engine.Module<AudioListener>().Pause(paused);
    }
    static bool pause(const Engine& engine) {
        return engine.Module<AudioListener>().pausedAt_.has_value();
    }

    // Seconds of sound played since start-up: unscaled time, standing still while paused.
    double Now() const;

  private:
    void Pause(bool paused);

    double pausedTotal_ = 0;
    std::optional<double> pausedAt_;
};

}  // namespace engine
