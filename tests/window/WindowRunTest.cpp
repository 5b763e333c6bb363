#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/DisplayServer.h"
#include "support/GameplayAssets.h"
#include "support/PngPixels.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"

using testing_support::PngPixels;
using testing_support::TempDir;

namespace {

// The kit's vehicle colour, where the window draws a vehicle without a renderer.
const std::array<int, 3> kVehicle{232, 181, 23};

// Without a display SDL would fall back to a driver that draws unseen, and the game would run on
// with no one able to see it. It stops instead, unless SDL_VIDEODRIVER names that driver.
TEST(WindowRunTest, WithoutADisplayNoWindowCanBeOpenedUnlessAnUnseenDriverIsAskedFor) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    TempDir data;
    const std::vector<std::string> args = {"--seconds", "1", "--data-dir", data.path()};
    auto run = testing_support::RunBusgame(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, ::testing::HasSubstr("busgame: no window can be opened: there is no "
                                              "display (SDL would draw unseen with its"));
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_VIDEODRIVER", driver, 1);
        run = testing_support::RunBusgame(args);
        EXPECT_EQ(run.status, 0) << run.err;
    }
    unsetenv("SDL_VIDEODRIVER");
}

TEST(WindowRunTest, AScriptDrivesTheGameInAWindowAndTheScreenshotShowsWhatWasDrawn) {
    REQUIRE_DISPLAY();
    TempDir assets, data;
    testing_support::WriteGameplayAssets(assets);
    const std::string shot = data.path() + "/shot.png", trace = data.path() + "/trace.jsonl";
    assets.Write("script.json", R"([
      {"step": "frames", "count": 2},
      {"step": "click", "path": "HUD/ObjectivePanel/CloseBtn"},
      {"step": "enter_vehicle", "driver": "Driver", "vehicle": "Level1/Bus"},
      {"step": "frames", "count": 3},
      {"step": "screenshot", "path": ")" +
                                    shot + R"("},
      {"step": "quit"}])");
    auto run = testing_support::RunBusgame({"--assets", assets.path(), "--scene", "Gameplay",
                                            "--data-dir", data.path(), "--script",
                                            assets.path() + "/script.json", "--trace", trace});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto lines = testing_support::ReadTrace(trace);
    const auto screenshot = std::find_if(
        lines.begin(), lines.end(), [](const auto& line) { return line["kind"] == "screenshot"; });
    ASSERT_NE(screenshot, lines.end());
    EXPECT_EQ((*screenshot)["path"], shot);
    EXPECT_EQ((*screenshot)["width"], 1280);
    EXPECT_EQ((*screenshot)["height"], 720);

    const PngPixels pixels = PngPixels::Read(shot);
    ASSERT_EQ(pixels.width, 1280);
    ASSERT_EQ(pixels.height, 720);
    EXPECT_EQ(pixels.At(640, 360), kVehicle) << "the view follows the bus being driven";
    const auto pause = pixels.At(1280 - 10 - 45, 10 + 45);
    EXPECT_LT(pause[1], 100) << "the pause key in the top right corner, where its layout puts it";
    // The timed level's clock, 200 x 60 below the top edge's middle: its dark digits on the grass.
    int dark = 0;
    for (int x = 540; x < 740; ++x) {
        for (int y = 10; y < 70; ++y) {
            const auto p = pixels.At(x, y);
            dark += p[0] < 60 && p[1] < 60 && p[2] < 60;
        }
    }
    EXPECT_GT(dark, 10) << "the clock's digits";
}

}  // namespace

namespace {

// The shipped game, from its first scene: the main menu's Play, level 1, its objectives closed
// (the level's own, then its mission's two, each shown in the frame after the one before closed)
// and the bus taken; then, once the level's interstitial has gone, the picture. An objective left
// open would keep the game paused and the banners over the HUD.
TEST(WindowRunTest, FromTheMainMenuIntoLevelOneTheHudSitsWhereItsLayoutPutsIt) {
    REQUIRE_DISPLAY();
    TempDir data;
    const std::string shot = data.path() + "/level1.png", trace = data.path() + "/trace.jsonl";
    data.Write("script.json", R"([
      {"step": "wait", "seconds": 1.5},
      {"step": "click", "path": "Canvas/MainMenu/PlayBtn"},
      {"step": "frames", "count": 2},
      {"step": "click", "path": "Canvas/LevelSelection/LeftPage/Level1"},
      {"step": "frames", "count": 3},
      {"step": "click", "path": "HUD/ObjectivePanel/CloseBtn"},
      {"step": "frames", "count": 1},
      {"step": "click", "path": "HUD/ObjectivePanel/CloseBtn"},
      {"step": "frames", "count": 1},
      {"step": "click", "path": "HUD/ObjectivePanel/CloseBtn"},
      {"step": "enter_vehicle", "driver": "Driver", "vehicle": "Level1/Bus0"},
      {"step": "wait_realtime", "seconds": 3},
      {"step": "screenshot", "path": ")" +
                                  shot + R"("},
      {"step": "quit"}])");
    auto run = testing_support::RunBusgame({"--data-dir", data.path(), "--script",
                                            data.path() + "/script.json", "--trace", trace,
                                            "--sdk-base-url", "http://127.0.0.1:9/"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = testing_support::ReadTrace(trace);
    auto has = [&](const std::string& kind, const std::string& key, const std::string& value) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line["kind"] == kind && line.contains(key) && line[key] == value;
        });
    };
    EXPECT_TRUE(has("scene", "name", "Gameplay"));
    EXPECT_TRUE(has("screenshot", "path", shot));

    const PngPixels pixels = PngPixels::Read(shot);
    ASSERT_EQ(pixels.width, 1280);
    const std::array<int, 3> ground{92, 133, 77};
    EXPECT_NE(pixels.At(640, 360), ground) << "the bus at the centre of the view";
    // The pause button, 80 x 80 at 580, 300 from the canvas centre: its picture's own middle.
    const PngPixels pause =
        PngPixels::Read(std::string(BUSGAME_ASSETS_DIR) + "/sprites/HudPause.png");
    ASSERT_GT(pause.width, 0);
    EXPECT_EQ(pixels.At(1220, 60), pause.At(pause.width / 2, pause.height / 2));
    // Level 1 parks its bus at the kerb: the road beside it. (Level 1 has no clock.)
    const std::array<int, 3> asphalt{0x3B, 0x3B, 0x3E};
    EXPECT_EQ(pixels.At(600, 360), asphalt) << "the road beside the bus";
}

}  // namespace
