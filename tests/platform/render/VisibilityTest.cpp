/*
 * Checks which positions of a box count as visible to a camera, and which switches take a camera
 * or renderer out of the question. Scene builds the JSON for one camera and one body; the
 * parameterised test moves and turns them, while the last test toggles components and objects in a
 * loaded scene. The expected results come from geometry, with distances chosen clear of the edges
 * of the view.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/World.h"

using testing_support::World;

namespace {

// A camera at the origin (60 degrees high, 16:9, far at 100) and a unit box renderer.
std::string Scene(const std::string& cameraRotation, const std::string& bodyPosition,
                  const std::string& extraObjects = "") {
    // The rotation and position are pasted in as JSON arrays. Text in extraObjects must start with
    // a comma, because it follows the last object of the list.
    return R"({"objects": [{"name": "Camera", "rotation": )" + cameraRotation +
           R"(, "components": [{"type": "Camera", "fields": {"farClipPlane": 100}}]},
           {"name": "Body", "position": )" +
           bodyPosition + R"(, "components": [{"type": "Renderer"}]})" + extraObjects + "]}";
}

struct VisibilityCase {
    const char* name;
    std::string cameraRotation;
    std::string bodyPosition;
    bool visible;
    // GoogleTest finds this by argument lookup and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.name; }
};

class Visibility : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(Visibility, FollowsTheViewVolume) {
    const VisibilityCase& c = GetParam();
    World world({{"Main", Scene(c.cameraRotation, c.bodyPosition)}});
    world.Load("Main");
    EXPECT_EQ(world.Object("Body").GetComponent<engine::Renderer>()->IsVisibleToAnyCamera(),
              c.visible);
}

// The horizontal half-angle is 45.7 degrees, the vertical one 30; the box reaches 0.87 around
// its centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, Visibility,
    ::testing::Values(VisibilityCase{"Ahead", "[0, 0, 0]", "[0, 0, 10]", true},
                      VisibilityCase{"Behind", "[0, 0, 0]", "[0, 0, -10]", false},
                      VisibilityCase{"BeyondFar", "[0, 0, 0]", "[0, 0, 101.5]", false},
                      VisibilityCase{"StraddlingFar", "[0, 0, 0]", "[0, 0, 100.5]", true},
                      VisibilityCase{"Right40Degrees", "[0, 0, 0]", "[8.39, 0, 10]", true},
                      VisibilityCase{"Right55Degrees", "[0, 0, 0]", "[14.28, 0, 10]", false},
                      VisibilityCase{"Up25Degrees", "[0, 0, 0]", "[0, 4.66, 10]", true},
                      VisibilityCase{"Up40Degrees", "[0, 0, 0]", "[0, 8.39, 10]", false},
                      VisibilityCase{"CameraTurnedAround", "[0, 180, 0]", "[0, 0, -10]", true},
                      VisibilityCase{"CameraLookingDown", "[90, 0, 0]", "[0, -10, 0]", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisibilitySwitches, OnlyEnabledCamerasAndRenderersCount) {
    // The body is behind the main camera, so only the rear one, turned by 180 degrees and disabled
    // at first, can ever see it.
    World world({{"Main", Scene("[0, 0, 0]", "[0, 0, -10]",
                                R"(, {"name": "Rear", "rotation": [0, 180, 0], "components": [
                                    {"type": "Camera", "enabled": false}]})")}});
    world.Load("Main");
    auto& renderer = *world.Object("Body").GetComponent<engine::Renderer>();
    EXPECT_FALSE(renderer.IsVisibleToAnyCamera());
    world.Object("Rear").GetComponent<engine::Camera>()->SetEnabled(true);
    EXPECT_TRUE(renderer.IsVisibleToAnyCamera()) << "the rear camera sees it";
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.IsVisibleToAnyCamera());
    // The renderer is switched on again first, so the last result can come only from the inactive
    // camera object, whose component is still enabled.
    renderer.SetEnabled(true);
    world.Object("Rear").SetActive(false);
    EXPECT_FALSE(renderer.IsVisibleToAnyCamera());
}

}  // namespace
