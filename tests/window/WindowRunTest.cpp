#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/res/Assets.h"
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

// The title of the game's window on the display, as the display server lists it
// ("title": ("busgame" "busgame")), or nothing while it has none.
std::optional<std::string> TitleOnTheDisplay() {
    FILE* listing = popen("xwininfo -root -tree 2>/dev/null", "r");
    if (!listing)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, listing)) > 0;)
        text.append(buffer, n);
    pclose(listing);
    const std::size_t window = text.find(": (\"busgame\" ");
    if (window == std::string::npos)
        return std::nullopt;
    const std::size_t line = text.rfind('\n', window) + 1;
    const std::size_t open = text.find('"', line);
    return open < window ? text.substr(open + 1, window - open - 2) : "";
}

TEST(WindowRunTest, TheWindowIsTitledWithTheGamesName) {
    REQUIRE_DISPLAY();
    const auto app =
        nlohmann::json::parse(*engine::ReadFile(std::string(BUSGAME_ASSETS_DIR) + "/app.json"));
    TempDir data;
    testing_support::RunResult run;
    std::atomic<bool> over = false;
    std::thread game([&] {
        run = testing_support::RunBusgame(
            {"--seconds", "6", "--data-dir", data.path(), "--sdk-base-url", "http://127.0.0.1:9/"});
        over = true;
    });
    // The window can be listed before its name is set, and under load that moment lasts: look
    // until the name shows or the game is over.
    const std::string productName = app.at("productName").get<std::string>();
    std::optional<std::string> title;
    while (!over && title != productName) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (auto seen = TitleOnTheDisplay())
            title = seen;
    }
    game.join();
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(title) << "no window of the game was seen (is xwininfo installed?)";
    EXPECT_EQ(*title, productName);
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

using Pixel = std::array<int, 3>;

// Pixels of `pixels` in the rectangle for which `match` holds.
template <class Match>
int Count(const PngPixels& pixels, int x0, int y0, int x1, int y1, Match match) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            n += match(pixels.At(x, y));
    }
    return n;
}

bool Near(const Pixel& p, const Pixel& q, int tolerance) {
    return std::abs(p[0] - q[0]) <= tolerance && std::abs(p[1] - q[1]) <= tolerance &&
           std::abs(p[2] - q[2]) <= tolerance;
}

struct LevelShots {
    std::string chase, map, behind, farOnTheMap;
    std::vector<nlohmann::ordered_json> trace;
};

// The shipped game, from its first scene: the main menu's Play, the level, its objectives closed
// (each shown in the frame after the one before closed) and the bus taken; then, once the
// level's interstitial has gone and the traffic lights have switched once (after 10 s), the
// chase camera's picture, key C and the map's. An objective left open would keep the game paused
// and the banners over the HUD. Given places for the bus (`behind` and `far`, [x, y, z]), key C
// again, the bus moved behind and a third picture, then key C, the bus moved far and the map's.
LevelShots PlayAndShoot(TempDir& data, int level, const std::string& behind = "",
                        const std::string& far = "") {
    const std::string chase = data.path() + "/chase.png", map = data.path() + "/map.png";
    const std::string behindShot = behind.empty() ? "" : data.path() + "/behind.png";
    const std::string farShot = behind.empty() ? "" : data.path() + "/far.png";
    const std::string bus = "Level" + std::to_string(level) + "/Bus0";
    const std::string moveBehind =
        behind.empty() ? ""
                       : R"({"step": "key", "key": "C"}, {"step": "frames", "count": 2},
      {"step": "teleport", "object": ")" +
                             bus + R"(", "position": )" + behind + R"(},
      {"step": "wait_realtime", "seconds": 1},
      {"step": "screenshot", "path": ")" +
                             behindShot + R"("},
      {"step": "key", "key": "C"}, {"step": "frames", "count": 2},
      {"step": "teleport", "object": ")" +
                             bus + R"(", "position": )" + far + R"(},
      {"step": "wait_realtime", "seconds": 1},
      {"step": "screenshot", "path": ")" +
                             farShot + R"("},)";
    const std::string trace = data.path() + "/trace.jsonl";
    const std::string n = std::to_string(level);
    data.Write("script.json", R"([
      {"step": "set_pref", "key": "CUNLOCKEDLEVELS", "value": 13},
      {"step": "wait", "seconds": 1.5},
      {"step": "click", "path": "Canvas/MainMenu/PlayBtn"},
      {"step": "frames", "count": 2},
      {"step": "click", "path": "Canvas/LevelSelection/LeftPage/Level)" +
                                  n + R"("},
      {"step": "frames", "count": 3},
      {"step": "click", "path": "HUD/ObjectivePanel/CloseBtn"},
      {"step": "frames", "count": 1},
      {"step": "click", "path": "HUD/ObjectivePanel/CloseBtn"},
      {"step": "frames", "count": 1},
      {"step": "click", "path": "HUD/ObjectivePanel/CloseBtn"},
      {"step": "frames", "count": 1},
      {"step": "click", "path": "HUD/ObjectivePanel/CloseBtn"},
      {"step": "enter_vehicle", "driver": "Driver", "vehicle": "Level)" +
                                  n + R"(/Bus0"},
      {"step": "wait_realtime", "seconds": 11},
      {"step": "screenshot", "path": ")" +
                                  chase + R"("},
      {"step": "key", "key": "C"},
      {"step": "frames", "count": 2},
      {"step": "screenshot", "path": ")" +
                                  map + R"("},)" + moveBehind + R"(
      {"step": "quit"}])");
    auto run = testing_support::RunBusgame({"--data-dir", data.path(), "--script",
                                            data.path() + "/script.json", "--trace", trace,
                                            "--sdk-base-url", "http://127.0.0.1:9/"});
    EXPECT_EQ(run.status, 0) << run.err;
    return {chase, map, behindShot, farShot, testing_support::ReadTrace(trace)};
}

bool Traced(const std::vector<nlohmann::ordered_json>& lines, const std::string& kind,
            const std::string& key, const std::string& value) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
        return line["kind"] == kind && line.contains(key) && line[key] == value;
    });
}

// The pause button, 80 x 80 at 580, 300 from the canvas centre: its picture's own middle.
void ExpectThePauseButtonWhereItsLayoutPutsIt(const PngPixels& pixels) {
    const PngPixels pause =
        PngPixels::Read(std::string(BUSGAME_ASSETS_DIR) + "/sprites/HudPause.png");
    ASSERT_GT(pause.width, 0);
    EXPECT_EQ(pixels.At(1220, 60), pause.At(pause.width / 2, pause.height / 2));
}

// The road's asphalt on the map, in its material's own colour, near the bus at its centre.
int RoadOnTheMapNearTheBus(const PngPixels& map) {
    return Count(map, 560, 280, 720, 440, [](const Pixel& p) {
        return p == Pixel{0x3B, 0x3B, 0x3E};
    });
}

struct Level {
    int number;
    bool lightInSight;   // a traffic light ahead of the bus where it starts
    const char* behind;  // a place for the bus with the first checkpoint behind it, or empty
    const char* far;     // one with it behind beyond the map's reach
};

// The minimap in the lower left corner (216 pixels square at 16, 488 at 1280 x 720): streets,
// the player's white pointer in its middle, and the destination in the marker's colour.
constexpr Pixel kMarker{0xFF, 0x40, 0xCC};

bool Marker(const Pixel& p) {
    return Near(p, kMarker, 8);
}

void ExpectTheMinimap(const PngPixels& shot) {
    auto asphalt = [](const Pixel& p) { return p == Pixel{0x3B, 0x3B, 0x3E}; };
    EXPECT_GT(Count(shot, 16, 488, 232, 704, asphalt), 1000) << "the streets on the minimap";
    auto white = [](const Pixel& p) { return p[0] > 245 && p[1] > 245 && p[2] > 245; };
    EXPECT_GT(Count(shot, 114, 586, 134, 606, white), 20) << "the player in its middle";
    EXPECT_GT(Count(shot, 16, 488, 232, 704, Marker), 30) << "the destination";
}

class LevelInAWindow : public ::testing::TestWithParam<Level> {};

TEST_P(LevelInAWindow, TheChaseCameraShowsSkyRoadBusAndLitLampAndKeyCTheMapWithTheHudInPlace) {
    REQUIRE_DISPLAY();
    TempDir data;
    const LevelShots shots =
        PlayAndShoot(data, GetParam().number, GetParam().behind, GetParam().far);
    EXPECT_TRUE(Traced(shots.trace, "scene", "name", "Gameplay"));
    EXPECT_TRUE(Traced(shots.trace, "screenshot", "path", shots.chase));
    EXPECT_TRUE(Traced(shots.trace, "screenshot", "path", shots.map));
    EXPECT_FALSE(std::any_of(shots.trace.begin(), shots.trace.end(), [](const auto& line) {
        return line["kind"] == "log" &&
               line["text"].template get<std::string>().find("3D view") != std::string::npos;
    })) << "the 3D view is on";

    const PngPixels chase = PngPixels::Read(shots.chase);
    ASSERT_EQ(chase.width, 1280);
    ASSERT_EQ(chase.height, 720);
    auto sky = [](const Pixel& p) { return p[2] > 200 && p[2] > p[0] + 40 && p[1] > p[0]; };
    // Between the HUD's panels and the buildings.
    EXPECT_GT(Count(chase, 0, 0, 1280, 120, sky), 1280 * 120 / 4) << "sky at the top";
    EXPECT_EQ(Count(chase, 0, 600, 1280, 720, sky), 0) << "no sky at the bottom";
    // The bus's paint (yellow, in sun or shade) fills the lower middle.
    auto paint = [](const Pixel& p) { return p[0] > 110 && p[1] > 80 && p[2] < p[1] / 2; };
    EXPECT_GT(Count(chase, 440, 300, 840, 600, paint), 10000) << "the bus";
    auto asphalt = [](const Pixel& p) {
        return p[0] < 90 && p[1] < 90 && p[2] < 95 && std::abs(p[0] - p[2]) < 12;
    };
    EXPECT_GT(Count(chase, 0, 400, 1280, 720, asphalt), 20000) << "the road";
    // One lamp of each traffic light in sight glows in its lit colour, unshaded.
    auto lit = [](const Pixel& p) {
        return Near(p, {0xFF, 0x2A, 0x1A}, 12) || Near(p, {0xFF, 0xC2, 0x1A}, 12) ||
               Near(p, {0x2A, 0xFF, 0x5A}, 12);
    };
    if (GetParam().lightInSight) {
        EXPECT_GT(Count(chase, 0, 60, 1280, 400, lit), 6) << "a lit lamp";
    }
    ExpectThePauseButtonWhereItsLayoutPutsIt(chase);

    ExpectTheMinimap(chase);
    if (!shots.behind.empty()) {
        // The first checkpoint lies ahead, on screen: no marker at the screen's edge.
        EXPECT_EQ(Count(chase, 240, 0, 1280, 720, Marker), 0);
        const PngPixels behind = PngPixels::Read(shots.behind);
        ASSERT_EQ(behind.width, 1280);
        ExpectTheMinimap(behind);
        // The marker low on the screen, pointing back at the checkpoint, above the HUD's parking
        // gauge and its label at the bottom's middle (from 607 down); and so on the map.
        for (const std::string& path : {shots.behind, shots.farOnTheMap}) {
            SCOPED_TRACE(path);
            const PngPixels shot = PngPixels::Read(path);
            ASSERT_EQ(shot.width, 1280);
            EXPECT_GT(Count(shot, 240, 540, 1280, 720, Marker), 100) << "the edge marker";
            EXPECT_EQ(Count(shot, 240, 0, 1280, 540, Marker), 0);
            // What the gauge hides of a marker under it cannot be seen: nothing of it is as low.
            EXPECT_EQ(Count(shot, 240, 604, 1280, 720, Marker), 0) << "by the parking gauge";
        }
    }

    const PngPixels map = PngPixels::Read(shots.map);
    ASSERT_EQ(map.width, 1280);
    const Pixel ground{92, 133, 77};
    EXPECT_NE(map.At(640, 360), ground) << "the bus at the centre of the map";
    EXPECT_GT(RoadOnTheMapNearTheBus(map), 2000) << "the bus waits at the kerb";
    ExpectThePauseButtonWhereItsLayoutPutsIt(map);
}

INSTANTIATE_TEST_SUITE_P(LevelsOneAndTwo, LevelInAWindow,
                         ::testing::Values(Level{1, true, "[8, 0, 80]", "[8, 0, 160]"},
                                           Level{2, false, "", ""}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.number);
                         });

TEST(WindowRunTest, WhereNoOpenGlContextCanBeMadeTheGameSaysSoOnceAndDrawsTheMap) {
    REQUIRE_DISPLAY();
    TempDir data;
    // SDL cannot load this GL library, so no window with a GL context can be made.
    setenv("SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1", 1);
    const LevelShots shots = PlayAndShoot(data, 1);
    unsetenv("SDL_OPENGL_LIBRARY");
    const auto said = std::count_if(shots.trace.begin(), shots.trace.end(), [](const auto& line) {
        return line["kind"] == "log" && line["level"] == "warning" &&
               line["text"].template get<std::string>().starts_with("the 3D view is off");
    });
    EXPECT_EQ(said, 1);
    for (const std::string& path : {shots.chase, shots.map}) {
        const PngPixels pixels = PngPixels::Read(path);
        ASSERT_EQ(pixels.width, 1280) << path;
        EXPECT_GT(RoadOnTheMapNearTheBus(pixels), 2000) << "the map: " << path;
        ExpectThePauseButtonWhereItsLayoutPutsIt(pixels);
    }
}

}  // namespace
