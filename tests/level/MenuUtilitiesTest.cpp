/*
 * Runs four small scene components, each in a one-scene world built from inline JSON. The JSON
 * names components by type string, so they are registered in SetUp, before a scene loads. Each
 * test stops the clock before the component switches on or loads, so a time scale of 1 afterwards
 * shows that the component itself restarted it.
 */
#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "support/World.h"

using testing_support::World;

namespace {

class MenuUtilities : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameComponents(); }
};

TEST_F(MenuUtilities, ScriptToCloseClosesOnTheFirstFrameAfter249Seconds) {
    World world({{"Main", std::string(R"({"objects": [{"name": "Toast", "active": false,
                              "components": [{"type": "scriptToClose"}]}]})")}});
    world.Load("Main");
    world.engine().time().SetTimeScale(0);
    engine::GameObject& toast = world.Object("Toast");
    // The second pass shows that the count starts over at each switch-on. At 60 frames a second,
    // 149 frames give 2.483 s, still short of 2.49, and the 150th gives 2.5 s and closes the
    // object.
    for (int shown = 0; shown < 2; ++shown) {
        toast.SetActive(true);
        EXPECT_EQ(world.engine().time().timeScale(), 1);
        world.Frames(149);  // 2.483 s
        EXPECT_TRUE(toast.activeSelf());
        world.Frames(1);
        EXPECT_FALSE(toast.activeSelf());
    }
}

TEST_F(MenuUtilities, VehicleResetMenuReturnsToItsPlaceAndFollowsThePanel) {
    World world({{"Main", std::string(R"({"objects": [
        {"id": "panel", "name": "VehicleSelection"},
        {"name": "Showcase", "position": [1, 2, 3], "components": [
            {"type": "vehicleResetMenu", "fields": {"vehicleSelec": {"ref": "panel"}}}]}]})")}});
    world.Load("Main");
    engine::GameObject& showcase = world.Object("Showcase");
    EXPECT_EQ(showcase.transform().localPosition(), (engine::Vector3{1, 2, 3}))
        << "the first switch-on, before the start, keeps the scene's place";

    // The object is moved while still on, so that the switch-on has something to undo: a component
    // that kept the latest position would give 9, 9, 9 here.
    showcase.transform().SetLocalPosition({9, 9, 9});
    showcase.SetActive(false);
    world.engine().time().SetTimeScale(0);
    showcase.SetActive(true);
    EXPECT_EQ(showcase.transform().localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(world.engine().time().timeScale(), 1);

    // The menu notices its panel's state on the next frame, hence the single frame before the
    // check.
    world.Object("VehicleSelection").SetActive(false);
    world.Frames(1);
    EXPECT_FALSE(showcase.activeSelf());
}

TEST_F(MenuUtilities, ObjectRotateTurnsByItsSpeedEveryFrame) {
    World world({{"Main", std::string(R"({"objects": [{"name": "Bus", "rotation": [0, 10, 0],
        "components": [{"type": "objectrotate", "fields": {"speed": 7}}]}]})")}});
    world.engine().time().SetTimeScale(0);
    world.Load("Main");
    EXPECT_EQ(world.engine().time().timeScale(), 1);
    // Short and long frames turn the object equally, so the speed is degrees a frame, not a
    // second: nine frames give 10 + 63 = 73.
    world.Frames(4, 0.01);
    world.Frames(4, 0.2);
    EXPECT_NEAR(world.Object("Bus").transform().eulerAngles().y, 10 + 7 * 9, 1e-2)
        << "the loading frame and eight more";
}

TEST_F(MenuUtilities, SharedContentShowsTheMainMenuAndTheBackKeyTheExitPanel) {
    World world({{"Main", std::string(R"({"objects": [
        {"name": "Shared", "components": [{"type": "SharedContent", "fields": {
            "mainMenu": {"ref": "menu"}, "exit": {"ref": "exit"},
            "gameplayUI": {"pausePanel": {"ref": "menu"}}, "coins": {"ref": "coins"}}}]},
        {"id": "menu", "name": "MainMenu", "active": false},
        {"id": "exit", "name": "ExitPanel", "active": false},
        {"id": "coins", "name": "Coins", "components": [{"type": "Text"}]}]})")}});
    world.engine().time().SetTimeScale(0);
    world.Load("Main");
    EXPECT_TRUE(world.Object("MainMenu").activeSelf());
    EXPECT_EQ(world.engine().time().timeScale(), 1);
    // Idle frames first, to show that the exit panel waits for the key.
    world.Frames(3);
    EXPECT_FALSE(world.Object("ExitPanel").activeSelf());
    world.engine().input().Press(engine::KeyCode::Escape);
    world.Frames(1);
    EXPECT_TRUE(world.Object("ExitPanel").activeSelf());
}

}  // namespace
