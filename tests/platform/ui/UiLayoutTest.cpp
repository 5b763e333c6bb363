#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/UiLayout.h"
#include "support/World.h"

using engine::ScreenRect;
using engine::UiLayout;
using testing_support::World;

namespace {

// A canvas root with: a 200x100 box anchored to the top right corner 10 units in, a bar stretched
// along the bottom edge, a panel at the centre scaled by 2 with a child 50 units right of its
// centre, and a zero-scaled element.
const std::string kCanvas = R"({"objects": [{"name": "Canvas", "children": [
  {"name": "Corner", "components": [{"type": "RectTransform", "fields": {
     "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
     "anchoredPosition": [-10, -10], "sizeDelta": [200, 100]}}]},
  {"name": "Bar", "components": [{"type": "RectTransform", "fields": {
     "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
     "sizeDelta": [-40, 60], "anchoredPosition": [0, 20]}}]},
  {"name": "Panel", "components": [{"type": "RectTransform", "fields": {
     "sizeDelta": [100, 50], "localScale": [2, 2, 1]}}],
   "children": [
     {"name": "Plain"},
     {"name": "Child", "components": [{"type": "RectTransform", "fields": {
        "anchoredPosition": [50, 0], "sizeDelta": [20, 10]}}]}]},
  {"name": "Hidden", "components": [{"type": "RectTransform", "fields": {
     "localScale": [0, 0, 1]}}]}]}]})";

TEST(UiLayoutTest, PlacesElementsByAnchorsPivotSizeAndScaleOnAnyScreen) {
    World world({{"Ui", kCanvas}});
    world.Load("Ui");
    struct Case {
        const char* path;
        float screenWidth, screenHeight;
        ScreenRect expected;
    };
    const Case cases[] = {
        // The reference size: one canvas unit is one pixel.
        {"Canvas/Corner", 1280, 720, {1070, 10, 200, 100}},
        {"Canvas/Bar", 1280, 720, {20, 640, 1240, 60}},
        {"Canvas/Panel", 1280, 720, {540, 310, 200, 100}},
        {"Canvas/Panel/Plain", 1280, 720, {540, 310, 200, 100}},
        {"Canvas/Panel/Child", 1280, 720, {720, 350, 40, 20}},
        {"Canvas/Hidden", 1280, 720, {640, 360, 0, 0}},
        // Larger screen of the same shape: everything grows by 1.5.
        {"Canvas/Corner", 1920, 1080, {1605, 15, 300, 150}},
        // A narrower window: the corner box stays in its corner at its size.
        {"Canvas/Corner", 1000, 720, {790, 10, 200, 100}},
        {"Canvas/Bar", 1000, 720, {20, 640, 960, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " on " + std::to_string(int(c.screenWidth)));
        UiLayout layout(c.screenWidth, c.screenHeight);
        ScreenRect rect = layout.RectOf(world.Object(c.path));
        EXPECT_FLOAT_EQ(rect.x, c.expected.x);
        EXPECT_FLOAT_EQ(rect.y, c.expected.y);
        EXPECT_FLOAT_EQ(rect.width, c.expected.width);
        EXPECT_FLOAT_EQ(rect.height, c.expected.height);
    }
}

TEST(UiLayoutTest, WalkVisitsActiveObjectsInDrawOrderWithTheirRects) {
    World world({{"Ui", kCanvas}});
    world.Load("Ui");
    world.Object("Canvas/Bar").SetActive(false);
    UiLayout layout(1280, 720);
    std::vector<std::string> order;
    layout.Walk(world.engine().scenes().Roots(), [&](const engine::UiNode& node) {
        order.push_back(node.object->name());
        EXPECT_EQ(node.rect, layout.RectOf(*node.object)) << node.object->name();
        if (node.object->name() == "Child") {
            EXPECT_FLOAT_EQ(node.pixelsPerUnit, 2);
        }
    });
    EXPECT_EQ(order,
              (std::vector<std::string>{"Canvas", "Corner", "Panel", "Plain", "Child", "Hidden"}));
}

}  // namespace
