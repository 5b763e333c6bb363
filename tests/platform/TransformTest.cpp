// A transform keeps its world pose once read: every change above it must show in the next read.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Transform.h"
#include "support/World.h"

using testing_support::World;

namespace {

// Root turned a quarter to the right: its forward is the world's +x, its right the world's -z.
const std::string kScene = R"({"objects": [
  {"name": "Root", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
    {"name": "Mid", "position": [0, 0, 5], "children": [{"name": "Leaf", "position": [1, 0, 0]}]}]},
  {"name": "Other", "position": [0, 0, 100]}]})";

// One change to the scene and the places where Mid and Leaf must stand after it.
struct PoseCase {
    const char* name;
    std::function<void(World&)> change;
    // World positions after the change.
    engine::Vector3 mid;
    engine::Vector3 leaf;
};

class KeptPose : public testing::TestWithParam<PoseCase> {};

TEST_P(KeptPose, FollowsEveryChangeAbove) {
    World world({{"Main", kScene}});
    world.Load("Main");
    engine::Transform& leaf = world.Object("Root/Mid/Leaf").transform();
    // Mid starts 5 along Root's forward, so at x = 10 + 5 = 15, and Leaf 1 along Root's right, so
    // at z = -1. This read and the one of Mid must come before the change: only then is there a
    // kept pose that could wrongly survive it.
    const engine::Vector3 before = leaf.position();
    ASSERT_NEAR(before.x, 15, 1e-4);
    ASSERT_NEAR(before.z, -1, 1e-4);
    engine::Transform& mid = world.Object("Root/Mid").transform();
    (void)mid.position();

    GetParam().change(world);

    // The first element spells out std::pair, which gives the list the type its braced second
    // element needs.
    for (const auto& [transform, want] :
         {std::pair{&mid, GetParam().mid}, {&leaf, GetParam().leaf}}) {
        const engine::Vector3 got = transform->position();
        EXPECT_NEAR(got.x, want.x, 1e-4) << transform->gameObject().name();
        EXPECT_NEAR(got.y, want.y, 1e-4) << transform->gameObject().name();
        EXPECT_NEAR(got.z, want.z, 1e-4) << transform->gameObject().name();
    }
}

engine::Transform& At(World& world, const char* path) {
    return world.Object(path).transform();
}

// With Root at x = 20, Mid is at 20 + 5 = 25. With Root's turn gone, Mid's 5 lies along z and
// Leaf's 1 along x. The last two cases pass false to SetParent, so the local numbers stay and the
// world pose jumps: Leaf's (1, 0, 0) under Other gives (1, 0, 100), while Mid stays where it was.
INSTANTIATE_TEST_SUITE_P(
    Transform, KeptPose,
    testing::Values(
        PoseCase{"RootMoved",
                 [](World& w) {
                     At(w, "Root").SetPosition({20, 0, 0});
                 },
                 {25, 0, 0},
                 {25, 0, -1}},
        PoseCase{"RootTurnedBack",
                 [](World& w) { At(w, "Root").SetLocalRotation(engine::Quaternion::identity()); },
                 {10, 0, 5},
                 {11, 0, 5}},
        PoseCase{"MiddleMoved",
                 [](World& w) { At(w, "Root/Mid").SetLocalPosition({}); },
                 {10, 0, 0},
                 {10, 0, -1}},
        PoseCase{"MiddleToTheSceneRootKeepingItsLocalPose",
                 [](World& w) { At(w, "Root/Mid").SetParent(nullptr, false); },
                 {0, 0, 5},
                 {1, 0, 5}},
        PoseCase{"LeafUnderAnotherKeepingItsLocalPose",
                 [](World& w) { At(w, "Root/Mid/Leaf").SetParent(&At(w, "Other"), false); },
                 {15, 0, 0},
                 {1, 0, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mid and Leaf have no rotation of their own, so Leaf faces where Root does: +x at first, +z once
// Root's turn is removed. The first check is also the read that comes before the change.
TEST(KeptPose, TurnsWithWhatIsAbove) {
    World world({{"Main", kScene}});
    world.Load("Main");
    engine::Transform& leaf = world.Object("Root/Mid/Leaf").transform();
    EXPECT_NEAR(leaf.forward().x, 1, 1e-4);
    world.Object("Root").transform().SetLocalRotation(engine::Quaternion::identity());
    EXPECT_NEAR(leaf.forward().z, 1, 1e-4);
}

}  // namespace
