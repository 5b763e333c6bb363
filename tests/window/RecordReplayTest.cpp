#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "busgame/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/runner/ScriptRecorder.h"
#include "platform/ui/Button.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/window/WindowFrontEnd.h"
#include "support/DisplayServer.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"
#include "support/WallTime.h"
#include "support/World.h"

using testing_support::World;

namespace {

// A button at the centre of a 1280 x 720 canvas and the kit's controller with its driver on foot
// (walking needs the rigid body) beside a bus's door.
const std::string kScene = R"({"objects": [
 {"name": "GameController", "components": [{"type": "GameController",
                                            "fields": {"driver": {"ref": "driver"}}}]},
 {"id": "driver", "name": "Driver", "components": [
   {"type": "Driver", "fields": {"punchCollider": {"ref": "punch"}}}, {"type": "Rigidbody"}],
  "children": [{"id": "punch", "name": "Punch", "tag": "punch", "components": [
    {"type": "SphereCollider", "enabled": false, "fields": {"isTrigger": true}}]}]},
 {"name": "Bus", "tag": "Vehicle", "position": [4, 0, 0], "components": [
   {"type": "Vehicle", "fields": {"seat": {"ref": "busSeat"}, "exitPoint": {"ref": "busDoor"}}}],
  "children": [{"id": "busSeat", "name": "Seat"},
               {"id": "busDoor", "name": "Door", "position": [-3.5, 0, 0]}]},
 {"name": "Canvas", "children": [
  {"name": "Play", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
    {"type": "Image"}, {"type": "Button"}]}]}]})";

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    // A refused connection's duration in the SDK's log lines is the machine's, not the game's.
    for (std::string line; std::getline(file, line);)
        lines.push_back(testing_support::WithoutWallTime(line));
    return lines;
}

// What the play left behind that the trace does not show.
struct Outcome {
    engine::Vector3 driverAt;
    bool punching = false;
    bool driving = false;
};

Outcome OutcomeOf(World& world) {
    return {world.Object("Driver").transform().position(),
            world.Object("Driver/Punch").GetComponent<engine::Collider>()->enabled(),
            engine::GameController::Instance(world.engine())->drivenVehicle() != nullptr};
}

void Push(Uint32 type, SDL_Keycode key = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = 640;
        event.button.y = 360;
    }
    SDL_PushEvent(&event);
}

// Keys held for `frames` frames; each frame takes the events pushed before it.
void Hold(World& world, std::vector<SDL_Keycode> keys, int frames) {
    for (SDL_Keycode key : keys)
        Push(SDL_KEYDOWN, key);
    world.Frames(frames);
    for (SDL_Keycode key : keys)
        Push(SDL_KEYUP, key);
    world.Frames(1);
}

}  // namespace

// Played in the window with real SDL events: a click, a key, walking, getting into the bus and
// driving it (where F punches nothing), out again, a punch and a walk, then the window closed.
// The recorded script replayed without a window gives the same trace, line by line, and leaves
// the driver where the window left it.
TEST(RecordReplayTest, AGamePlayedInTheWindowReplaysHeadlessToTheSameTrace) {
    REQUIRE_DISPLAY();
    testing_support::TempDir dir;
    const std::string script = (dir / "played.json").string();
    Outcome played;
    {
        World world({{"Main", kScene}});
        auto& front = world.engine().AddModule(std::make_unique<engine::WindowFrontEnd>(
            engine::SdlWindow::Options{}, world.engine().assets()));
        world.Load("Main");
        engine::ScriptRecorder recorder(script);
        front.SetRecorder(&recorder);
        ASSERT_TRUE(world.trace().output().Open((dir / "window.jsonl").string()));
        Push(SDL_MOUSEBUTTONDOWN);
        Push(SDL_MOUSEBUTTONUP);
        world.Frames(2);
        Hold(world, {SDLK_ESCAPE}, 3);
        Hold(world, {SDLK_w, SDLK_d}, 4);
        Hold(world, {SDLK_e}, 2);
        Hold(world, {SDLK_UP}, 5);
        Hold(world, {SDLK_f}, 1);
        Hold(world, {SDLK_e}, 2);
        Hold(world, {SDLK_f}, 1);
        Hold(world, {SDLK_DOWN, SDLK_LEFT}, 6);
        Push(SDL_QUIT);
        world.Frames(1);
        ASSERT_TRUE(world.engine().app().QuitRequested());
        world.trace().output().Close();
        played = OutcomeOf(world);
        front.SetRecorder(nullptr);
        std::string error;
        ASSERT_TRUE(recorder.Save(error)) << error;
    }
    EXPECT_TRUE(played.punching) << "the punch on foot";
    EXPECT_FALSE(played.driving) << "out of the bus again";

    World world({{"Main", kScene}});
    world.Load("Main");
    engine::ScenarioSteps registry;
    engine::AddPlatformSteps(registry);
    auto steps = registry.LoadScript(script);
    ASSERT_TRUE(world.trace().output().Open((dir / "replay.jsonl").string()));
    std::size_t next = 0;
    for (;;) {
        while (next < steps.size() && steps[next]->Poll(world.engine()))
            ++next;
        if (world.engine().app().QuitRequested() || next == steps.size())
            break;
        world.Frames(1);
    }
    world.trace().output().Close();

    const std::vector<std::string> window = Lines((dir / "window.jsonl").string());
    const std::vector<std::string> replay = Lines((dir / "replay.jsonl").string());
    ASSERT_FALSE(window.empty());
    for (std::size_t i = 0; i < std::max(window.size(), replay.size()); ++i) {
        EXPECT_EQ(i < replay.size() ? replay[i] : "(none)",
                  i < window.size() ? window[i] : "(none)")
            << "trace line " << i + 1;
    }
    const Outcome replayed = OutcomeOf(world);
    EXPECT_EQ(replayed.driverAt, played.driverAt);
    EXPECT_EQ(replayed.punching, played.punching);
    EXPECT_EQ(replayed.driving, played.driving);
}

// The game itself from its first scene (the splash, the SDK's downloads, the menu): recorded in
// the window, each frame lasts the frame time and every download is done before the next frame,
// as headless; the replay gives the window's trace. Both play in a fresh data directory at the
// same path, as its path shows in log lines.
TEST(RecordReplayTest, TheRecordedGameReplaysHeadlessFromItsFirstScene) {
    REQUIRE_DISPLAY();
    testing_support::TempDir dir;
    const std::string data = (dir / "data").string(), script = (dir / "played.json").string();
    const std::vector<std::string> common = {"--seed", "7", "--data-dir", data};
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.end(), common.begin(), common.end());
        return testing_support::RunBusgame(args);
    };
    auto window =
        run({"--seconds", "3", "--record", script, "--trace", (dir / "window.jsonl").string()});
    ASSERT_EQ(window.status, 0) << window.err;
    std::filesystem::rename(data, dir / "window-data");
    auto replay =
        run({"--headless", "--script", script, "--trace", (dir / "replay.jsonl").string()});
    ASSERT_EQ(replay.status, 0) << replay.err;

    const std::vector<std::string> played = Lines((dir / "window.jsonl").string());
    const std::vector<std::string> replayed = Lines((dir / "replay.jsonl").string());
    ASSERT_GT(played.size(), 2u);
    for (std::size_t i = 0; i < std::max(played.size(), replayed.size()); ++i) {
        EXPECT_EQ(i < replayed.size() ? replayed[i] : "(none)",
                  i < played.size() ? played[i] : "(none)")
            << "trace line " << i + 1;
    }
}
