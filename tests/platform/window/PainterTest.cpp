#include <gtest/gtest.h>

#include <memory>

#include "platform/res/Sprite.h"
#include "platform/res/Texture.h"
#include "support/SurfacePainter.h"

using testing_support::Rgb;
using testing_support::SurfacePainter;

namespace {

// A decoded picture 2 x 1: red on the left, blue on the right.
std::shared_ptr<const engine::Sprite> RedBlue() {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = "RedBlue";
    texture->width = 2;
    texture->height = 1;
    texture->rgba =
        std::shared_ptr<const std::uint8_t[]>(new std::uint8_t[8]{255, 0, 0, 255, 0, 0, 255, 255});
    return engine::Sprite::Create(texture);
}

// The painter keeps a sprite scaled to each size it is drawn at: each size shows the whole
// picture, and a part of it (a gauge) shows the left of that size.
TEST(PainterTest, ASpriteFillsEachRectangleItIsDrawnInAndAFillShowsItsLeftPart) {
    SurfacePainter surface(200, 60);
    engine::Painter& painter = surface.painter();
    const auto sprite = RedBlue();
    const engine::Color white = engine::Color::white();
    const auto red = Rgb({1, 0, 0, 1}), blue = Rgb({0, 0, 1, 1}), black = Rgb({0, 0, 0, 1});

    ASSERT_TRUE(painter.DrawSprite(*sprite, {0, 0, 100, 20}, white, 1));
    ASSERT_TRUE(painter.DrawSprite(*sprite, {0, 20, 40, 20}, white, 1));
    ASSERT_TRUE(painter.DrawSprite(*sprite, {0, 40, 100, 20}, white, 0.3f));
    for (const auto& [x, y, colour] : {std::tuple{10, 10, red},
                                       {60, 10, blue},
                                       {99, 10, blue},
                                       {110, 10, black},
                                       {10, 30, red},
                                       {30, 30, blue},
                                       {45, 30, black},
                                       {10, 50, red},
                                       {35, 50, black}}) {
        EXPECT_EQ(surface.At(x, y), colour) << x << ", " << y;
    }
}

}  // namespace
