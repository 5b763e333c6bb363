/*
 * Plays a small street scene through real engine frames and checks which clips start and stop, and
 * how the engine's pitch and volume move. A test sets controls, a key press, a velocity or a saved
 * switch, runs frames with Steps, then takes the recorded "clip action" lines with Heard. Taking
 * the lines clears them, so each expectation covers just the time since the last Heard. That is
 * why some calls to Heard throw their result away: they drop lines that belong to the setup of a
 * step.
 */
#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/vehiclekit/GameController.h"
#include "sound/DriveSounds.h"
#include "support/AudioTrace.h"
#include "support/InstalledStore.h"
#include "support/World.h"

using Strings = std::vector<std::string>;

namespace {

// A street along +z: the driver beside a bus at the origin facing +z, a wall 20 ahead, and the
// drive's sounds wired as the gameplay scene wires them.
const char* const kStreet = R"({"objects": [
    {"name": "GameController", "components": [{"type": "GameController",
                                               "fields": {"driver": {"ref": "driver"}}}]},
    {"id": "driver", "name": "Driver", "position": [-4, 0, 0], "components": [
        {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.4}},
        {"type": "Driver"}]},
    {"id": "bus", "name": "Bus", "tag": "Vehicle", "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [2.5, 3, 10]}},
        {"type": "Vehicle", "fields": {"seat": {"ref": "seat"}, "topSpeed": 15,
                                       "acceleration": 5, "wheelBase": 6}}],
     "children": [{"name": "Body", "children": [{"id": "seat", "name": "Seat", "tag": "car"}]}]},
    {"name": "Wall", "position": [0, 0, 25], "components": [
        {"type": "BoxCollider", "fields": {"size": [30, 10, 10]}}]},
    {"name": "DriveSounds", "components": [{"type": "DriveSounds", "fields": {
        "engineSound": {"ref": "engine", "component": "AudioSource"},
        "horn": {"ref": "horn", "component": "AudioSource"},
        "impact": {"ref": "impact", "component": "AudioSource"},
        "reverseBeeper": {"ref": "beeper", "component": "AudioSource"},
        "door": {"ref": "door", "component": "AudioSource"},
        "footsteps": {"ref": "steps", "component": "AudioSource"},
        "impactClips": ["Light", "Medium", "Heavy"]}}],
     "children": [
        {"id": "engine", "name": "Engine", "components": [{"type": "AudioSource", "fields": {"clip": "Engine"}}]},
        {"id": "horn", "name": "Horn", "components": [{"type": "AudioSource", "fields": {"clip": "Horn"}}]},
        {"id": "impact", "name": "Impact", "components": [{"type": "AudioSource"}]},
        {"id": "beeper", "name": "Beeper", "components": [{"type": "AudioSource", "fields": {"clip": "Beeper"}}]},
        {"id": "door", "name": "Door", "components": [{"type": "AudioSource", "fields": {"clip": "Door"}}]},
        {"id": "steps", "name": "Steps", "components": [{"type": "AudioSource", "fields": {"clip": "Steps"}}]}]}]})";

class DriveSoundsTest : public ::testing::Test {
  protected:
    // The order matters: component types are registered before a scene that names them is loaded,
    // and the recording, the store and the clip manifest are in place before Load. The first
    // frame's lines are dropped, so a test starts with an empty record.
    void SetUp() override {
        RegisterGameComponents();
        world_ = std::make_unique<testing_support::World>(
            std::vector<std::pair<std::string, std::string>>{{"Street", kStreet}});
        world_->trace().SetRecording(true);
        store_.InstallIn(world_->engine());
        // The tests count frames against these lengths. At 0.02 s a frame the horn's 0.5 s is over
        // after 25 frames, so 30 or 40 frames reach past its end.
        world_->WriteAsset("audio/manifest.json", R"({"clips": {"Engine": {"length": 0.5},
            "Horn": {"length": 0.5}, "Light": {"length": 0.25}, "Medium": {"length": 0.4},
            "Heavy": {"length": 0.7}, "Beeper": {"length": 1}, "Door": {"length": 0.5},
            "Steps": {"length": 0.8}}})");
        world_->Load("Street");
        Steps(1);
        Heard();
    }
    // Ends the world while store_, whose file the engine's own store uses, is still there.
    void TearDown() override { world_.reset(); }
    // Frames of one 0.02 s physics step each.
    void Steps(int count) { world_->Frames(count, 0.02); }
    engine::GameController& Controller() {
        return *engine::GameController::Instance(world_->engine());
    }
    engine::Vehicle& Bus() { return *world_->Object("Bus").GetComponent<engine::Vehicle>(); }
    engine::AudioSource& Source(const std::string& name) {
        return *world_->Object("DriveSounds/" + name).GetComponent<engine::AudioSource>();
    }
    // A failed ASSERT leaves just this helper, not the calling test, which runs on with the
    // failure recorded.
    void GetIn() { ASSERT_TRUE(Controller().GetInVehicle(*Controller().driver(), Bus())); }
    // Sets the controls: all released, then `set` changes some.
    template <class Set>
    void Drive(Set set) {
        engine::VehicleControls controls;
        set(controls);
        // Replaces the whole set, so a control from an earlier Drive does not carry over. The
        // values then hold for the following frames without being set again.
        Controller().controls() = controls;
    }
    void Release() { Controller().controls() = {}; }
    Strings Heard() { return testing_support::TakeHeard(world_->engine()); }

    InstalledStore& store() { return store_; }

    InstalledStore store_;
    std::unique_ptr<testing_support::World> world_;
};

// One drive from walking to getting out again. Each looping sound must give a single "play" line
// however many frames its cause lasts.
TEST_F(DriveSoundsTest, EachSoundStartsAndStopsWithWhatTheDriverDoes) {
    Drive([&](auto& c) { c.walk = {1, 0, 0}; });
    Steps(5);
    EXPECT_EQ(Heard(), Strings{"Steps play"});
    Release();
    Steps(2);
    EXPECT_EQ(Heard(), Strings{"Steps stop"});

    GetIn();
    Steps(1);
    EXPECT_EQ(Heard(), (Strings{"Door play", "Engine play"}));
    Drive([&](auto& c) { c.horn = true; });
    // 40 frames are 0.8 s against a clip of 0.5 s. Heard is not called before the release, so the
    // next expectation sees both the start and the stop.
    Steps(40);  // longer than the clip: a held horn goes on
    EXPECT_TRUE(Source("Horn").isPlaying());
    Release();
    Steps(1);
    EXPECT_EQ(Heard(), (Strings{"Horn play", "Horn stop"}));

    Drive([&](auto& c) { c.brake = 1; });  // held at a stand, it reverses
    Steps(30);
    EXPECT_EQ(Heard(), Strings{"Beeper play"});
    Release();
    // Takes away the backward speed at once; otherwise the bus could still be rolling back when
    // the beeper is expected to stop.
    world_->Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(2);
    EXPECT_EQ(Heard(), Strings{"Beeper stop"});

    Controller().GetOutOfVehicle();
    Steps(1);
    EXPECT_EQ(Heard(), (Strings{"Door play", "Engine stop"}));
}

// Unlike the held horn control, a key press plays the clip without looping. The 32 frames after
// the second press last 0.64 s, so the 0.5 s clip has run out, and running out adds no "stop"
// line.
TEST_F(DriveSoundsTest, APressOfHHonksOnceAndOnFootNothing) {
    world_->engine().input().Press(engine::KeyCode::H);
    Steps(2);
    EXPECT_EQ(Heard(), Strings{}) << "no horn on foot";
    GetIn();
    Steps(1);
    Heard();
    world_->engine().input().Press(engine::KeyCode::H);
    Steps(2);
    EXPECT_FALSE(Source("Horn").loop());
    Steps(30);
    EXPECT_EQ(Heard(), Strings{"Horn play"}) << "played to its end, once";
}

// The expected values add up from three parts. Pitch is 0.8 at idle, plus 1.2 at top speed, plus
// 0.2 for a full pedal: 0.8 + 0.6 = 1.4 at half speed, 2.2 with everything. Volume is 0.3, plus
// 0.3, plus 0.4, which makes 1.0.
TEST_F(DriveSoundsTest, EnginePitchAndVolumeFollowSpeedAndThrottle) {
    struct Case {
        const char* name;
        float speed, throttle;
        float pitch, volume;
    };
    // Top speed 15: at a stand idle; half speed lifts the pitch halfway to 2; the pedal adds.
    const Case cases[] = {{"IdleAtAStand", 0, 0, 0.8f, 0.3f},
                          {"PedalDownAtAStand", 0, 1, 1.0f, 0.7f},
                          {"HalfSpeedCoasting", 7.5f, 0, 1.4f, 0.45f},
                          {"TopSpeedPedalDown", 15, 1, 2.2f, 1.0f}};
    GetIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every case far from the wall, whose near face is at z = 20.
        world_->Object("Bus").transform().SetPosition({0, 0, -200});
        world_->Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, c.speed});
        Drive([&](auto& controls) { controls.throttle = c.throttle; });
        // A single frame keeps the speed close to the one just set: acceleration 5 over 0.02 s
        // adds 0.1, which shifts the pitch by about 0.008, well inside the tolerance of 0.05.
        Steps(1);
        EXPECT_NEAR(Source("Engine").pitch(), c.pitch, 0.05f);
        EXPECT_NEAR(Source("Engine").volume(), c.volume, 0.05f);
    }
}

TEST_F(DriveSoundsTest, AnImpactSoundsByItsStrength) {
    struct Case {
        const char* name;
        float speed;
        Strings heard;
    };
    const Case cases[] = {{"ANudgeIsSilent", 1, {}},
                          {"Light", 3, {"Light play"}},
                          {"Medium", 7, {"Medium play"}},
                          {"Heavy", 14, {"Heavy play"}}};
    GetIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bus is 10 long, so its nose is at 14.5 + 5 = 19.5 and the wall's face at 25 - 5 =
        // 20.
        world_->Object("Bus").transform().SetPosition(
            {0, 0, 14.5f});  // its nose half a unit off the wall
        world_->Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, c.speed});
        // Even at speed 14 this frame covers 0.28 of the 0.5 gap, so the hit comes after `before`
        // is read.
        Steps(1);
        Heard();  // the engine's lines
        const int before = Bus().impacts();
        // The pedal keeps the slowest case moving: at speed 1 the remaining 0.48 takes 24 of the
        // 25 frames even without any slowing. Inside the lambda `c` is the controls, not the case.
        Drive([&](auto& c) { c.throttle = 0.2f; });
        Steps(25);
        // Without this check the silent case would also pass if the bus never reached the wall.
        ASSERT_GT(Bus().impacts(), before);
        Strings heard;
        for (const std::string& line : Heard()) {
            if (line.find("Engine") == std::string::npos && line.find("stop") == std::string::npos)
                heard.push_back(line);
        }
        EXPECT_EQ(heard, c.heard);
        Release();
    }
}

// Muting must stop what is playing and keep new sounds from starting, and unmuting must bring back
// just what still has a cause.
TEST_F(DriveSoundsTest, EffectsSwitchedOffSilenceTheDrive) {
    GetIn();
    Drive([&](auto& c) {
        c.brake = 1;
        c.horn = true;
    });
    Steps(30);
    Heard();
    // 1 means muted. The test writes through its own connection, and the engine has one frame to
    // notice.
    store().SetInt("sound", 1);
    Steps(1);
    EXPECT_EQ(Heard(), (Strings{"Engine stop", "Horn stop", "Beeper stop"}));
    Controller().GetOutOfVehicle();
    Drive([&](auto& c) { c.walk = {1, 0, 0}; });
    Steps(10);
    EXPECT_EQ(Heard(), Strings{}) << "no door, no footsteps";
    // The walk control is still held, so the footsteps start now. The door that was muted earlier
    // is not made up for.
    store().SetInt("sound", 0);
    Steps(1);
    EXPECT_EQ(Heard(), Strings{"Steps play"});
}

}  // namespace
