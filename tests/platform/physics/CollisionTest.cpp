#include <gtest/gtest.h>

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "support/ContactProbe.h"
#include "support/World.h"

using testing_support::ContactProbe;
using testing_support::World;
using Journal = ContactProbe::Journal;

namespace {

std::string Box(const std::string& name, const std::string& position, const std::string& body,
                const std::string& size = "[1, 1, 1]") {
    std::string rigidbody = body.empty() ? "" : R"({"type": "Rigidbody", "fields": )" + body + "},";
    return R"({"name": ")" + name + R"(", "position": )" + position + R"(, "components": [)" +
           rigidbody + R"({"type": "BoxCollider", "fields": {"size": )" + size +
           R"(}}, {"type": "ContactProbe"}]})";
}

struct CollisionCase {
    const char* name;
    std::vector<std::string> objects;
    Journal expected;
    // Per object: the relative speed and the other body's name in its last collision.
    std::map<std::string, std::pair<float, std::string>> heard;
    friend void PrintTo(const CollisionCase& c, std::ostream* os) { *os << c.name; }
};

class Collisions : public ::testing::TestWithParam<CollisionCase> {
  protected:
    void SetUp() override {
        ContactProbe::Register();
        ContactProbe::Heard().clear();
    }
};

// Each pair reports its contact once; pushed apart, the bodies then rest against each other.
TEST_P(Collisions, BeginOnceWithTheRelativeSpeed) {
    const CollisionCase& c = GetParam();
    std::string list;
    for (const auto& object : c.objects)
        list += (list.empty() ? "" : ",") + object;
    World world({{"Main", R"({"objects": [)" + list + "]}"}});
    world.Load("Main");
    world.Frames(30, 0.02);
    EXPECT_EQ(ContactProbe::Folded(), c.expected);
    for (const auto& [name, heard] : c.heard) {
        const auto* probe = world.Object(name).GetComponent<ContactProbe>();
        EXPECT_FLOAT_EQ(probe->lastSpeed, heard.first) << name;
        EXPECT_EQ(probe->lastBody, heard.second) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Collisions,
    ::testing::Values(
        // Front at -0.5 from frame 7 on (z = -0.9).
        CollisionCase{"BodyIntoStaticWall",
                      {Box("Wall", "[0, 0, 0]", "", "[4, 4, 1]"),
                       Box("Car", "[0, 0, -2.1]", R"({"velocity": [0, 0, 10]})")},
                      {{"Car<Wall", {"7 Collision"}}, {"Wall<Car", {"7 Collision"}}},
                      {{"Car", {10.0f, ""}}, {"Wall", {10.0f, "Car"}}}},
        // Closing at 0.3 a step from 4.2 apart: within 1 at frame 12.
        CollisionCase{"HeadOn",
                      {Box("Car", "[0, 0, -2.1]", R"({"velocity": [0, 0, 10]})"),
                       Box("Van", "[0, 0, 2.1]", R"({"velocity": [0, 0, -5]})")},
                      {{"Car<Van", {"12 Collision"}}, {"Van<Car", {"12 Collision"}}},
                      {{"Car", {15.0f, "Van"}}, {"Van", {15.0f, "Car"}}}},
        // A kinematic body inside a wall and a trigger: triggers report, solids do not.
        CollisionCase{
            "KinematicBody",
            {Box("Wall", "[0, 0, 0]", "", "[4, 4, 1]"),
             R"({"name": "Gate", "components": [{"type": "SphereCollider",
                           "fields": {"isTrigger": true}}]})",
             Box("Lift", "[0, 0, 0]", R"({"isKinematic": true, "velocity": [0, 0, 10]})")},
            {{"Lift<Gate", {"2 Enter", "3-31 Stay"}}},
            {{"Lift", {0.0f, ""}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pushes are sideways only, so a floor plate that a body stands on holds nothing back: the
// body drives on across it instead of being thrown out to the plate's nearest edge.
TEST(Collisions, ABodyStandingOnAFloorPlateDrivesOn) {
    ContactProbe::Register();
    World world(
        {{"Main", R"({"objects": [)" + Box("Floor", "[0, -0.5, 0]", "", "[40, 1, 40]") + "," +
                      Box("Car", "[0, 0.5, 0]", R"({"velocity": [0, 0, 1]})") + "]}"}});
    world.Load("Main");
    world.Frames(30, 0.02);
    const engine::Vector3 position = world.Object("Car").transform().position();
    EXPECT_FLOAT_EQ(position.x, 0);
    EXPECT_NEAR(position.z, 0.6f, 0.05f);
}

}  // namespace
