/*
 * Loads a one-object scene from inline JSON and checks what its Image, Button and RectTransform
 * read from their fields. The same Image is then changed through its setters, so the later checks
 * build on the earlier ones. PNG fixtures are copied into the test world's assets before the scene
 * that names them is loaded.
 */
#include <gtest/gtest.h>

#include "platform/res/Assets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/World.h"

using testing_support::World;

namespace {

// The read result is dereferenced unchecked, so the named PNG must exist under the fixtures
// directory.
std::string Fixture(const std::string& name) {
    return *engine::ReadFile(std::string(BUSGAME_TEST_FIXTURES) + "/sprites/" + name + ".png");
}

TEST(Images, ShowTheOverridePictureAndKeepTheFillInRange) {
    World world({{"Main", std::string(R"({"objects": [{"name": "Gauge", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [10, -20], "sizeDelta": [200, 40],
         "localScale": [0, 0, 0]}},
        {"type": "Image", "fields": {"sprite": "NextButton", "overrideSprite": "RetryButton",
         "fillAmount": 0.25}},
        {"type": "Button", "fields": {"image": {"ref": "face", "component": "Image"}}}],
        "children": [{"id": "face", "name": "Face", "components": [{"type": "Image"}]}]}]})")}});
    world.WriteAsset("sprites/NextButton.png", Fixture("NextButton"));
    world.WriteAsset("sprites/RetryButton.png", Fixture("RetryButton"));
    world.Load("Main");

    auto& image = *world.Object("Gauge").GetComponent<engine::Image>();
    ASSERT_TRUE(image.sprite());
    EXPECT_EQ(image.sprite()->width(), 4);
    EXPECT_EQ(image.sprite()->height(), 2);
    EXPECT_EQ(image.activeSprite()->name, "RetryButton");
    // With no override left, the picture falls back to the plain sprite.
    image.SetOverrideSprite(nullptr);
    EXPECT_EQ(image.activeSprite()->name, "NextButton");
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    // Out-of-range fills are clamped to 0..1: 1.5 becomes 1, -2 becomes 0, and 0.6 is kept.
    for (auto [given, kept] : {std::pair{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.6f, 0.6f}}) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.fillAmount(), kept) << given;
    }
    // Gauge has an Image of its own, so this shows that the ref picks the child's.
    EXPECT_EQ(world.Object("Gauge").GetComponent<engine::Button>()->image(),
              world.Object("Gauge/Face").GetComponent<engine::Image>());
    const auto& rect = *world.Object("Gauge").GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{10, -20}));
    EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{200, 40}));
    EXPECT_EQ(rect.localScale(), engine::Vector3::zero());
}

}  // namespace
