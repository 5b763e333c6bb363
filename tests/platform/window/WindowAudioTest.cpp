/*
 * Runs the audio module on SDL's dummy driver and compares it with what SDL_mixer itself reports.
 * The test writes a manifest and one wave file, adds the module, loads a scene with two sources,
 * and then plays, pauses and stops them. Each change is followed by one frame before the mixer is
 * checked.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/window/WindowAudio.h"
#include "support/World.h"

using testing_support::World;

namespace {

TEST(WindowAudioTest, TheMixerFollowsTheSourcesPlayingPausingAndStopping) {
    // Has to be set before the module is added, because SDL picks its driver when audio is
    // initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    World world({{"Main", std::string(R"({"objects": [
      {"name": "Music", "components": [{"type": "AudioSource",
        "fields": {"clip": "Tune", "loop": true}}]},
      {"name": "Click", "components": [{"type": "AudioSource", "fields": {"clip": "Tick"}}]}]})")}});
    world.WriteAsset("audio/manifest.json",
                     R"({"clips": {"Tune": {"length": 2}, "Tick": {"length": 0.2}}})");
    // Two short files: a looped tune and a click without a file of its own.
    std::string wav = std::string("RIFF") + std::string("\x2c\x00\x00\x00", 4) + "WAVEfmt " +
                      std::string(
                          "\x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00"
                          "\x02\x00\x10\x00",
                          20) +
                      "data" + std::string("\x08\x00\x00\x00", 4) + std::string(8, '\0');
    // The explicit lengths given with the literals keep their zero bytes, at which a plain C
    // string would end.
    world.WriteAsset("audio/Tune.wav", wav);
    auto& audio = world.engine().AddModule(std::make_unique<engine::WindowAudio>());
    if (!audio.open())
        GTEST_SKIP() << "no sound device, not even SDL's dummy one";
    world.Load("Main");
    auto* music = world.Object("Music").GetComponent<engine::AudioSource>();
    auto* click = world.Object("Click").GetComponent<engine::AudioSource>();

    music->Play();
    click->Play();
    world.Frames(1);
    EXPECT_EQ(audio.Sounding(), 1) << "the click has no file and stays silent";
    // With channel -1 SDL_mixer returns the number of channels playing, and for Mix_Paused below
    // the number paused.
    EXPECT_EQ(Mix_Playing(-1), 1);

    engine::AudioListener::SetPause(true);
    world.Frames(1);
    EXPECT_EQ(Mix_Paused(-1), 1) << "the listener's pause holds the music";
    // The pause is static state of the listener, not of this world, so it is also lifted before
    // the test ends.
    engine::AudioListener::SetPause(false);
    world.Frames(1);
    EXPECT_EQ(Mix_Paused(-1), 0);

    music->Stop();
    world.Frames(1);
    EXPECT_EQ(audio.Sounding(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
