/*
 * Works out what a sound source is doing from the listener's clock, with no timer of its own. Play
 * notes the start time, and later questions compare it with the clock and the clip's length. A
 * clip that has run out therefore keeps the state Playing until another call changes it, so
 * isPlaying() is the test to use, not the state alone.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.Add("clip", &AudioSource::clip_)
        .Add("loop", &AudioSource::loop_)
        .Add("volume", &AudioSource::SetVolume)
        .Add("pitch", &AudioSource::SetPitch);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stop comes before the assignment because its trace entry names the old clip.
    if (clip != clip_)
        Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first, as clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::Play() {
    if (!clip_)
        return;
    if (!isActiveAndEnabled()) {
        log().Warning("AudioSource on " + gameObject().Path() + " is switched off: not played");
        return;
    }
    state_ = State::Playing;
    startedAt_ = engine().Module<AudioListener>().Now();
    ++plays_;
    Trace("play");
}

void AudioSource::Stop() {
    // Read before the state changes, since isPlaying() depends on it. A clip that ended by itself
    // leaves no "stop" entry.
    const bool sounding = state_ == State::Paused || isPlaying();
    state_ = State::Stopped;
    if (sounding)
        Trace("stop");
}

void AudioSource::Pause() {
    if (!isPlaying())
        return;
    // Taken while still Playing: once Paused, Elapsed() returns this very field.
    pausedElapsed_ = Elapsed();
    state_ = State::Paused;
    Trace("pause");
}

void AudioSource::UnPause() {
    if (state_ != State::Paused)
        return;
    state_ = State::Playing;
    // Held 2 seconds in and resumed at listener time 10, the start becomes 8, so Elapsed() gives 2
    // again.
    startedAt_ = engine().Module<AudioListener>().Now() - pausedElapsed_;
    Trace("unpause");
}

double AudioSource::Elapsed() const {
    return state_ == State::Paused ? pausedElapsed_
                                   : engine().Module<AudioListener>().Now() - startedAt_;
}

bool AudioSource::isPlaying() const {
    // Listener time is a sum of frame times; the margin keeps 0.49999 from outliving 0.5.
    constexpr double kMargin = 1e-9;
    return state_ == State::Playing && clip_ && (loop_ || Elapsed() + kMargin < clip_->length);
}

double AudioSource::time() const {
    if (state_ == State::Stopped || !clip_)
        return 0;
    const double elapsed = Elapsed();
    if (!loop_)
        return std::min(elapsed, clip_->length);
    return clip_->length > 0 ? std::fmod(elapsed, clip_->length) : 0;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Trace(const char* action) const {
    engine().trace().Write(
        "audio", {{"object", gameObject().Path()}, {"clip", clip_->name}, {"action", action}});
}

}  // namespace engine
