/*
 * Checks how audio sources keep time and what they write to the trace. The first part runs small
 * scripts of commands against one source, stepping the world by fixed frames and comparing the
 * playing state and clip position. The second makes a fixed series of calls on two sources and
 * compares the whole list of audio lines.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Trace.h"
#include "support/World.h"

using testing_support::World;

namespace {

// Frames of 1/8 s keep every sum exact: the half-second clip lasts four frames.
constexpr double kFrame = 0.125;

// The lengths here decide the expectations below: Click ends after 0.5 / 0.125 = 4 frames, Theme
// wraps after 16.
const std::string kManifest = R"({"clips": {"Click": {"length": 0.5}, "Theme": {"length": 2}}})";
const std::string kScene = R"({"objects": [{"name": "SoundManager", "components": [
    {"type": "AudioSource", "fields": {"clip": "Click", "volume": 0.5}}]},
    {"name": "Music", "components": [
    {"type": "AudioSource", "fields": {"clip": "Theme", "loop": true}}]}]})";

struct AudioCase {
    const char* name;
    std::string source;
    // "play", "stop", "pause", "unpause", "listener on|off", "timescale 0", "frames N", and
    // "expect playing T" / "expect silent T" (T: seconds into the clip).
    std::vector<std::string> script;
    // Lets gtest print a case by its name instead of its raw bytes.
    friend void PrintTo(const AudioCase& c, std::ostream* os) { *os << c.name; }
};

class Playback : public ::testing::TestWithParam<AudioCase> {};

TEST_P(Playback, FollowsTheClipLengthOnListenerTime) {
    const AudioCase& c = GetParam();
    World world({{"Main", kScene}});
    // Written before the load, so that the clip lengths are there when the scene's sources are
    // made.
    world.WriteAsset("audio/manifest.json", kManifest);
    world.Load("Main");
    auto& source = *world.Object(c.source).GetComponent<engine::AudioSource>();
    for (const std::string& line : c.script) {
        SCOPED_TRACE(line);
        std::istringstream words(line);
        std::string verb, what;
        words >> verb;
        if (verb == "play") {
            source.Play();
        } else if (verb == "stop") {
            source.Stop();
        } else if (verb == "pause") {
            source.Pause();
        } else if (verb == "unpause") {
            source.UnPause();
        } else if (verb == "listener") {
            words >> what;
            // "off" pauses the listener; any other word lets it go on.
            engine::AudioListener::SetPause(world.engine(), what == "off");
        } else if (verb == "timescale") {
            // The number in the script is not read: the scale is set to 0 whatever it says.
            world.engine().time().SetTimeScale(0);
        } else if (verb == "frames") {
            int count = 0;
            words >> count;
            world.Frames(count, kFrame);
        } else {
            // Any verb not matched above ends up here, so a misspelt command is read as an
            // expectation. Likewise any word but "playing" means silent.
            double at = 0;
            words >> what >> at;
            EXPECT_EQ(source.isPlaying(), what == "playing");
            EXPECT_DOUBLE_EQ(source.time(), at);
        }
    }
}

// A clip that runs out stays at its end, 0.5, while Stop goes back to 0. The looping Theme runs 20
// * 0.125 = 2.5 s, which wraps at 2 to 0.5. A paused source is not playing, but one held by the
// listener still says it is: the 8 frames in that case are a full second, twice the clip, and the
// position stays at 0.125.
INSTANTIATE_TEST_SUITE_P(
    Cases, Playback,
    ::testing::Values(AudioCase{"OneShotEndsAfterItsLength",
                                "SoundManager",
                                {"expect silent 0", "play", "frames 3", "expect playing 0.375",
                                 "frames 1", "expect silent 0.5", "frames 2", "expect silent 0.5"}},
                      AudioCase{"PlayAgainRestarts",
                                "SoundManager",
                                {"play", "frames 3", "play", "frames 3", "expect playing 0.375",
                                 "frames 1", "expect silent 0.5"}},
                      AudioCase{"LoopPlaysUntilStopped",
                                "Music",
                                {"play", "frames 20", "expect playing 0.5", "stop",
                                 "expect silent 0", "frames 1", "expect silent 0"}},
                      AudioCase{
                          "PauseHoldsAndUnpauseGoesOn",
                          "SoundManager",
                          {"play", "frames 2", "pause", "frames 4", "expect silent 0.25", "unpause",
                           "frames 1", "expect playing 0.375", "frames 1", "expect silent 0.5"}},
                      AudioCase{"PausedListenerHoldsEverySourceStillPlaying",
                                "SoundManager",
                                {"play", "frames 1", "listener off", "frames 8",
                                 "expect playing 0.125", "listener on", "frames 2",
                                 "expect playing 0.375", "frames 1", "expect silent 0.5"}},
                      AudioCase{"TimeScaleZeroDoesNotHoldSound",
                                "SoundManager",
                                {"timescale 0", "play", "frames 4", "expect silent 0.5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order of the calls matters, as each depends on the state the one before left. One frame of
// 0.125 s leaves the click unfinished, so it can still be paused and later stopped.
TEST(AudioTrace, PlayPauseAndStopAreTracedAndAClipChangeStopsTheSource) {
    World world({{"Main", kScene}});
    world.WriteAsset("audio/manifest.json", kManifest);
    world.Load("Main");
    world.trace().SetRecording(true);
    world.trace().ClearRecorded();
    auto& effects = *world.Object("SoundManager").GetComponent<engine::AudioSource>();
    auto& music = *world.Object("Music").GetComponent<engine::AudioSource>();
    music.Play();
    effects.Play();
    world.Frames(1, kFrame);
    effects.Pause();
    effects.UnPause();
    music.SetClip(effects.clip());  // stops the theme
    engine::AudioListener::SetPause(world.engine(), true);
    world.Object("SoundManager").SetActive(false);  // stops the click
    effects.Play();                                 // switched off: warned, not played
    effects.Stop();                                 // not playing: nothing to trace

    std::vector<std::string> lines;
    for (const auto& line : world.trace().Recorded()) {
        ASSERT_EQ(line["kind"], "audio");
        // The listener's line concerns no single source and has no object or clip, so only its
        // action is kept.
        lines.push_back(line.contains("object") ? line["object"].get<std::string>() + " " +
                                                      line["clip"].get<std::string>() + " " +
                                                      line["action"].get<std::string>()
                                                : line["action"].get<std::string>());
    }
    // The stop caused by the clip change names Theme, the clip that was playing, not the new one.
    // The refused Play and the idle Stop add nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"Music Theme play", "SoundManager Click play",
                                               "SoundManager Click pause",
                                               "SoundManager Click unpause", "Music Theme stop",
                                               "pause_listener", "SoundManager Click stop"}));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning,
                                     "AudioSource on SoundManager is switched off: not played"));
    EXPECT_FLOAT_EQ(effects.volume(), 0.5f);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(engine::AudioListener::pause(world.engine()));
    // The new clip is set although the source was stopped for it and does not start again.
    EXPECT_EQ(music.clip()->name, "Click");
}

}  // namespace
