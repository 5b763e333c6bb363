/*
 * Steps through a clip by the current pitch per output frame, blending the two frames round each
 * fractional position. SetPitch only stores a target, which Fill reads once per call and
 * approaches frame by frame, so pitch_ and position_ belong to the thread that calls Fill.
 */
#include "platform/window/Resampler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// How long a change of pitch takes to be mostly heard: short enough to follow the pedal, long
// enough that the game's frame-by-frame steps are one smooth sweep.
constexpr double kGlideSeconds = 0.03;
}  // namespace

// Each frame closes the same share of the remaining gap, so after 0.03 s about 63% of a pitch
// change is done, whatever the rate.
Resampler::Resampler(const std::int16_t* samples, std::size_t frames, int channels, int rate,
                     bool loop, float pitch)
    : samples_(samples),
      frames_(frames),
      channels_(channels),
      loop_(loop),
      glide_(static_cast<float>(1 - std::exp(-1 / (kGlideSeconds * rate)))),
      pitch_(pitch),
      target_(pitch) {}

float Resampler::At(double position, int channel) const {
    const auto first = static_cast<std::size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(first));
    std::size_t second = first + 1;
    if (second == frames_)
        second = loop_ ? 0 : first;
    const float a = samples_[first * channels_ + channel];
    const float b = samples_[second * channels_ + channel];
    return a + (b - a) * fraction;
}

void Resampler::Fill(std::int16_t* out, std::size_t frames) {
    const float target = target_.load(std::memory_order_relaxed);
    const auto length = static_cast<double>(frames_);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        std::int16_t* to = out + frame * channels_;
        // Also catches an empty clip, whose length of 0 would break the reads and the fmod below.
        if (position_ >= length) {
            std::fill(to, to + channels_, std::int16_t{0});
            continue;
        }
        for (int channel = 0; channel < channels_; ++channel)
            to[channel] = static_cast<std::int16_t>(std::lround(At(position_, channel)));
        pitch_ += (target - pitch_) * glide_;
        position_ += pitch_;
        // Keeps the fraction past the end: position 101.5 in a clip of 100 frames goes on at 1.5.
        if (loop_)
            position_ = std::fmod(position_, length);
    }
}

}  // namespace engine
