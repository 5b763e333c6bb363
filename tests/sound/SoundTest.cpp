/*
 * Checks the sound manager through its static requests: what the saved mute switches let through,
 * how effects share one source while music has another, and what happens with two managers, none,
 * or one in each of two engines. Start builds a world whose first scene holds a manager and
 * empties the record, so Heard returns just what the test's own requests caused. The switches live
 * in a store that outlasts the world, so a test saves them first and calls Start afterwards.
 */
#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Trace.h"
#include "platform/prefs/Prefs.h"
#include "sound/GTSoundManager.h"
#include "support/AudioTrace.h"
#include "support/InstalledStore.h"
#include "support/World.h"

using Sound = GTSoundManager::SoundName;
using Strings = std::vector<std::string>;

namespace {

const char* const kClips = R"({"clips": {"MMMusic": {"length": 30}, "GPMusic": {"length": 40},
    "BTNClickSFX": {"length": 0.2}, "GameOverSFX": {"length": 2}, "TypingSoundSFX": {"length": 1}}})";

// The manager's node carries one audio source and its child "Music" another, which is wired to
// _audioSource. The effect cases leave the child without a clip, which shows that effects do not
// play there. Only the node's name differs between scenes, so a test can tell the managers apart.
std::string Manager(const std::string& name) {
    return R"({"id": "m", "name": ")" + name + R"(", "components": [{"type": "AudioSource"},
        {"type": "GTSoundManager", "fields": {"_audioSource": {"ref": "music", "component": "AudioSource"},
         "MMMusic": "MMMusic", "GPMusic": "GPMusic", "BTNClickSFX": "BTNClickSFX",
         "GameOverSFX": "GameOverSFX", "TypingSoundSFX": "TypingSoundSFX"}}],
      "children": [{"id": "music", "name": "Music", "components": [{"type": "AudioSource"}]}]})";
}

class Sounds : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameComponents(); }
    void TearDown() override { world_.reset(); }
    // Not part of SetUp, because the switches must be saved before it. A second call builds the
    // new world first and then destroys the previous one, while store_ and its values stay.
    void Start() {
        world_ = std::make_unique<testing_support::World>(
            std::vector<std::pair<std::string, std::string>>{
                {"First", R"({"objects": [)" + Manager("SoundManager") + "]}"},
                {"Second", R"({"objects": [)" + Manager("AnotherSoundManager") + "]}"}});
        world_->trace().SetRecording(true);
        store_.InstallIn(world_->engine());
        world_->WriteAsset("audio/manifest.json", kClips);
        world_->Load("First");
        world_->Frames(1);
        world_->trace().ClearRecorded();
    }
    Strings Heard() { return testing_support::TakeHeard(world_->engine()); }
    // Looks below "SoundManager", the first scene's manager, also after the second scene has
    // loaded.
    engine::AudioSource& MusicSource() {
        return *world_->Object("SoundManager/Music").GetComponent<engine::AudioSource>();
    }

    InstalledStore& store() { return store_; }

    InstalledStore store_;
    std::unique_ptr<testing_support::World> world_;
};

TEST_F(Sounds, TheMuteSwitchesAndTheEffectsSource) {
    struct Case {
        const char* name;
        int music, sound;  // the saved switches, 1 = muted
        std::vector<Sound> requests;
        Strings heard;
        const char* musicClip;  // on the music source afterwards
    };
    // A repeated effect shows as two "play" lines with no "stop" between them, while a different
    // effect stops the old one first. Typing is the exception and gives way to whatever is
    // playing. Muted music still changes its clip: after MMMUSIC and GPMusic the source holds
    // "GPMusic", though nothing was heard.
    const Case cases[] = {
        {"MutedMusicExchangesTheClipAndPlaysNothing",
         1,
         0,
         {Sound::MMMUSIC, Sound::GPMusic},
         {},
         "GPMusic"},
        {"MusicLoopsOnItsOwnSource",
         0,
         0,
         {Sound::MMMUSIC, Sound::BTNClickSFX},
         {"MMMusic play", "BTNClickSFX play"},
         "MMMusic"},
        {"MutedSoundSilencesTheClick", 0, 1, {Sound::BTNClickSFX}, {}, ""},
        {"ASecondClickRestartsTheFirst",
         0,
         0,
         {Sound::BTNClickSFX, Sound::BTNClickSFX},
         {"BTNClickSFX play", "BTNClickSFX play"},
         ""},
        {"ANewEffectReplacesThePlayingOne",
         0,
         0,
         {Sound::BTNClickSFX, Sound::GameOverSFX},
         {"BTNClickSFX play", "BTNClickSFX stop", "GameOverSFX play"},
         ""},
        {"TypingNeverCutsIntoAPlayingEffect",
         0,
         0,
         {Sound::GameOverSFX, Sound::TypingSoundSFX},
         {"GameOverSFX play"},
         ""},
        {"TypingPlaysOnAnIdleSource", 0, 0, {Sound::TypingSoundSFX}, {"TypingSoundSFX play"}, ""},
        {"AValueOutsideTheNamesDoesNothing", 0, 0, {static_cast<Sound>(8)}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are written for every case, since the store keeps the values of the case
        // before.
        store().SetInt("Music", c.music);
        store().SetInt("sound", c.sound);
        Start();
        // No frame runs between the requests, so the first effect is still playing when the second
        // arrives.
        for (Sound request : c.requests)
            GTSoundManager::Request(world_->engine(), request);
        EXPECT_EQ(Heard(), c.heard);
        // The source has no clip until music is requested; that counts as "". Looping is checked
        // for muted music too.
        const auto& clip = MusicSource().clip();
        EXPECT_EQ(clip ? clip->name : "", c.musicClip);
        if (clip) {
            EXPECT_TRUE(MusicSource().loop());
        }
    }
}

// The manager must outlive its scene: loading "Second" keeps the same instance and its music, and
// the newcomer's node is gone after a frame, so looking it up throws.
TEST_F(Sounds, ASecondManagerIsRemovedAndTheFirstPlaysOn) {
    Start();
    GTSoundManager::Request(world_->engine(), Sound::MMMUSIC);
    GTSoundManager* first = GTSoundManager::instance(world_->engine());
    world_->Load("Second");
    world_->Frames(1);
    EXPECT_EQ(GTSoundManager::instance(world_->engine()), first);
    EXPECT_THROW(world_->Object("AnotherSoundManager"), std::runtime_error);
    EXPECT_TRUE(MusicSource().isPlaying());
    EXPECT_EQ(Heard(), Strings{"MMMusic play"}) << "nothing stopped or started";
}

// Uses a world of its own without Start, so world_ stays null here.
TEST_F(Sounds, WithoutAManagerARequestIsSkipped) {
    testing_support::World bare({{"Empty", std::string(R"({"objects": []})")}});
    bare.Load("Empty");
    EXPECT_EQ(GTSoundManager::instance(bare.engine()), nullptr);
    EXPECT_NO_THROW(GTSoundManager::Click(bare.engine()));
}

// Both engines are alive at once. If the instance were shared by the whole process, the second
// manager would meet the first and be removed as a duplicate.
TEST_F(Sounds, EachEngineHasItsOwnManager) {
    Start();
    GTSoundManager* first = GTSoundManager::instance(world_->engine());
    testing_support::World other({{"First", R"({"objects": [)" + Manager("OtherManager") + "]}"}});
    other.WriteAsset("audio/manifest.json", kClips);
    other.Load("First");
    GTSoundManager* second = GTSoundManager::instance(other.engine());
    ASSERT_NE(second, nullptr) << "the other engine's manager is not destroyed as a second one";
    EXPECT_NE(second, first);
    EXPECT_EQ(GTSoundManager::instance(world_->engine()), first);
}

}  // namespace
