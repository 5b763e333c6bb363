#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "level/ArrowLookAt.h"
#include "level/GameplayTest.h"
#include "platform/engine/Transform.h"
#include "progress/SessionManager.h"

namespace {

using engine::Vector3;

// Level1's parking area spans z 74..86 around (0, 0, 80); its sprinkler, another trigger,
// spans z 82..86. The bus is 4 long.
constexpr Vector3 kInParking{0, 0, 77};
constexpr Vector3 kInParkingAndSprinkler{0, 0, 84};
constexpr Vector3 kOutside{0, 0, 50};

struct Move {
    Vector3 position;
    int steps;
};

struct ParkingCase {
    const char* name;
    int level;
    const char* vehicle;
    std::optional<float> parkingwait;  // the vehicle's own setting, when not the default 3 s
    std::vector<Move> moves;
    float gauge;
    int vehicleNo;
    bool complete;
    friend void PrintTo(const ParkingCase& c, std::ostream* os) { *os << c.name; }
};

class Parking : public GameplayTest, public ::testing::WithParamInterface<ParkingCase> {};

const ParkingCase kCases[] = {
    // Entering is not a stay: 75 stays of 0.02 s are half of 3 s.
    {"FillsWhileInside", 0, "Level1/Bus", {}, {{kInParking, 76}}, 0.5f, 0, false},
    {"LeavingAfter2500msEmptiesItAndItStartsAgain",
     0,
     "Level1/Bus",
     {},
     {{kInParking, 126}, {kOutside, 1}, {kInParking, 16}},
     0.1f,
     0,
     false},
    {"LeavingAnotherTriggerEmptiesItToo",
     0,
     "Level1/Bus",
     {},
     {{kInParkingAndSprinkler, 101}, {kInParking, 15}},
     0.1f,
     0,
     false},
    {"LastMissionCompletesAfterTheWait", 0, "Level1/Bus", {}, {{kInParking, 160}}, 1, 0, true},
    // Out in the very step that sets the parked flag: the flag stays, and the first stay in a
    // parking area later acts at once. Stays of 0.02 s pass 0.05 s on the third.
    {"ParkedThenLeftActsAtOnceOnReturn",
     0,
     "Level1/Bus",
     0.05f,
     {{kInParking, 4}, {kOutside, 10}, {kInParking, 2}},
     0.4f,
     0,
     true},
    {"ParkedThenLeftWaitsWhileOutside",
     0,
     "Level1/Bus",
     0.05f,
     {{kInParking, 4}, {kOutside, 10}},
     0,
     0,
     false},
    {"HandsOverToTheNextMission", 1, "Level2/RedBus", {}, {{{100, 0, 60}, 160}}, 0, 1, false},
};

TEST_P(Parking, FillsTheGaugeAndActsOnceParked) {
    const ParkingCase& c = GetParam();
    Play(c.level, [&c](Json& scene) {
        if (c.parkingwait) {
            SceneObject(scene, c.vehicle)["overrides"] = Json::parse(
                R"([{"path": "", "components": [{"type": "PlayerThings", "fields": {}}]}])");
            SceneObject(scene,
                        c.vehicle)["overrides"][0]["components"][0]["fields"]["parkingwait"] =
                *c.parkingwait;
        }
    });
    world().Run(3.5);  // past the second level's opening cutscene
    while (Active("HUD/ObjectivePanel"))
        CloseObjective();
    EnterVehicle(c.vehicle);
    for (const Move& move : c.moves) {
        Teleport(c.vehicle, move.position);
        Steps(move.steps);
    }
    EXPECT_NEAR(Gauge(), c.gauge, 0.01f);
    EXPECT_EQ(Session().VehicleNo, c.vehicleNo);
    EXPECT_EQ(Session().GameComplete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(Cases, Parking, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PlayerThingsFlow = GameplayTest;

TEST_F(PlayerThingsFlow, HandOverLeavesTheDriverOnFootAndPreparesTheNextMission) {
    Play(1);
    world().Run(3.5);
    while (Active("HUD/ObjectivePanel"))
        CloseObjective();
    EnterVehicle("Level2/RedBus");
    Teleport("Level2/RedBus", {100, 0, 60});
    Steps(160);
    ASSERT_EQ(Session().VehicleNo, 1);
    EXPECT_EQ(Object("Driver").transform().parent(), nullptr);
    const Vector3 driver = Object("Driver").transform().position();
    EXPECT_NEAR(driver.x, 97, 1e-3);  // the red bus's exit
    EXPECT_NEAR(driver.z, 60, 1e-3);
    const Vector3 marker = Object("Level2/Marker").transform().position();
    EXPECT_NEAR(marker.x, 120, 1e-3);
    EXPECT_EQ(Session().Checkpoint, 0);
    EXPECT_EQ(ArrowLookAt::instance(world().engine())->Target.Get(),
              &Object("Level2/CheckpointsBlue/CP1").transform());
    EXPECT_EQ(world().log().Count("1"), 2);  // CurrentLevel at set-up, then the new VehicleNo
    // On foot, the blue mission's checkpoints stay hidden until the driver sits in the blue bus.
    world().Frames(2);
    EXPECT_FALSE(Active("Level2/CheckpointsBlue"));
    EnterVehicle("Level2/BlueBus");
    world().Frames(2);
    EXPECT_TRUE(Active("Level2/CheckpointsBlue"));

    // After the blue cutscene and objective, the blue bus parks; the green one is the last.
    world().Run(2.2);
    CloseObjective();
    Teleport("Level2/BlueBus", {120, 0, 60});
    Steps(160);
    ASSERT_EQ(Session().VehicleNo, 2);
    CloseObjective();
    EnterVehicle("Level2/GreenBus");
    Teleport("Level2/GreenBus", {80, 0, 60});
    Steps(160);
    EXPECT_TRUE(Session().GameComplete);
}

TEST_F(PlayerThingsFlow, CheckpointsLeadTheArrowInOrderToTheParkingPoint) {
    Play(0);
    CloseObjective();
    EnterVehicle("Level1/Bus");
    const char* const next[] = {"Level1/Checkpoints/CP2", "Level1/Checkpoints/CP3",
                                "Level1/ParkingPoint"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Teleport("Level1/Bus", {0, 0, 20.0f * static_cast<float>(i + 1)});
        Steps(2);
        EXPECT_EQ(Session().Checkpoint, i + 1);
        EXPECT_TRUE(world().log().Contains("checkpointDone:" + std::to_string(i + 1)));
        EXPECT_EQ(ArrowLookAt::instance(world().engine())->Target.Get(),
                  &Object(next[i]).transform());
        EXPECT_FALSE(Object("Level1/Checkpoints").children()[i]->activeSelf());
        world().Frames(1);
        EXPECT_TRUE(LooksAt("Arrow", next[i]));
    }

    // A checkpoint touched after the last one is not counted.
    Teleport("Level1/Bus", {0, 0, 0});
    Steps(1);
    Object("Level1/Checkpoints/CP1").SetActive(true);
    Teleport("Level1/Bus", {0, 0, 20});
    Steps(2);
    EXPECT_EQ(Session().Checkpoint, 3);
    EXPECT_TRUE(world().log().Contains(engine::LogLevel::Warning,
                                       "PlayerThings: checkpoint Level1/Checkpoints/CP1 touched "
                                       "after the last one of the mission"));
}

}  // namespace
