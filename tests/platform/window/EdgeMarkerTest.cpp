#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/window/EdgeMarker.h"
#include "support/World.h"

using testing_support::World;

namespace {

// The scene camera at the origin looking north (+z) over a 1280 x 720 screen.
constexpr engine::ScreenRect kScreen{0, 0, 1280, 720};
constexpr float kInset = 40;

struct Case {
    const char* name;
    engine::Vector3 place;
    bool marked;
    int towardsX, towardsY;  // the pointer's direction on screen: -1, 0 or 1 (y down)
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class EdgeMarkerTest : public ::testing::TestWithParam<Case> {};

TEST_P(EdgeMarkerTest, APlaceOffScreenIsMarkedOnTheEdgeTowardsItAndOneBehindInTheLowerHalf) {
    World world(std::vector<std::pair<std::string, std::string>>{
        {"Eye", R"({"objects": [{"name": "Eye", "components": [{"type": "Camera"}]}]})"}});
    world.Load("Eye");
    engine::GameObject& eye = world.Object("Eye");
    const engine::Matrix4 viewProjection =
        eye.GetComponent<engine::Camera>()->Projection() *
        engine::Matrix4::View(eye.transform().position(), eye.transform().rotation());
    const Case& c = GetParam();
    const auto placement = engine::EdgeMarker::Place(viewProjection, c.place, kScreen, kInset);
    ASSERT_EQ(placement.has_value(), c.marked);
    if (!placement)
        return;
    const engine::Point2 at = placement->at;
    const float onEdge = std::min({std::abs(at.x - kInset), std::abs(at.x - (1280 - kInset)),
                                   std::abs(at.y - kInset), std::abs(at.y - (720 - kInset))});
    EXPECT_LT(onEdge, 0.01f) << at.x << ", " << at.y;
    EXPECT_GE(at.x, kInset - 0.01f);
    EXPECT_LE(at.x, 1280 - kInset + 0.01f);
    EXPECT_GE(at.y, kInset - 0.01f);
    EXPECT_LE(at.y, 720 - kInset + 0.01f);
    auto sign = [](float v) { return std::abs(v) < 1e-3f ? 0 : (v > 0 ? 1 : -1); };
    EXPECT_EQ(sign(placement->direction.x), c.towardsX);
    EXPECT_EQ(sign(placement->direction.y), c.towardsY);
    EXPECT_NEAR(std::hypot(placement->direction.x, placement->direction.y), 1, 1e-4f);
    // The pointer lies on the line from the screen's middle along its direction.
    const float cross =
        (at.x - 640) * placement->direction.y - (at.y - 360) * placement->direction.x;
    EXPECT_NEAR(cross, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Places, EdgeMarkerTest,
    ::testing::Values(Case{"AheadInView", {3, -2, 20}, false, 0, 0},
                      Case{"AheadFarRight", {100, 0, 20}, true, 1, 0},
                      Case{"AheadHighAndLeft", {-60, 60, 20}, true, -1, -1},
                      Case{"BehindToTheRightAndBelow", {10, -3, -20}, true, 1, 1},
                      Case{"BehindToTheLeftAndAbove", {-10, 3, -20}, true, -1, 1},
                      Case{"StraightBehind", {0, 0, -20}, true, 0, 1},
                      Case{"BesideTheEye", {0, 0, 0}, true, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
