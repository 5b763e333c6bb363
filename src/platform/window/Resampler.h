#pragma once
// Plays a clip at a rate that can change while it sounds: the pitch (2: an octave up, through
// the clip in half the time). The mixer's thread takes frames with Fill while the game's thread
// sets the pitch; the rate glides to a new pitch over a few milliseconds and the read position
// runs on unbroken, so a change is heard without a click or a step. A looped clip goes on from
// its last frame into its first; a clip played once is silent after its end.
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine {

class Resampler {
  public:
    // `samples`: the clip's `frames` frames of `channels` interleaved 16-bit samples, at `rate`
    // frames a second, which outlive the resampler.
    Resampler(const std::int16_t* samples, std::size_t frames, int channels, int rate, bool loop,
              float pitch);

    int channels() const { return channels_; }
    void SetPitch(float pitch) { target_.store(pitch, std::memory_order_relaxed); }
    // The next `frames` frames heard.
    void Fill(std::int16_t* out, std::size_t frames);

  private:
    // The sample of `channel` at `position` frames in, between the two frames round it.
    float At(double position, int channel) const;

    const std::int16_t* samples_;
    std::size_t frames_;
    int channels_;
    bool loop_;
    float glide_;  // the share of the way to the target pitch that one frame goes
    float pitch_;
    double position_ = 0;  // frames into the clip
    std::atomic<float> target_;
};

}  // namespace engine
