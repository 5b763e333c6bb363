/*
 * Loads a small street with a driver, a bus, a camera and a wall, and checks where the chase
 * camera ends up relative to the player. Each test acts on the world through the game controller
 * or by setting position and velocity directly, then advances frames and reads the camera's
 * transform or its shake. The vehicle tests seat the driver first, because the camera follows the
 * bus once the driver sits in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/vehiclekit/ChaseCamera.h"
#include "platform/vehiclekit/GameController.h"
#include "support/World.h"

using testing_support::World;

namespace {

using engine::Vector3;

// The driver on foot 4 west of a bus at the origin facing +z; the chase camera with its defaults
// (13 behind and 5.5 above a vehicle, 5 and 2.5 on foot, looking 1.5 above the player).
const char* kStreet = R"({"objects": [
 {"name": "GameController", "components": [{"type": "GameController",
                                            "fields": {"driver": {"ref": "driver"}}}]},
 {"id": "driver", "name": "Driver", "position": [-4, 0, 0], "components": [
   {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.4}},
   {"type": "Driver"}]},
 {"name": "Bus", "tag": "Vehicle", "components": [
   {"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [2.5, 3, 10]}},
   {"type": "Vehicle", "fields": {"seat": {"ref": "seat"}, "topSpeed": 15, "acceleration": 5,
                                  "wheelBase": 6}}],
  "children": [{"id": "seat", "name": "Seat", "tag": "car"}]},
 {"name": "MainCamera", "components": [{"type": "Camera"}, {"type": "ChaseCamera"}]},
 {"name": "Wall", "position": [0, 0, 40], "components": [
   {"type": "BoxCollider", "fields": {"size": [30, 10, 4]}}]}]})";

class ChaseCameraTest : public ::testing::Test {
  protected:
    ChaseCameraTest()
        : world_(std::vector<std::pair<std::string, std::string>>{{"Street", kStreet}}) {
        world_.Load("Street");
    }

    engine::GameController& Controller() {
        return *engine::GameController::Instance(world_.engine());
    }
    engine::Transform& Camera() { return world_.Object("MainCamera").transform(); }
    engine::Transform& Bus() { return world_.Object("Bus").transform(); }
    // How straight the camera looks at a point: 1 dead ahead.
    float Facing(Vector3 point) {
        // Both vectors have length 1, so the dot product is the cosine of the angle between them;
        // the 0.999 the tests ask for allows about 2.6 degrees.
        return Vector3::Dot(Camera().rotation() * Vector3::forward(),
                            (point - Camera().position()).Normalized());
    }
    static void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
        EXPECT_LT(Vector3::Distance(a, b), tolerance) << a.x << ", " << a.y << ", " << a.z;
    }

    World world_;
};

TEST_F(ChaseCameraTest, BehindTheDriverOnFootThenBehindTheVehicleOnceSeatedAndLookingAtThem) {
    world_.Frames(2);
    ExpectNear(Camera().position(), {-4, 2.5f, -5}, 0.01f);
    EXPECT_GT(Facing({-4, 1.5f, 0}), 0.999f);

    ASSERT_TRUE(Controller().GetInVehicle(*Controller().driver(),
                                          *world_.Object("Bus").GetComponent<engine::Vehicle>()));
    world_.Frames(2);
    // A new player: straight there.
    ExpectNear(Camera().position(), {0, 5.5f, -13}, 0.01f);
    EXPECT_GT(Facing({0, 1.5f, 0}), 0.999f);
}

TEST_F(ChaseCameraTest, AtSpeedItTrailsOnItsSpringFartherBackSeeingTheBusAndJumpsAfterATeleport) {
    ASSERT_TRUE(Controller().GetInVehicle(*Controller().driver(),
                                          *world_.Object("Bus").GetComponent<engine::Vehicle>()));
    world_.Frames(2);
    Controller().controls().throttle = 1;
    // From rest, 5 units/s² for 3 s reaches the top speed of 15 after 22.5 units. The bus's nose
    // is then near 27.5, still short of the wall's face at 38.
    world_.Run(3);
    const float behind = Bus().position().z - Camera().position().z;
    EXPECT_GT(Bus().position().z, 20) << "the bus drove off";
    // The bound is 15.5, so a camera that merely kept its resting distance of 13 would fail.
    EXPECT_GT(behind, 13 + 0.25f * 10) << "pulled back with the speed, and trailing";
    EXPECT_LT(behind, 40);
    EXPECT_NEAR(Camera().position().x, 0, 0.01f);
    const auto* camera = world_.Object("MainCamera").GetComponent<engine::Camera>();
    EXPECT_TRUE(camera->Sees(Bus().position() + Vector3{0, 1.5f, 0}, 1));

    // The jump is over 400 units. A camera still easing towards the bus would be far outside the
    // 25 allowed below, which leaves room for the 13 behind and the pull of speed.
    Bus().SetPosition({300, 0, 300});
    world_.Frames(2);
    EXPECT_LT(Vector3::Distance(Camera().position(), {300, 5.5f, 300}), 25) << "jumped to the bus";
}

// A hit on the wall at speed throws the camera off its spring's place for a moment, across and
// up and down, and then it is back on it.
TEST_F(ChaseCameraTest, AHardImpactShakesTheCameraForAMomentOnly) {
    ASSERT_TRUE(Controller().GetInVehicle(*Controller().driver(),
                                          *world_.Object("Bus").GetComponent<engine::Vehicle>()));
    // The nose is at 37, one unit before the wall's face at 38. At 12 units/s a 0.02 s step covers
    // 0.24, so the hit comes after about five of the 15 steps.
    Bus().SetPosition({0, 0, 32});
    world_.Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 12});
    const auto& chase = *world_.Object("MainCamera").GetComponent<engine::ChaseCamera>();
    float farthest = 0;
    for (int step = 0; step < 15; ++step) {
        world_.Frames(1, 0.02);
        // The largest offset is kept, since the shake swings and a single reading could catch it
        // near zero.
        farthest = std::max(farthest, chase.shake().Magnitude());
    }
    EXPECT_GT(world_.Object("Bus").GetComponent<engine::Vehicle>()->impacts(), 0);
    EXPECT_GT(farthest, 0.2f) << "an impact at 12 shakes by up to 0.48";
    // The two runs of 15 steps make 0.6 s, enough for the approach of about 0.1 s and the 0.4 s of
    // shaking.
    world_.Frames(15, 0.02);
    EXPECT_EQ(chase.shake().Magnitude(), 0) << "over after 0.4 s";

    // A nudge does not shake it.
    Bus().SetPosition({0, 0, 32.5f});
    world_.Object("Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 1});
    world_.Frames(30, 0.02);
    EXPECT_EQ(chase.shake().Magnitude(), 0);
}

}  // namespace
