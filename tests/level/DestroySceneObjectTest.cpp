/*
 * Checks how distant traffic is removed around a player at the origin and how the
 * AITrafficManager's live counts follow. Scenes are put together from JSON text, with the game's
 * own prefabs where traffic is needed, and then run for simulated time. Objects are watched
 * through handles, which turn false once their object is destroyed. The cases cover distance,
 * visibility and waiting time, a player who arrives late, and a clearer that removes an object
 * other than its own.
 */
#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/res/Assets.h"
#include "platform/vehiclekit/AITrafficManager.h"
#include "support/World.h"

using testing_support::World;

namespace {

// The game's own AI traffic prefabs.
std::map<std::string, std::string> TrafficPrefabs() {
    std::map<std::string, std::string> prefabs;
    for (const char* name : {"AIPedestrian", "AIVehicle"}) {
        prefabs[name] =
            *engine::ReadFile(std::string(BUSGAME_ASSETS_DIR) + "/prefabs/" + name + ".json");
    }
    return prefabs;
}

// The player at the origin, a camera there looking along +z, and the AI manager.
std::string Scene(const std::string& manager, const std::string& traffic) {
    // The traffic text is spliced in after a comma, so it must hold at least one object; an empty
    // string would leave a trailing comma in the array.
    return R"({"objects": [
        {"id": "player", "name": "Player"},
        {"name": "Camera", "components": [{"type": "Camera"}]},
        {"name": "AI", "components": [{"type": "AITrafficManager", "fields": )" +
           manager + "}]}," + traffic + "]}";
}

class ClearingTraffic : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameComponents(); }
};

TEST_F(ClearingTraffic, FarUnseenTrafficGoesAfterFourSecondsOnScreenTrafficWaits) {
    // Behind and Near, at 151 and 149 units, lie on either side of the distance limit. Ahead is as
    // far away as Behind but stands in the camera's view, and Car is behind the camera at z = -10.
    World world(
        {{"Main", Scene(R"({"player": {"ref": "player"}, "livePedestrians": 5,
                                   "liveVehicles": 3})",
                        R"({"prefab": "AIPedestrian", "name": "Behind", "position": [0, 0, -151]},
                                   {"prefab": "AIVehicle", "name": "Car", "position": [300, 0, -10]},
                                   {"prefab": "AIPedestrian", "name": "Ahead", "position": [0, 0, 151]},
                                   {"prefab": "AIPedestrian", "name": "Near", "position": [0, 0, -149]})")}},
        TrafficPrefabs());
    world.Load("Main");
    std::map<std::string, engine::Handle<engine::GameObject>> traffic;
    for (const char* name : {"Behind", "Car", "Ahead", "Near"})
        traffic[name] = &world.Object(name);
    auto& manager = *world.Object("AI").GetComponent<engine::AITrafficManager>();
    // The map is sorted by name, so the survivors are listed alphabetically, whatever order they
    // were loaded in.
    auto present = [&] {
        std::string names;
        for (const auto& [name, handle] : traffic)
            names += handle ? name + " " : "";
        return names;
    };

    // 3.95 s is just short of the four seconds, and the next 0.1 s takes the total to 4.05, just
    // past them.
    world.Run(3.95);
    EXPECT_EQ(present(), "Ahead Behind Car Near ");
    world.Run(0.1);
    EXPECT_EQ(present(), "Ahead Near ");
    // The counts start from the scene's fields, not from the objects present: 5 - 1 = 4
    // pedestrians and 3 - 1 = 2 vehicles.
    EXPECT_EQ(manager.livePedestrians(), 4);
    EXPECT_EQ(manager.liveVehicles(), 2);

    // Off screen once the camera turns away.
    world.Run(5);
    EXPECT_EQ(present(), "Ahead Near ");
    // A yaw of 90 degrees points the camera along +x, so Ahead on the +z axis leaves the view. Its
    // four seconds are long over, and a single frame is enough to remove it. Near is out of view
    // too but stays, being close.
    world.Object("Camera").transform().SetEulerAngles({0, 90, 0});
    world.Frames(1);
    EXPECT_EQ(present(), "Near ");
    EXPECT_EQ(manager.livePedestrians(), 3);
    EXPECT_EQ(manager.liveVehicles(), 2);
}

TEST_F(ClearingTraffic, WaitsForAPlayerAndNeverCountsBelowZero) {
    World world(
        {{"Main",
          Scene("{}", R"({"prefab": "AIPedestrian", "name": "Ped", "position": [0, 0, -500]},
                                        {"prefab": "AIVehicle", "name": "Car", "position": [0, 0, -600]})")}},
        TrafficPrefabs());
    world.Load("Main");
    engine::Handle<engine::GameObject> ped = &world.Object("Ped");
    // Six seconds are past the wait and Ped is 500 units away, yet without a player there is
    // nothing to measure the distance from.
    world.Run(6);
    EXPECT_TRUE(ped);

    auto& manager = *world.Object("AI").GetComponent<engine::AITrafficManager>();
    manager.SetPlayer(&world.Object("Player").transform());
    world.Frames(1);
    EXPECT_FALSE(ped);
    // The scene sets no counts, so removing the traffic must leave 0 and not -1.
    EXPECT_EQ(manager.livePedestrians(), 0);
    EXPECT_EQ(manager.liveVehicles(), 0);
}

// A clearer whose myRoot is some other object removes it and counts it once.
TEST_F(ClearingTraffic, CountsEachRemovalOnce) {
    // Spotter carries the clearer and is the body that is far off and unseen, but its myRoot is
    // Crowd. No prefabs are passed because the scene uses none.
    World world({{"Main", Scene(R"({"player": {"ref": "player"}, "livePedestrians": 5})",
                                R"({"id": "root", "name": "Crowd"},
                                   {"id": "s", "name": "Spotter", "position": [0, 0, -200], "components": [
                                       {"type": "Renderer"},
                                       {"type": "DestroySceneObject", "fields": {"human": true,
                                        "myRoot": {"ref": "root"}, "myBody": {"ref": "s"}}}]})")}});
    world.Load("Main");
    world.Run(6);
    // The run goes on for about two seconds after the removal is due, so a clearer that counted
    // again on later frames would bring the figure below 5 - 1 = 4.
    EXPECT_EQ(world.Object("AI").GetComponent<engine::AITrafficManager>()->livePedestrians(), 4);
    EXPECT_THROW(world.Object("Crowd"), std::runtime_error);
}

}  // namespace
