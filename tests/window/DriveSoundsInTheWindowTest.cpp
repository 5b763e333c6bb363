#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "busgame/GameComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/res/Assets.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"
#include "platform/window/WindowAudio.h"
#include "platform/window/WindowFrontEnd.h"
#include "support/DisplayServer.h"
#include "support/InstalledStore.h"
#include "support/World.h"

using testing_support::World;

namespace {

// A street along +z: the driver on foot 2 from a bus's door, room to drive both ways, and the
// drive's sounds wired as the gameplay scene wires them, with the game's own clips.
const char* const kStreet = R"({"objects": [
    {"name": "GameController", "components": [{"type": "GameController",
                                               "fields": {"driver": {"ref": "driver"}}}]},
    {"id": "driver", "name": "Driver", "position": [-4, 0, 0], "components": [
        {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.4}},
        {"type": "Driver"}]},
    {"name": "Bus", "tag": "Vehicle", "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [2.5, 3, 10]}},
        {"type": "Vehicle", "fields": {"seat": {"ref": "seat"}, "exitPoint": {"ref": "door"},
                                       "topSpeed": 15, "acceleration": 5, "wheelBase": 6}}],
     "children": [{"id": "seat", "name": "Seat"},
                  {"id": "door", "name": "Door", "position": [-2, 0, 0]}]},
    {"name": "DriveSounds", "components": [{"type": "DriveSounds", "fields": {
        "engineSound": {"ref": "engine", "component": "AudioSource"},
        "horn": {"ref": "horn", "component": "AudioSource"},
        "impact": {"ref": "impact", "component": "AudioSource"},
        "reverseBeeper": {"ref": "beeper", "component": "AudioSource"},
        "door": {"ref": "doorSound", "component": "AudioSource"},
        "footsteps": {"ref": "steps", "component": "AudioSource"},
        "impactClips": ["ImpactLightSFX", "ImpactMediumSFX", "ImpactHeavySFX"]}}],
     "children": [
        {"id": "engine", "name": "Engine", "components": [{"type": "AudioSource", "fields": {"clip": "EngineLoopSFX", "loop": true}}]},
        {"id": "horn", "name": "Horn", "components": [{"type": "AudioSource", "fields": {"clip": "HornSFX"}}]},
        {"id": "impact", "name": "Impact", "components": [{"type": "AudioSource"}]},
        {"id": "beeper", "name": "ReverseBeeper", "components": [{"type": "AudioSource", "fields": {"clip": "ReverseBeeperSFX", "loop": true}}]},
        {"id": "doorSound", "name": "Door", "components": [{"type": "AudioSource", "fields": {"clip": "DoorSFX"}}]},
        {"id": "steps", "name": "Footsteps", "components": [{"type": "AudioSource", "fields": {"clip": "FootstepsSFX", "loop": true}}]}]}]})";

class DriveSoundsInTheWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        RegisterGameComponents();
        world_ = std::make_unique<World>(
            std::vector<std::pair<std::string, std::string>>{{"Street", kStreet}});
        store_.InstallIn(world_->engine());
        const std::string shipped = std::string(BUSGAME_ASSETS_DIR) + "/audio/";
        for (const char* file : {"manifest.json", "EngineLoopSFX.wav", "HornSFX.wav",
                                 "ReverseBeeperSFX.wav", "DoorSFX.wav", "FootstepsSFX.wav"})
            world_->WriteAsset(std::string("audio/") + file, *engine::ReadFile(shipped + file));
        world_->engine().AddModule(std::make_unique<engine::WindowFrontEnd>(
            engine::SdlWindow::Options{}, world_->engine().assets()));
        audio_ = &world_->engine().AddModule(std::make_unique<engine::WindowAudio>());
        if (!audio_->open())
            GTEST_SKIP() << "no sound device, not even SDL's dummy one";
        world_->Load("Street");
        Steps(1);
    }
    // Frames of one physics step each.
    void Steps(int count) { world_->Frames(count, 0.02); }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // Holds the key down from the next frame on until `until` holds after a frame, at most for
    // `frames` frames; the frame after the release takes it.
    template <class Until>
    void HoldUntil(SDL_Keycode key, int frames, Until until) {
        Key(SDL_KEYDOWN, key);
        for (int i = 0; i < frames && !until(); ++i)
            Steps(1);
        Key(SDL_KEYUP, key);
        Steps(1);
    }
    void Press(SDL_Keycode key) {
        HoldUntil(key, 2, [] { return false; });
    }
    engine::Vehicle& Bus() { return *world_->Object("Bus").GetComponent<engine::Vehicle>(); }
    bool Heard(const std::string& sound) {
        return audio_->Sounding(
            *world_->Object("DriveSounds/" + sound).GetComponent<engine::AudioSource>());
    }
    std::uint64_t Plays(const std::string& sound) {
        return world_->Object("DriveSounds/" + sound).GetComponent<engine::AudioSource>()->plays();
    }

    InstalledStore store_;  // with the settings' sound switch on
    std::unique_ptr<World> world_;
    engine::WindowAudio* audio_ = nullptr;
};

// E at the door: the door is heard, and the engine. The down arrow brakes a bus that rolls
// forward, with no beep, and backs it from a stand, with the beeper on until the key is let go.
// E again: out, and the door once more.
TEST_F(DriveSoundsInTheWindowTest, TheDoorSoundsOnGettingInAndOutAndTheBeeperOnlyWhileBacking) {
    Press(SDLK_e);
    ASSERT_EQ(engine::GameController::Instance(world_->engine())->drivenVehicle(), &Bus());
    EXPECT_TRUE(Heard("Door")) << "getting in";
    EXPECT_TRUE(Heard("Engine"));
    EXPECT_FALSE(Heard("ReverseBeeper"));

    HoldUntil(SDLK_UP, 200, [&] { return Bus().speed() > 5; });
    ASSERT_GT(Bus().speed(), 5);
    bool beepedWhileBraking = false;
    HoldUntil(SDLK_DOWN, 400, [&] {
        beepedWhileBraking |= Bus().speed() > 0 && Heard("ReverseBeeper");
        return Bus().speed() < -1;
    });
    EXPECT_FALSE(beepedWhileBraking) << "braking forward";
    ASSERT_LT(Bus().speed(), -1) << "the key held on backs the bus";
    // A key is taken in one frame, sets the controls after the next, and is heard in the third.
    Key(SDL_KEYDOWN, SDLK_DOWN);
    Steps(3);
    EXPECT_TRUE(Heard("ReverseBeeper")) << "backing";
    Key(SDL_KEYUP, SDLK_DOWN);
    Steps(3);
    EXPECT_FALSE(Heard("ReverseBeeper")) << "let go";

    const std::uint64_t doors = Plays("Door");
    Press(SDLK_e);
    ASSERT_EQ(engine::GameController::Instance(world_->engine())->drivenVehicle(), nullptr);
    EXPECT_EQ(Plays("Door"), doors + 1);
    EXPECT_TRUE(Heard("Door")) << "getting out";
    EXPECT_FALSE(Heard("Engine"));
}

}  // namespace
