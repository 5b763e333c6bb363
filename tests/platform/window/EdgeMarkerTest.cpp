#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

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

namespace {

struct ClearCase {
    const char* name;
    engine::Point2 place;  // in window pixels, off screen
    std::vector<engine::ScreenRect> panels;
    bool moves;
};

void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.name;
}

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The HUD's parking gauge at the bottom's middle and its minimap in the lower left corner of a
// 1280 x 720 screen.
const engine::ScreenRect kGauge{484, 639, 312, 42};
const engine::ScreenRect kMinimap{16, 488, 216, 216};

class EdgeMarkerClearOfTest : public ::testing::TestWithParam<ClearCase> {};

// A marker that would lie on a panel comes in along its line from the middle until neither its
// pointer nor its distance touches one; under a panel over the middle (a full-screen one) no
// place on that line is clear, and it stays.
TEST_P(EdgeMarkerClearOfTest, AMarkerOnAPanelComesInAlongItsLineUntilItIsClear) {
    const ClearCase& c = GetParam();
    const auto placed = engine::EdgeMarker::Place(c.place, kScreen, kInset);
    ASSERT_TRUE(placed);
    const auto clear = engine::EdgeMarker::ClearOf(*placed, kScreen, c.panels);
    const engine::ScreenRect bounds = engine::EdgeMarker::Bounds(clear);
    for (const engine::ScreenRect& panel : c.panels) {
        if (!panel.Contains(640, 360)) {
            EXPECT_FALSE(Overlap(bounds, panel)) << panel.x << ", " << panel.y;
        }
    }
    const float before = std::hypot(placed->at.x - 640, placed->at.y - 360);
    const float after = std::hypot(clear.at.x - 640, clear.at.y - 360);
    if (c.moves) {
        EXPECT_LT(after, before);
        EXPECT_GT(after, 0);
    } else {
        EXPECT_EQ(after, before);
    }
    EXPECT_EQ(clear.direction.x, placed->direction.x);
    EXPECT_EQ(clear.direction.y, placed->direction.y);
    const float cross =
        (clear.at.x - 640) * clear.direction.y - (clear.at.y - 360) * clear.direction.x;
    EXPECT_NEAR(cross, 0, 0.05f) << "on the line from the middle";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, EdgeMarkerClearOfTest,
    ::testing::Values(ClearCase{"UnderTheGauge", {700, 2000}, {kGauge}, true},
                      ClearCase{"AwayFromThePanels", {2000, 360}, {kGauge, kMinimap}, false},
                      ClearCase{"OnTheMinimap", {-2000, 2000}, {kGauge, kMinimap}, true},
                      ClearCase{"UnderTheGaugeAndThePanelAboveIt",
                                {640, 2000},
                                {{560, 560, 160, 76}, kGauge},
                                true},
                      ClearCase{"UnderAFullScreenPanel", {700, 2000}, {{0, 0, 1280, 720}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
