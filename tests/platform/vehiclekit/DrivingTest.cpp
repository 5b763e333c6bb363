#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehiclekit/AICar.h"
#include "platform/vehiclekit/Autopilot.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/TrafficStop.h"
#include "support/ContactProbe.h"
#include "support/World.h"

using testing_support::ContactProbe;
using testing_support::World;

namespace {

using engine::Vector3;

// A street along +z: the driver beside a bus at the origin facing +z, a building across the
// street 40 ahead, a checkpoint gate, and the road graph of a square block round which traffic
// drives.
std::string Town(const std::string& extra = "") {
    return R"({"objects": [
    {"name": "GameController", "components": [{"type": "GameController",
                                               "fields": {"driver": {"ref": "driver"}}}]},
    {"id": "traffic", "name": "Traffic", "components": [
        {"type": "AITrafficManager", "fields": {"player": {"ref": "driver"}}},
        {"type": "RoadGraph", "fields": {
            "nodes": [[0, 0, -60], [0, 0, 60], [80, 0, 60], [80, 0, -60]],
            "links": [{"from": 0, "to": 1}, {"from": 1, "to": 2}, {"from": 2, "to": 3},
                      {"from": 3, "to": 0}]}}]},
    {"id": "driver", "name": "Driver", "position": [-4, 0, 0], "components": [
        {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.4}},
        {"type": "Driver"}]},
    {"id": "bus", "name": "Bus", "tag": "Vehicle", "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [2.5, 3, 10]}},
        {"type": "Vehicle", "fields": {"seat": {"ref": "seat"}, "exitPoint": {"ref": "exit"},
                                       "topSpeed": 15, "acceleration": 5, "wheelBase": 6}},
        {"type": "ContactProbe"}],
     "children": [{"name": "Body", "children": [{"id": "seat", "name": "Seat", "tag": "car"}]},
                  {"id": "exit", "name": "Exit", "position": [-2, 0, 0]}]},
    {"name": "Building", "position": [0, 0, 45], "components": [
        {"type": "BoxCollider", "fields": {"size": [30, 10, 10]}}, {"type": "ContactProbe"}]})" +
           extra + "]}";
}

class Driving : public ::testing::Test {
  protected:
    void SetUp() override {
        ContactProbe::Register();
        ContactProbe::Heard().clear();
    }

    void Load(const std::string& extra = "") {
        world_ = std::make_unique<World>(
            std::vector<std::pair<std::string, std::string>>{{"Town", Town(extra)}});
        world_->Load("Town");
    }
    engine::GameController& Controller() {
        return *engine::GameController::Instance(world_->engine());
    }
    engine::GameObject& Object(const std::string& path) { return world_->Object(path); }
    engine::Vehicle& Bus() { return *Object("Bus").GetComponent<engine::Vehicle>(); }
    void Seat() { ASSERT_TRUE(Controller().GetInVehicle(*Controller().driver(), Bus())); }
    // Physics steps of 0.02 s, one a frame.
    void Steps(int count) { world_->Frames(count, 0.02); }

    std::unique_ptr<World> world_;
};

struct PedalCase {
    const char* name;
    engine::VehicleControls controls;
    float startSpeed;
    int steps;
    float speed;  // expected, within 0.05
    // Where the bus ends: x sign (-1 left, 0 straight, 1 right) and at least this far along z.
    int side;
    float minZ;
    friend void PrintTo(const PedalCase& c, std::ostream* os) { *os << c.name; }
};

class Pedals : public Driving, public ::testing::WithParamInterface<PedalCase> {};

TEST_P(Pedals, MoveTheBusByItsModel) {
    const PedalCase& c = GetParam();
    Load();
    Object("Building").SetActive(false);
    Seat();
    Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, c.startSpeed});
    Controller().controls() = c.controls;
    Steps(c.steps);
    EXPECT_NEAR(Bus().speed(), c.speed, 0.05f);
    const Vector3 at = Object("Bus").transform().position();
    EXPECT_GE(at.z, c.minZ);
    if (c.side == 0) {
        EXPECT_NEAR(at.x, 0, 1e-3);
    } else {
        EXPECT_GT(at.x * static_cast<float>(c.side), 1.0f);
    }
    // Whatever it does, the driver rides along in the seat.
    EXPECT_NEAR((Controller().driver()->transform().position() -
                 Object("Bus/Body/Seat").transform().position())
                    .Magnitude(),
                0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pedals,
    ::testing::Values(
        // 5 units/s² for 2 s.
        PedalCase{"FullThrottle", {1, 0, 0, false, false, {}}, 0, 100, 10, 0, 9.5f},
        PedalCase{"TopSpeedHolds", {1, 0, 0, false, false, {}}, 14, 100, 15, 0, 25},
        // 2.5 units/s² of throttle, less what the turn scrubs.
        PedalCase{"SteerRight", {0.5f, 0, 1, false, false, {}}, 8, 50, 9.87f, 1, 2},
        PedalCase{"SteerLeft", {0.5f, 0, -1, false, false, {}}, 8, 50, 9.87f, -1, 2},
        // 12 units/s² from 12: standing after 1 s; held on, the brake reverses.
        PedalCase{"BrakeStops", {0, 1, 0, false, false, {}}, 12, 50, 0, 0, 5},
        PedalCase{"BrakeAtAStandReverses", {0, 1, 0, false, false, {}}, 0, 50, -5, 0, -10},
        PedalCase{"HandbrakeStopsAndHolds", {1, 0, 0, true, false, {}}, 12, 100, 0, 0, 3},
        // Rolling resistance 1.5 units/s².
        PedalCase{"Coasting", {}, 6, 100, 3, 0, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Driving, ABusDrivenHeadOnAtABuildingBouncesOffAndComesToRestAtIt) {
    Load();
    Seat();
    Controller().controls().throttle = 1;
    int steps = 0;
    for (; steps < 400 && ContactProbe::Folded().count("Building<Bus") == 0; ++steps)
        Steps(1);
    ASSERT_LT(steps, 400) << "no hit";
    EXPECT_GT(Object("Building").GetComponent<ContactProbe>()->lastSpeed, 10.0f);
    // The building's face is at z 40, the bus's nose 5 ahead of its middle.
    float nearest = 35;
    for (int i = 0; i < 25; ++i) {
        Steps(1);
        nearest = std::min(nearest, Object("Bus").transform().position().z);
    }
    EXPECT_LT(nearest, 34.9f) << "no bounce";
    Steps(300);
    EXPECT_NEAR(Object("Bus").transform().position().z, 35, 0.05f);
    EXPECT_NEAR(Bus().speed(), 0, 0.2f);
}

// At 20 degrees to the wall the bus turns along it and slides on with part of its speed.
TEST_F(Driving, AGlancingHitSlidesTheBusAlongTheWall) {
    Load();
    Seat();
    engine::GameObject& bus = Object("Bus");
    bus.transform().SetPosition({-12, 0, 32});
    bus.transform().SetEulerAngles({0, 70, 0});
    bus.GetComponent<engine::Rigidbody>()->SetVelocity(bus.transform().forward() * 12.0f);
    Controller().controls().throttle = 0.3f;
    Steps(75);
    ASSERT_EQ(ContactProbe::Folded().count("Building<Bus"), 1u);
    EXPECT_GT(bus.transform().position().x, 0.0f);
    EXPECT_GT(Bus().speed(), 4.0f);
    EXPECT_LT(Bus().speed(), 12.0f);
    EXPECT_GT(bus.transform().eulerAngles().y, 75) << "turned towards the wall's line";
}

struct LockCase {
    const char* name;
    float speed;
    float maxPull;  // expected sideways pull at full lock, at most, units/s²
    float minPull;
    friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
};

class SteeringLock : public Driving, public ::testing::WithParamInterface<LockCase> {};

// Full lock held for 2 s: the turn's pull (speed × yaw rate) stays under 0.6 g at speed; slowly,
// the full 35 degrees turn the bus.
TEST_P(SteeringLock, NarrowsWithSpeed) {
    const LockCase& c = GetParam();
    Load();
    Object("Building").SetActive(false);
    Seat();
    Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, c.speed});
    Controller().controls().steering = 1;
    Controller().controls().throttle = 0.3f;  // about what the scrub and rolling take
    Steps(50);                                // the wheel is at full lock after a third of a second
    const float before = Object("Bus").transform().eulerAngles().y;
    Steps(10);
    float turned = Object("Bus").transform().eulerAngles().y - before;
    if (turned < 0)
        turned += 360;
    const float yawRate = turned / 0.2f * 3.14159265f / 180;
    const float pull = Bus().speed() * yawRate;
    EXPECT_LE(pull, c.maxPull);
    EXPECT_GE(pull, c.minPull);
}

INSTANTIATE_TEST_SUITE_P(Cases, SteeringLock,
                         ::testing::Values(
                             // 35 degrees on a 4 unit wheelbase at 5: 25 / 4 × tan 35 = 4.4.
                             LockCase{"Slow", 5, 4.8f, 3.5f},
                             // 60 km/h: the lock is cut to a pull of 6.
                             LockCase{"SixtyKmh", 16.7f, 6.1f, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// From straight ahead the wheel turns in over a third of a second.
TEST_F(Driving, TheWheelTurnsInGradually) {
    Load();
    Object("Building").SetActive(false);
    Seat();
    Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 5});
    Controller().controls().steering = 1;
    Steps(2);
    const float early = Object("Bus").transform().eulerAngles().y;
    Steps(30);
    const float before = Object("Bus").transform().eulerAngles().y;
    Steps(2);
    const float late = Object("Bus").transform().eulerAngles().y - before;
    EXPECT_LT(early, late / 3);
}

TEST_F(Driving, AFastBusDoesNotSkipAThinGate) {
    Load(R"(, {"name": "Gate", "position": [0, 0, 20], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [8, 4, 0.2]}},
        {"type": "ContactProbe"}]})");
    Object("Building").SetActive(false);
    // 20 units a step: the 10-long bus would jump clean over the gate between two steps.
    Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 1000});
    Steps(3);
    const auto journal = ContactProbe::Folded();
    ASSERT_EQ(journal.count("Gate<Bus"), 1u);
    EXPECT_EQ(journal.at("Gate<Bus").front(), "2 Enter");
}

// An AI car in the right lane of a street of the block, and a closed stop line 30 ahead of it.
struct StopLineCase {
    const char* name;
    Vector3 car;    // where the car starts
    float yaw;      // which way it and the stop line face, degrees
    Vector3 ahead;  // the street's direction
};

std::string CarAndStopLine(const StopLineCase& c) {
    auto at = [](Vector3 v) {
        return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
               "]";
    };
    const std::string yaw = "[0, " + std::to_string(c.yaw) + ", 0]";
    return R"(,
    {"name": "AICar", "tag": "Vehicle", "position": )" +
           at(c.car) + R"(, "rotation": )" + yaw + R"(, "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [2, 2, 4.5]}},
        {"type": "Vehicle", "fields": {"topSpeed": 10}},
        {"type": "AICar", "fields": {"cruise": 8,
            "route": [[0, 0, -60], [0, 0, 60], [80, 0, 60], [80, 0, -60]]}}]},
    {"name": "StopLine", "position": )" +
           at(c.car + c.ahead * 30) + R"(, "rotation": )" + yaw + R"(, "components": [
        {"type": "TrafficStop", "fields": {"open": false}}]})";
}

const StopLineCase kUpTheStreet{"UpTheStreet", {3, 0, -50}, 0, {0, 0, 1}};

class StopLines : public Driving, public ::testing::WithParamInterface<StopLineCase> {};

// Along both axes, since the cars look only at the stop lines beside them along x.
TEST_P(StopLines, AnAICarStopsAtAClosedOneAndGoesOnWhenItOpens) {
    const StopLineCase& c = GetParam();
    Load(CarAndStopLine(c));
    Object("Building").SetActive(false);
    Object("Bus").SetActive(false);
    Object("Driver").transform().SetPosition({-30, 0, 0});
    Steps(500);
    const Vector3 waiting = Object("AICar").transform().position();
    const float along = Vector3::Dot(waiting - c.car, c.ahead);
    EXPECT_GT(along, 20);
    EXPECT_LT(along, 30);
    EXPECT_NEAR(Object("AICar").GetComponent<engine::Vehicle>()->speed(), 0, 0.1f);
    EXPECT_NEAR((waiting - c.car - c.ahead * along).Magnitude(), 0, 0.3f);  // in its lane

    Object("StopLine").GetComponent<engine::TrafficStop>()->SetOpen(true);
    Steps(300);
    EXPECT_GT(Vector3::Dot(Object("AICar").transform().position() - c.car, c.ahead), 50);
}

INSTANTIATE_TEST_SUITE_P(Cases, StopLines,
                         ::testing::Values(kUpTheStreet,
                                           StopLineCase{"AlongTheTop", {5, 0, 57}, 90, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Driving, AnAICarStopsForThePlayerAhead) {
    Load(CarAndStopLine(kUpTheStreet));
    Object("Building").SetActive(false);
    Object("Bus").SetActive(false);
    Object("StopLine").SetActive(false);
    Object("Driver").transform().SetPosition({3, 0, 0});
    Steps(600);
    const float z = Object("AICar").transform().position().z;
    EXPECT_LT(z, -3);
    EXPECT_GT(z, -12);
    Object("Driver").transform().SetPosition({-30, 0, 0});
    Steps(200);
    EXPECT_GT(Object("AICar").transform().position().z, 10);
}

// What comes into a car's way after it has begun to look: traffic keeps its picture of the
// movers and stop lines from frame to frame, and must still see these.
struct LateCase {
    const char* name;
    std::function<void(testing_support::World&)> change;
    bool holds;  // the car stops for it; else it drives on
    friend void PrintTo(const LateCase& c, std::ostream* os) { *os << c.name; }
};

class LateObstacles : public Driving, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateObstacles, AnAICarStopsForWhatComesIntoItsWayAfterItHasLooked) {
    const StopLineCase& c = kUpTheStreet;
    // A standing walker and a closed stop line facing the car, both switched off, where the
    // stop line is.
    Load(CarAndStopLine(c) + R"(,
    {"name": "Walker", "active": false, "position": [3, 0, -20], "components": [
        {"type": "AIWalker"}]},
    {"name": "LateStopLine", "active": false, "position": [3, 0, -20], "components": [
        {"type": "TrafficStop", "fields": {"open": false}}]})");
    Object("Building").SetActive(false);
    Object("Bus").SetActive(false);
    Object("Driver").transform().SetPosition({-30, 0, 0});
    engine::GameObject& stopLine = Object("StopLine");
    // The stop line faces the oncoming lane until the case changes something.
    stopLine.transform().SetRotation(engine::Quaternion::Euler({0, 180, 0}));
    Steps(50);
    ASSERT_GT(Object("AICar").GetComponent<engine::Vehicle>()->speed(), 3);
    GetParam().change(*world_);
    Steps(500);
    const float along = Vector3::Dot(Object("AICar").transform().position() - c.car, c.ahead);
    if (!GetParam().holds) {
        EXPECT_GT(along, 50);
        return;
    }
    EXPECT_GT(along, 15);
    EXPECT_LT(along, 30);
    EXPECT_NEAR(Object("AICar").GetComponent<engine::Vehicle>()->speed(), 0, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateObstacles,
    ::testing::Values(
        LateCase{"AWalkerSwitchedOn",
                 [](testing_support::World& w) { w.Object("Walker").SetActive(true); }, true},
        LateCase{"AStopLineTurnedToFaceIt",
                 [](testing_support::World& w) {
                     w.Object("StopLine").transform().SetRotation(engine::Quaternion::identity());
                 },
                 true},
        LateCase{"AStopLineSwitchedOn",
                 [](testing_support::World& w) { w.Object("LateStopLine").SetActive(true); }, true},
        LateCase{"AStopLineTurnedToFaceItOutOfItsLane",
                 [](testing_support::World& w) {
                     engine::Transform& stop = w.Object("StopLine").transform();
                     stop.SetRotation(engine::Quaternion::identity());
                     stop.SetPosition(stop.position() + Vector3{-12, 0, 0});
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Driving, TheAutopilotWalksToTheBusGetsInAndParksRoundTheBlock) {
    Load();
    Object("Building").SetActive(false);
    Object("Driver").transform().SetPosition({-10, 0, -5});
    engine::Autopilot::SetEnabled(world_->engine(), true);
    engine::Autopilot& pilot = Controller().autopilot();
    pilot.Enter(Bus());
    Steps(300);
    ASSERT_EQ(Controller().drivenVehicle(), &Bus());
    // Behind the bus on the far side of the block: up the street, across and back down.
    const Vector3 bay{80, 0, -20};
    pilot.ParkAt(bay);
    Steps(3000);
    const Vector3 at = Object("Bus").transform().position();
    EXPECT_LT((at - bay).Magnitude(), 4.0f) << at.x << "," << at.z;
    EXPECT_NEAR(Bus().speed(), 0, 0.05f);
}

}  // namespace
