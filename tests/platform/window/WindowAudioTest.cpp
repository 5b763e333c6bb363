/*
 * Checks that the mixer follows the audio sources of a running world, once by asking SDL_mixer for
 * its channels and once by measuring the sound it put out. Each test picks SDL's audio driver
 * through the environment, adds the audio module, and writes a manifest and a generated wave file
 * before it loads the scene. Changes to a source are followed by at least one frame before their
 * effect is checked. The recording is read only after the world that made it is gone.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/res/Assets.h"
#include "platform/window/WindowAudio.h"
#include "support/TempDir.h"
#include "support/World.h"

using testing_support::World;

namespace {

// Puts the lowest byte first: 22050 is 0x5622, so two bytes give 0x22, 0x56. Ask for at most 4
// bytes, since shifting a 32-bit value by 32 is undefined.
std::string Little(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// A mono wave file of 16-bit samples.
std::string WaveFile(const std::vector<std::int16_t>& samples, std::uint32_t rate) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string data;
    for (std::int16_t sample : samples)
        data += Little(static_cast<std::uint16_t>(sample), 2);
    // The first size leaves out the 8 bytes before it ends: 4 for WAVE, 24 for the format chunk
    // and 8 for the data chunk's head make 36, plus the samples. Four samples take 8 bytes and
    // give 44.
    return "RIFF" + Little(36 + bytes, 4) + "WAVEfmt " + Little(16, 4) + Little(1, 2) +
           Little(1, 2) + Little(rate, 4) + Little(rate * 2, 4) + Little(2, 2) + Little(16, 2) +
           "data" + Little(bytes, 4) + data;
}

TEST(WindowAudioTest, TheMixerFollowsTheSourcesPlayingPausingAndStopping) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    World world({{"Main", std::string(R"({"objects": [
      {"name": "Music", "components": [{"type": "AudioSource",
        "fields": {"clip": "Tune", "loop": true}}]},
      {"name": "Click", "components": [{"type": "AudioSource", "fields": {"clip": "Tick"}}]}]})")}});
    world.WriteAsset("audio/manifest.json",
                     R"({"clips": {"Tune": {"length": 2}, "Tick": {"length": 0.2}}})");
    // Two short files: a looped tune and a click without a file of its own.
    world.WriteAsset("audio/Tune.wav", WaveFile(std::vector<std::int16_t>(4, 0), 22050));
    auto& audio = world.engine().AddModule(std::make_unique<engine::WindowAudio>());
    if (!audio.open())
        GTEST_SKIP() << "no sound device, not even SDL's dummy one";
    world.Load("Main");
    auto* music = world.Object("Music").GetComponent<engine::AudioSource>();
    auto* click = world.Object("Click").GetComponent<engine::AudioSource>();

    // The tune's file holds four samples, under 0.2 ms at 22050 Hz, so it is looping that keeps
    // its channel busy through the checks below.
    music->Play();
    click->Play();
    world.Frames(1);
    EXPECT_EQ(audio.Sounding(), 1) << "the click has no file and stays silent";
    EXPECT_EQ(Mix_Playing(-1), 1);

    engine::AudioListener::SetPause(world.engine(), true);
    world.Frames(1);
    // SDL_mixer still counts a paused channel as playing, so the pause shows in Mix_Paused and not
    // in Mix_Playing.
    EXPECT_EQ(Mix_Paused(-1), 1) << "the listener's pause holds the music";
    engine::AudioListener::SetPause(world.engine(), false);
    world.Frames(1);
    EXPECT_EQ(Mix_Paused(-1), 0);

    music->Stop();
    world.Frames(1);
    EXPECT_EQ(audio.Sounding(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// SDL's disk driver writes what the mixer mixed to a file: a looped tone played at pitch 1 and
// then at pitch 2 is heard an octave up, going round without a break.
TEST(WindowAudioTest, ALoopIsHeardAtTheSourcesPitchAsItChanges) {
    testing_support::TempDir dir;
    const std::string heard = dir.path() + "/heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    constexpr int kRate = 44100;
    constexpr double kHz = 500;  // 50 whole cycles in the clip's tenth of a second
    std::vector<std::int16_t> tone;
    // Because the clip holds whole cycles, the sample after its last would equal its first, and
    // the loop's seam adds no crossing of its own.
    for (int i = 0; i < kRate / 10; ++i)
        tone.push_back(static_cast<std::int16_t>(
            std::lround(8000 * std::sin(2 * std::numbers::pi * kHz * i / kRate))));
    // Declared outside the block because the recording is cut up by them after the world has been
    // destroyed.
    int rate = 0, channels = 0;
    {
        World world({{"Main", std::string(R"({"objects": [{"name": "Engine", "components": [
          {"type": "AudioSource", "fields": {"clip": "Tone", "loop": true}}]}]})")}});
        world.WriteAsset("audio/manifest.json", R"({"clips": {"Tone": {"length": 0.1}}})");
        world.WriteAsset("audio/Tone.wav", WaveFile(tone, kRate));
        auto& audio = world.engine().AddModule(std::make_unique<engine::WindowAudio>());
        // Only this module is meant to use the disk driver. Switching back before open() is asked
        // means that a skip leaves the dummy driver set too.
        unsetenv("SDL_DISKAUDIOFILE");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!audio.open())
            GTEST_SKIP() << "SDL has no disk audio driver here";
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        world.Load("Main");
        auto* source = world.Object("Engine").GetComponent<engine::AudioSource>();
        // No frame runs between Play and the first SetPitch, so the first frame already finds the
        // source at pitch 1.
        source->Play();
        // The mixer runs in real time: each pitch for 0.6 s of it.
        for (float pitch : {1.0f, 2.0f}) {
            source->SetPitch(pitch);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
            while (std::chrono::steady_clock::now() < until) {
                world.Frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    const auto raw = engine::ReadFile(heard);
    ASSERT_TRUE(raw);
    std::vector<std::int16_t> samples(raw->size() / 2);
    std::memcpy(samples.data(), raw->data(), samples.size() * 2);
    // Zero crossings of the first channel in each twentieth of a second: 50 at pitch 1, 100 at
    // pitch 2, none in silence.
    const std::size_t block = static_cast<std::size_t>(rate / 20 * channels);
    std::vector<int> crossings;
    for (std::size_t start = 0; start + block <= samples.size(); start += block) {
        int n = 0, peak = 0;
        // Each frame is compared with the one before it in the same block, so a crossing right on
        // a block's border goes uncounted; the tolerance of 3 below covers it.
        for (std::size_t i = start + channels; i < start + block; i += channels) {
            n += (samples[i - channels] < 0) != (samples[i] < 0);
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        // A block that stays within 1000, against the tone's 8000, counts as silence, even if
        // faint samples change sign in it.
        crossings.push_back(peak > 1000 ? n : 0);
    }
    const auto first = std::find_if(crossings.begin(), crossings.end(), [](int n) { return n; });
    const auto last = std::find_if(crossings.rbegin(), crossings.rend(), [](int n) { return n; });
    // This must come before the copy below: with no sounding block, first is the end and
    // last.base() the beginning, which is no valid range.
    ASSERT_NE(first, crossings.end()) << "nothing was heard";
    // Silence before and after the tone is cut off, so a zero left in here is a gap in the middle.
    const std::vector<int> sounding(first, last.base());
    auto near = [&](double expected) {
        return std::count_if(sounding.begin(), sounding.end(),
                             [&](int n) { return std::abs(n - expected) <= 3; });
    };
    EXPECT_EQ(std::count(sounding.begin(), sounding.end(), 0), 0) << "a break in the loop";
    // 0.6 s holds about 12 blocks for each pitch; asking for 6 leaves room for partly filled
    // blocks and for the change of pitch.
    EXPECT_GE(near(2 * kHz / 20), 6) << "at pitch 1";
    EXPECT_GE(near(2 * 2 * kHz / 20), 6) << "at pitch 2";
}

}  // namespace
