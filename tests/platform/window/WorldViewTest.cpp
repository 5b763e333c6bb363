#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/window/EdgeMarker.h"
#include "platform/window/Minimap.h"
#include "platform/window/WorldView.h"
#include "support/SurfacePainter.h"
#include "support/World.h"

using testing_support::Rgb;
using testing_support::SurfacePainter;
using testing_support::World;

namespace {

// A bus driven at the origin, a block 20 units east, a trigger 20 north, a pedestrian 20 south and
// two traffic lamps to the west: one lit red, one unlit (grey body, black emission).
const std::string kStreet = R"({"objects": [
 {"name": "GameController",
  "components": [{"type": "GameController", "fields": {"driver": {"ref": "driver"}}}]},
 {"id": "bus", "name": "Bus", "tag": "Vehicle",
  "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [2, 2, 4]}},
                 {"type": "Vehicle", "fields": {"seat": {"ref": "seat"}}}],
  "children": [{"name": "Body", "children": [{"id": "seat", "name": "Seat", "tag": "car",
    "children": [{"id": "driver", "name": "Driver", "components": [{"type": "Driver"}]}]}]}]},
 {"name": "Block", "position": [20, 0, 0],
  "components": [{"type": "BoxCollider", "fields": {"size": [6, 10, 6]}}]},
 {"name": "Gate", "position": [0, 0, 20],
  "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [6, 4, 2]}}]},
 {"name": "Walker", "position": [0, 0, -20],
  "components": [{"type": "SphereCollider", "fields": {"radius": 1}},
                 {"type": "PedestrianController"}]},
 {"name": "RedLamp", "position": [-20, 0, 0],
  "components": [{"type": "Renderer", "fields": {"boundsSize": [4, 1, 4]}}]},
 {"name": "DarkLamp", "position": [-20, 0, 10],
  "components": [{"type": "Renderer", "fields": {"boundsSize": [4, 1, 4]}}]},
 {"name": "Camera", "active": false, "position": [0, 1, 100],
  "components": [{"type": "Camera"}]}]})";

// Replaces the renderer's materials with a single one that has both colours. Telling a lit lamp
// from an unlit one depends on the emission, as the body is the same grey for both.
void Paint(engine::Renderer& renderer, engine::Color body, engine::Color emission) {
    engine::Material material("Lamp");
    material.SetColor(body);
    material.SetColor(engine::Material::kEmissionColor, emission);
    renderer.SetMaterials({material});
}

class WorldViewTest : public ::testing::Test {
  protected:
    WorldViewTest() : world_({{"Street", kStreet}}), surface_(360, 360) {
        world_.Load("Street");
        Paint(*world_.Object("RedLamp").GetComponent<engine::Renderer>(), {0.5f, 0.5f, 0.5f, 1},
              {1, 0, 0, 1});
        Paint(*world_.Object("DarkLamp").GetComponent<engine::Renderer>(), {0.5f, 0.5f, 0.5f, 1},
              {0, 0, 0, 1});
    }
    // 360 pixels show 90 units: 4 pixels a unit, the view's centre at pixel 180, 180.
    void Draw() {
        view_.Draw(world_.engine(), surface_.painter(), world_.engine().scenes().Roots(),
                   {0, 0, 360, 360}, poses_);
    }

    World world_;
    SurfacePainter surface_;
    engine::PoseHistory poses_;
    engine::WorldView view_;
};

TEST_F(WorldViewTest, DrawsWhatEachObjectIsInItsColourAroundThePlayer) {
    Draw();
    EXPECT_EQ(surface_.At(180, 180), Rgb({0.91f, 0.71f, 0.09f, 1})) << "the bus";
    // 20 units east of the bus is 180 + 20 x 4 = 260 pixels across.
    EXPECT_EQ(surface_.At(260, 180), Rgb({0.55f, 0.55f, 0.58f, 1})) << "the block";
    // The red emission is what shows, not the grey body; the lamp below with black emission shows
    // its body colour.
    EXPECT_EQ(surface_.At(100, 180), Rgb({1, 0, 0, 1})) << "the lit lamp";
    // This lamp stands at z = 10, and north is up, so its row is 180 - 10 x 4 = 140.
    EXPECT_EQ(surface_.At(100, 140), Rgb({0.5f, 0.5f, 0.5f, 1})) << "the unlit lamp";
    EXPECT_EQ(surface_.At(180, 260), Rgb({0.88f, 0.63f, 0.44f, 1})) << "the pedestrian";
    // 40 units west and 40 north of the bus, where the scene has nothing.
    EXPECT_EQ(surface_.At(20, 20), Rgb(engine::WorldView::kGround));
    const auto gate = surface_.At(180, 100);
    EXPECT_NE(gate, Rgb(engine::WorldView::kGround)) << "the trigger shows";
    // Index 1 is green. A value above the ground's own, together with the difference checked
    // before it, shows that the trigger's colour is blended over the ground.
    EXPECT_GT(gate[1], Rgb(engine::WorldView::kGround)[1]) << "...and lets the ground through";

    // The view follows the bus.
    world_.Object("Bus").transform().SetPosition({10, 0, 0});
    Draw();
    EXPECT_EQ(surface_.At(180, 180), Rgb({0.91f, 0.71f, 0.09f, 1}));
    // The bus is still in the middle, and the block at x = 20 is now 10 units away: 180 + 10 x 4 =
    // 220.
    EXPECT_EQ(surface_.At(220, 180), Rgb({0.55f, 0.55f, 0.58f, 1}));
}

TEST_F(WorldViewTest, WhileACameraIsOnOnlyTheRenderersItSeesAreDrawn) {
    engine::GameObject& camera = world_.Object("Camera");
    // The camera is inactive in the scene text, so the other test draws the lamps without regard
    // to it.
    camera.SetActive(true);  // at z = 100 looking north: the lamps are behind it
    Draw();
    // The place where the red lamp shows without a camera; the view still centres on the bus, so
    // the pixel is the same.
    EXPECT_EQ(surface_.At(100, 180), Rgb(engine::WorldView::kGround));
    EXPECT_EQ(surface_.At(260, 180), Rgb({0.55f, 0.55f, 0.58f, 1})) << "colliders still show";

    // Half a turn about the vertical axis. The red lamp is then 100 units ahead and 20 to the
    // side, about 11 degrees off the line of sight.
    camera.transform().SetEulerAngles({0, 180, 0});  // now looking back at them
    Draw();
    EXPECT_EQ(surface_.At(100, 180), Rgb({1, 0, 0, 1}));
}

// On 360 x 360 pixels the minimap is 108 pixels square at 16, 236 (its middle at 70, 290),
// 160 units high: 0.675 pixels a unit.
TEST_F(WorldViewTest,
       TheMinimapShowsAllAroundThePlayerWithItsHeadingAndTheDestinationOrItsPointer) {
    const engine::ScreenRect area = engine::Minimap::Area(360, 360);
    ASSERT_EQ(area, (engine::ScreenRect{16, 236, 108, 108}));
    world_.Object("Camera").SetActive(true);  // looking away from the lamps
    engine::Minimap minimap;
    const engine::Transform& bus = world_.Object("Bus").transform();
    auto draw = [&](const char* destination) {
        minimap.Draw(world_.engine(), surface_.painter(), world_.engine().scenes().Roots(), poses_,
                     bus, &world_.Object(destination).transform(), 360, 360);
    };
    const auto marker = Rgb(engine::EdgeMarker::kColor);

    draw("Gate");  // 20 north: 13.5 pixels above the middle
    EXPECT_EQ(surface_.At(70, 277), marker) << "the destination";
    EXPECT_EQ(surface_.At(70, 292), Rgb({1, 1, 1, 1})) << "the player, pointing north";
    // Too small at this scale for more than its outline.
    EXPECT_NE(surface_.At(56, 290), Rgb(engine::WorldView::kGround))
        << "the lamp the camera does not see";
    EXPECT_EQ(surface_.At(200, 200), Rgb({0, 0, 0, 1})) << "nothing outside the corner";

    draw("Camera");  // 100 north, beyond the map's top: the pointer at its edge
    EXPECT_EQ(surface_.At(70, 246), marker);
    EXPECT_NE(surface_.At(70, 277), marker);

    // Heading east, the player's pointer turns with the bus.
    world_.Object("Bus").transform().SetEulerAngles({0, 90, 0});
    draw("Gate");
    EXPECT_EQ(surface_.At(73, 290), Rgb({1, 1, 1, 1}));
    EXPECT_NE(surface_.At(70, 284), Rgb({1, 1, 1, 1}));
}

}  // namespace

namespace {

// Told after every physics step, as the window's front-end tells its history.
class StepRecorder : public engine::EngineModule {
  public:
    explicit StepRecorder(engine::PoseHistory& poses) : poses_(poses) {}
    void PhysicsStep() override { poses_.AfterStep(); }

  private:
    engine::PoseHistory& poses_;
};

// Physics steps at 50 a second under frames at 60: one frame in six holds no step, one in six two.
TEST(PoseHistoryTest, WhatMovesIsDrawnBetweenStepsSoThatEveryFrameMovesAsFarAndChildrenRideAlong) {
    World world(std::vector<std::pair<std::string, std::string>>{
        {"Run", R"({"objects": [{"name": "Runner", "components": [
        {"type": "Rigidbody", "fields": {"velocity": [12, 0, 0]}}, {"type": "BoxCollider"}],
        "children": [{"name": "Roof", "position": [0, 2, 0]}]}]})"}});
    engine::PoseHistory poses;
    world.engine().AddModule(std::make_unique<StepRecorder>(poses));
    world.Load("Run");
    const engine::Transform& runner = world.Object("Runner").transform();
    const engine::Transform& roof = world.Object("Runner/Roof").transform();
    poses.Track(runner);
    world.Frames(3);
    auto drawn = [&](const engine::Transform& t) {
        poses.SetFraction(static_cast<float>(world.engine().time().fixedStepFraction()));
        return poses.Drawn(t).position;
    };
    float last = drawn(runner).x;
    for (int frame = 0; frame < 30; ++frame) {
        world.Frames(1);
        const engine::Vector3 at = drawn(runner);
        EXPECT_NEAR(at.x - last, 12.0f / 60.0f, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(drawn(roof).x, at.x, 1e-4f);
        EXPECT_NEAR(drawn(roof).y, 2, 1e-4f);
        last = at.x;
    }
    // Moved by code since the last step: drawn where it stands.
    world.Object("Runner").transform().SetPosition({100, 0, 0});
    EXPECT_EQ(drawn(runner).x, 100);
    EXPECT_EQ(drawn(roof).x, 100);
}

TEST_F(WorldViewTest, AMapInARectangleStaysInsideIt) {
    surface_.painter().Clear({0, 0, 1, 1});
    view_.Draw(world_.engine(), surface_.painter(), world_.engine().scenes().Roots(),
               {200, 200, 120, 120}, poses_, 60);
    EXPECT_EQ(surface_.At(100, 100), Rgb({0, 0, 1, 1})) << "outside the rectangle";
    EXPECT_EQ(surface_.At(260, 260), Rgb({0.91f, 0.71f, 0.09f, 1})) << "the bus in its middle";
    EXPECT_EQ(surface_.At(205, 205), Rgb(engine::WorldView::kGround));
}

}  // namespace
