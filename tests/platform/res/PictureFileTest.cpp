// Pictures of the assets by name: read once a run, and a broken file named every time it is asked
// for.
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/res/Assets.h"
#include "platform/res/Texture.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

// Gives the raw bytes of a fixture picture, so that a test can store them under a name of its own
// and swap one picture for another in place.
std::string Fixture(const std::string& name) {
    return *engine::ReadFile(std::string(BUSGAME_TEST_FIXTURES) + "/sprites/" + name + ".png");
}

TEST(PictureFile, APictureFoundIsReadOnceARun) {
    testing_support::TempDir dir;
    const engine::Assets assets(dir.path());
    dir.Write("sprites/Button.png", Fixture("NextButton"));  // 4 x 2
    const auto first = engine::LoadPicture(assets, "sprites", "Button");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 4);

    dir.Write("sprites/Button.png", Fixture("RetryButton"));  // 3 x 3, not read
    // Compares pointers, not pixels: the second load must return the very texture of the first,
    // although the file now holds another picture.
    EXPECT_EQ(engine::LoadPicture(assets, "sprites", "Button"), first);
    // Another folder is another picture.
    dir.Write("textures/Button.png", Fixture("RetryButton"));
    // The folder is part of what a picture is remembered by. With the name alone, this would
    // return the 4 wide Button from sprites.
    EXPECT_EQ(engine::LoadPicture(assets, "textures", "Button")->width, 3);
}

TEST(PictureFile, APictureMissingOrBrokenIsLookedForAgain) {
    testing_support::TempDir dir;
    const engine::Assets assets(dir.path());
    // A miss must not be remembered, or the file written next would stay unseen.
    EXPECT_EQ(engine::LoadPicture(assets, "sprites", "Later"), nullptr);
    dir.Write("sprites/Later.png", Fixture("NextButton"));
    ASSERT_NE(engine::LoadPicture(assets, "sprites", "Later"), nullptr);

    CapturedLog captured;
    dir.Write("sprites/Broken.png", "GIF89a, not a PNG at all");
    EXPECT_EQ(engine::LoadPicture(assets, "sprites", "Broken"), nullptr);
    // Asked twice on purpose, since the second failure has to be logged like the first.
    EXPECT_EQ(engine::LoadPicture(assets, "sprites", "Broken"), nullptr);
    int named = 0;
    for (const auto& line : captured.Lines())
        named += line.text.find("Broken.png: not a PNG picture") != std::string::npos;
    // One line for each failed load; a failure remembered in silence would give 1.
    EXPECT_EQ(named, 2);
}

}  // namespace
