/*
 * Draws a small canvas through a UI view onto a test surface and checks both the pixels that come
 * out and the button found under a point. The fixture loads the scene once per test, and its Draw
 * clears the surface before it passes the scene's roots to the view. ButtonAt is given only a
 * point, neither roots nor size, so the click test draws first and draws again once the scene has
 * changed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/window/UiView.h"
#include "support/SurfacePainter.h"
#include "support/World.h"

using testing_support::Rgb;
using testing_support::SurfacePainter;
using testing_support::World;

namespace {

// On a 1280 x 720 canvas drawn at half size: a half-filled red gauge in the bottom left corner,
// a blue pause button in the top right corner, a play button in the middle under a panel, a
// white label and a button scaled to nothing.
const std::string kHud = R"({"objects": [{"name": "Canvas", "children": [
  {"name": "Gauge", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
      "pivot": [0, 0], "sizeDelta": [400, 100]}},
    {"type": "Image", "fields": {"color": "#FF0000", "fillAmount": 0.5}}]},
  {"name": "Pause", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1],
      "pivot": [1, 1], "sizeDelta": [100, 100]}},
    {"type": "Image", "fields": {"color": "#0000FF"}}, {"type": "Button"}],
   "children": [{"name": "Caption", "components": [{"type": "Text", "fields": {"text": "II"}}]}]},
  {"name": "Play", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "Button"}]},
  {"name": "Panel", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
    {"type": "Image", "fields": {"color": "#202020"}}]},
  {"name": "Label", "components": [
    {"type": "RectTransform", "fields": {"anchoredPosition": [0, 250], "sizeDelta": [300, 80]}},
    {"type": "Text", "fields": {"text": "88", "fontSize": 60, "color": "#FFFFFF"}}]},
  {"name": "Hidden", "components": [
    {"type": "RectTransform", "fields": {"anchoredPosition": [-500, 0],
      "localScale": [0, 0, 1]}}, {"type": "Button"}]}]}]})";

class UiViewTest : public ::testing::Test {
  protected:
    UiViewTest() : world_({{"Hud", kHud}}), surface_(640, 360) { world_.Load("Hud"); }
    void Draw() {
        // Clearing wipes the frame before, and makes black the sign of a place where nothing was
        // drawn.
        surface_.painter().Clear(engine::Color::black());
        view_.Draw(surface_.painter(), world_.engine().scenes().Roots(), 640, 360);
    }
    engine::Button* ButtonOf(const std::string& path) {
        return world_.Object(path).GetComponent<engine::Button>();
    }

    // Members are destroyed in reverse order: the view goes first, then the surface, and the world
    // that holds the buttons last.
    World world_;
    SurfacePainter surface_;
    engine::UiView view_;
};

TEST_F(UiViewTest, DrawsImagesWithTheirFillAndTextsWhereTheLayoutPutsThem) {
    Draw();
    // At half size the gauge covers x 0..200 and y 310..360, and its fill of 0.5 ends at x 100: 50
    // lies inside it, 150 beyond.
    EXPECT_EQ(surface_.At(50, 340), Rgb({1, 0, 0, 1})) << "the filled half of the gauge";
    EXPECT_EQ(surface_.At(150, 340), Rgb(engine::Color::black())) << "the empty half";
    EXPECT_EQ(surface_.At(600, 5), Rgb({0, 0, 1, 1})) << "the pause button";
    int white = 0;
    // The label's rectangle on the surface: its centre is at y (360 - 250) / 2 = 55, and 300 x 80
    // halves to 150 x 40, so x runs 245..395 and y 35..75.
    for (int x = 245; x < 395; ++x) {
        for (int y = 35; y < 75; ++y)
            white += surface_.At(x, y) == std::array<int, 3>{255, 255, 255};
    }
    EXPECT_GT(white, 20) << "the label's text";
}

TEST_F(UiViewTest, APressedButtonIsDrawnDarkerUntilItIsLetGo) {
    ButtonOf("Canvas/Pause")->SetPressed(true);
    Draw();
    const auto pressed = surface_.At(600, 5);
    EXPECT_EQ(pressed[0], 0);
    EXPECT_GT(pressed[2], 100);
    EXPECT_LT(pressed[2], 200) << "darker blue";
    ButtonOf("Canvas/Pause")->SetPressed(false);
    Draw();
    EXPECT_EQ(surface_.At(600, 5), Rgb({0, 0, 1, 1}));
}

TEST_F(UiViewTest, ClicksReachTheTopmostButtonAndPanelsSwallowThem) {
    Draw();
    EXPECT_EQ(view_.ButtonAt(615, 25), ButtonOf("Canvas/Pause"));
    EXPECT_EQ(view_.ButtonAt(320, 180), nullptr) << "the panel lies over the play button";
    // The hidden button's centre is at x (640 - 500) / 2 = 70, so only its zero scale keeps this
    // point from hitting it.
    EXPECT_EQ(view_.ButtonAt(70, 180), nullptr) << "a button scaled to nothing";
    EXPECT_EQ(view_.ButtonAt(5, 5), nullptr);

    world_.Object("Canvas/Panel").SetActive(false);
    Draw();
    EXPECT_EQ(view_.ButtonAt(320, 180), ButtonOf("Canvas/Play"));
}

}  // namespace
