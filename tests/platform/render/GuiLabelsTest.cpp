/*
 * Checks that labels drawn during a frame can be read back from the engine afterwards. A small
 * behaviour draws its own fields as one label on each update, and a one-object scene fills those
 * fields from JSON. The test then compares the last frame's list with the scene's values, first
 * after loading and again after further frames.
 */
#include <gtest/gtest.h>

#include "platform/engine/Fields.h"
#include "platform/render/GuiLabels.h"
#include "support/World.h"

using testing_support::World;

namespace {

class Readout : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<Readout>& f) {
        f.Add("text", &Readout::text).Add("rect", &Readout::rect).Add("style", &Readout::style);
    }
    void Update() override { engine::GuiLabels::Draw(engine(), rect, text, style, 2); }
    std::string text;
    engine::Rect rect;
    engine::GuiStyle style;
};

TEST(GuiLabels, KeepTheLabelsOfTheLastFrame) {
    engine::components().Register<Readout>();
    World world(
        {{"Main", std::string(R"({"objects": [{"name": "Fps", "components": [{"type": "Readout",
        "fields": {"text": "FPS :60", "rect": {"x": 5, "y": 40, "width": 100, "height": 25},
        "style": {"fontSize": 20}}}]}]})")}});
    world.Load("Main");
    // Held by reference, so the checks after later frames see the module's current list, not a
    // copy taken here.
    const auto& labels = world.engine().Module<engine::GuiLabels>().LastFrame();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "FPS :60");
    EXPECT_EQ(labels[0].rect, (engine::Rect{5, 40, 100, 25}));
    EXPECT_EQ(labels[0].style.fontSize, 20);
    EXPECT_EQ(labels[0].depth, 2);
    world.Frames(1);
    EXPECT_EQ(labels.size(), 1u) << "drawn again, not piled up";
    world.Object("Fps").SetActive(false);
    world.Frames(1);
    EXPECT_TRUE(labels.empty());
}

}  // namespace
