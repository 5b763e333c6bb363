#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <ostream>
#include <vector>

#include "platform/window/Resampler.h"

namespace {

constexpr int kRate = 44100;
constexpr float kAmplitude = 10000;
// A stereo clip of 0.1 s that loops seamlessly: whole cycles of 500 Hz on the left and 250 Hz
// on the right.
constexpr std::size_t kFrames = kRate / 10;
constexpr double kLeftHz = 500, kRightHz = 250;

std::vector<std::int16_t> Clip() {
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        for (double hz : {kLeftHz, kRightHz}) {
            samples.push_back(static_cast<std::int16_t>(
                std::lround(kAmplitude * std::sin(2 * std::numbers::pi * hz * t))));
        }
    }
    return samples;
}

std::vector<std::int16_t> Heard(engine::Resampler& playback, std::size_t frames) {
    std::vector<std::int16_t> out(frames * 2, 1);
    playback.Fill(out.data(), frames);
    return out;
}

// Sign changes of one channel of interleaved stereo, and its largest step between two frames.
struct Wave {
    int crossings = 0;
    int largestStep = 0;
};

Wave Measure(const std::vector<std::int16_t>& out, int channel) {
    Wave wave;
    for (std::size_t i = 2 + channel; i < out.size(); i += 2) {
        wave.crossings += (out[i - 2] < 0) != (out[i] < 0);
        wave.largestStep = std::max(wave.largestStep, std::abs(out[i] - out[i - 2]));
    }
    return wave;
}

// The steepest a sine of `hz` at the clip's amplitude climbs in one frame, with a little room.
double Steepest(double hz) {
    return 1.05 * kAmplitude * 2 * std::numbers::pi * hz / kRate;
}

struct Case {
    float pitch;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "pitch " << c.pitch;
}

class ResamplerPitchTest : public ::testing::TestWithParam<Case> {};

// Looped for a second, the clip sounds at its frequencies times the pitch, in each channel, and
// goes round from its end into its beginning with no gap and no jump.
TEST_P(ResamplerPitchTest, ALoopSoundsAtThePitchTimesItsFrequencyWithoutAGapOrAJump) {
    const std::vector<std::int16_t> clip = Clip();
    engine::Resampler playback(clip.data(), kFrames, 2, kRate, true, GetParam().pitch);
    const std::vector<std::int16_t> out = Heard(playback, kRate);
    for (int channel : {0, 1}) {
        SCOPED_TRACE(channel);
        const double hz = (channel == 0 ? kLeftHz : kRightHz) * GetParam().pitch;
        const Wave wave = Measure(out, channel);
        EXPECT_NEAR(wave.crossings, 2 * hz, 2 * hz * 0.01);
        EXPECT_LE(wave.largestStep, Steepest(hz));
    }
    // Every hundredth of a second reaches the clip's loudness.
    for (std::size_t block = 0; block < 100; ++block) {
        int peak = 0;
        for (std::size_t i = block * kRate / 100 * 2; i < (block + 1) * kRate / 100 * 2; i += 2)
            peak = std::max(peak, std::abs(out[i]));
        EXPECT_GT(peak, kAmplitude * 0.9) << "at " << block << " hundredths";
    }
}

INSTANTIATE_TEST_SUITE_P(Pitches, ResamplerPitchTest,
                         ::testing::Values(Case{1}, Case{0.5f}, Case{2}, Case{2.2f}, Case{2.5f}));

// The game moves the pitch frame by frame: the sound follows it without a click and is soon at
// the new rate.
TEST(ResamplerTest, APitchChangeGlidesWithoutAJump) {
    const std::vector<std::int16_t> clip = Clip();
    engine::Resampler playback(clip.data(), kFrames, 2, kRate, true, 0.8f);
    // Changed between two crests, where a jump in the clip would be heard.
    const Wave before = Measure(Heard(playback, kRate / 10 + 25), 0);
    playback.SetPitch(2.2f);
    const Wave gliding = Measure(Heard(playback, kRate / 10), 0);
    const Wave after = Measure(Heard(playback, kRate / 2), 0);
    EXPECT_NEAR(before.crossings, 2 * kLeftHz * 0.8 / 10, 2);
    EXPECT_LE(gliding.largestStep, Steepest(kLeftHz * 2.2));
    EXPECT_NEAR(after.crossings, 2 * kLeftHz * 2.2 / 2, 2 * kLeftHz * 2.2 / 2 * 0.01);
    EXPECT_LE(after.largestStep, Steepest(kLeftHz * 2.2));
}

// Played once, the clip is heard through once at its pitch, then silence.
TEST(ResamplerTest, AClipPlayedOnceEndsAfterItsLengthAtItsPitch) {
    const std::vector<std::int16_t> clip = Clip();
    engine::Resampler playback(clip.data(), kFrames, 2, kRate, false, 2);
    const std::vector<std::int16_t> out = Heard(playback, kFrames);
    const std::vector<std::int16_t> heard(out.begin(), out.begin() + kFrames);
    const std::vector<std::int16_t> after(out.begin() + kFrames + 2, out.end());
    EXPECT_NEAR(Measure(heard, 0).crossings, 2 * kLeftHz / 10, 1) << "the whole clip";
    EXPECT_EQ(after, std::vector<std::int16_t>(after.size(), 0));
}

}  // namespace
