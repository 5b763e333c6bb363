/*
 * Draws a street scene from above and checks the colour at the pixels where each object must
 * appear. The fixture loads the scene and gives the two lamps their materials, and Draw paints the
 * current scene roots. The view is centred on the bus, with east to the right and north up, so a
 * position turns into a pixel by 4 pixels a unit. The second test switches on the scene's camera,
 * which then decides which renderers are drawn.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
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

// The lamps are painted after the load, since their renderers come from the scene and the scene
// text gives them no colour.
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
    void Draw() { view_.Draw(surface_.painter(), engine::scenes().Roots(), 360, 360); }

    World world_;
    SurfacePainter surface_;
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

}  // namespace
