#pragma once
// A sound source: plays its clip, once or looped, at a volume. Headless, a clip plays for its
// length of listener time (see AudioListener) and is then over; a looped clip plays until
// stopped. Play starts the clip from its beginning (again, if it was playing); Pause holds it
// and UnPause goes on from there; Stop ends it. Changing the clip stops the one playing, and
// switching the source off stops it too. Play, pause, unpause and stop are traced:
// {"kind": "audio", "object": path, "clip": name, "action": "play"}. The pitch is the rate the
// clip sounds at (2: an octave up); the clip's length counts at pitch 1, as headless nothing
// sounds.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
  public:
    static void Describe(Fields<AudioSource>& f);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Clamped to kMinPitch..kMaxPitch.
    void SetPitch(float pitch);
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    // Does nothing without a clip, or (with a warning) on a source that is switched off.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Started, not paused and not over; true under a paused listener.
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;
    // Held by Pause (not by the listener's pause).
    bool paused() const { return state_ == State::Paused; }
    // How many times Play has started the clip: a sound front-end tells a restart by it.
    std::uint64_t plays() const { return plays_; }

    void OnDisable() override;

  private:
    enum class State { Stopped, Playing, Paused };
    void Trace(const char* action) const;
    double Elapsed() const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    State state_ = State::Stopped;
    double startedAt_ = 0;      // listener time at the clip's beginning, while playing
    double pausedElapsed_ = 0;  // while paused
    std::uint64_t plays_ = 0;
};

}  // namespace engine
