/*
 * Plays a small scene in a real window by pushing SDL events, and checks what reaches the game:
 * clicks on a button, keys, the debug report, an alert and an advert. The fixture builds a new
 * world for each test and counts the button's clicks, which shows whether something lying over the
 * game took them. An event is taken by the next frame, and a key's effect needs one more, so the
 * frame counts between a push and its check matter.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/RewardedAd.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/runner/DebugPanel.h"
#include "platform/ui/Button.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"
#include "platform/window/WindowFrontEnd.h"
#include "sdk/ads/LumoSdkDebugger.h"
#include "support/DisplayServer.h"
#include "support/PngPixels.h"
#include "support/TempDir.h"
#include "support/World.h"

using testing_support::World;

namespace {

// A 200 x 100 button at the centre of a 1280 x 720 canvas, and the kit's controller with its
// driver on foot at the origin: a van's door 2 away, within reach, and a bus's door nearer.
const std::string kScene = R"({"objects": [
 {"name": "GameController", "components": [{"type": "GameController",
                                            "fields": {"driver": {"ref": "driver"}}}]},
 {"id": "driver", "name": "Driver", "components": [{"type": "Driver",
                                                    "fields": {"punchCollider": {"ref": "punch"}}}],
  "children": [{"id": "punch", "name": "Punch", "tag": "punch", "components": [
    {"type": "SphereCollider", "enabled": false, "fields": {"isTrigger": true}}]}]},
 {"name": "Van", "tag": "Vehicle", "position": [-4, 0, 0], "components": [
   {"type": "Vehicle", "fields": {"seat": {"ref": "vanSeat"}, "exitPoint": {"ref": "vanDoor"}}}],
  "children": [{"id": "vanSeat", "name": "Seat"},
               {"id": "vanDoor", "name": "Door", "position": [2, 0, 0]}]},
 {"name": "Bus", "tag": "Vehicle", "position": [4, 0, 0], "components": [
   {"type": "Vehicle", "fields": {"seat": {"ref": "busSeat"}, "exitPoint": {"ref": "busDoor"}}}],
  "children": [{"id": "busSeat", "name": "Seat"},
               {"id": "busDoor", "name": "Door", "position": [-3.5, 0, 0]}]},
 {"name": "Canvas", "children": [
  {"name": "Play", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
    {"type": "Image"}, {"type": "Button"}]}]}]})";

class WindowFrontEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        world_ = std::make_unique<World>(
            std::vector<std::pair<std::string, std::string>>{{"Main", kScene}});
        front_ = &world_->engine().AddModule(std::make_unique<engine::WindowFrontEnd>(
            engine::SdlWindow::Options{}, world_->engine().assets()));
        world_->Load("Main");
        world_->Object("Canvas/Play").GetComponent<engine::Button>()->onClick().AddListener([this] {
            ++clicks_;
        });
        world_->Frames(1);
    }
    // The position is in window pixels, not canvas units; the two agree only while the window is
    // 1280 x 720.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // A key pressed for the frame after the one that takes the event, then let go.
    void Press(SDL_Keycode key) {
        Key(SDL_KEYDOWN, key);
        world_->Frames(2);
        Key(SDL_KEYUP, key);
        world_->Frames(1);
    }
    // A press and a release; the frame after takes them.
    void Click(int x, int y) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        world_->Frames(1);
    }

    std::unique_ptr<World> world_;
    // Owned by the engine inside world_, so it is valid only as long as that world.
    engine::WindowFrontEnd* front_ = nullptr;
    int clicks_ = 0;
};

TEST_F(WindowFrontEndTest, AClickIsAPressAndAReleaseOnTheButtonWhereverTheWindowPutsIt) {
    Click(640, 360);
    EXPECT_EQ(clicks_, 1);
    // The button spans 540..740 by 310..410, so the press lands on it and the release at (100,
    // 100) does not.
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    Mouse(SDL_MOUSEBUTTONUP, 100, 100);
    world_->Frames(1);
    EXPECT_EQ(clicks_, 1) << "released away from the button";

    // Half the size: the button keeps its place in the layout, at half the pixels.
    SDL_SetWindowSize(front_->window().window(), 640, 360);
    world_->Frames(2);
    ASSERT_EQ(front_->window().width(), 640);
    // At half size the button spans 270..370 by 155..205, so (365, 200) is just inside its corner.
    // Taken as unscaled canvas units the same point would miss, so the count rises only if the
    // position is scaled.
    Click(320 + 45, 180 + 20);
    EXPECT_EQ(clicks_, 2);
    Click(640 - 100, 180);
    EXPECT_EQ(clicks_, 2) << "beside the smaller button";
}

// F1 lays the SDK debugger's report (as the game sets it up) over the game, a shade with its
// lines in white, and F1 again takes it away.
TEST_F(WindowFrontEndTest, F1ShowsTheSdkDebuggerOverTheGameUntilPressedAgain) {
    engine::SetDebugPanel(LumoSdkDebugger::Lines);
    testing_support::TempDir dir;
    // The frame after the request writes the picture, which is then read back from disk.
    const auto shot = [&](const std::string& name) {
        front_->RequestScreenshot((dir / name).string());
        world_->Frames(1);
        return testing_support::PngPixels::Read((dir / name).string());
    };
    // White text in the band of the report's first lines, and the mean brightness of the window.
    struct Seen {
        int white = 0;
        double brightness = 0;
    };
    const auto seen = [](const testing_support::PngPixels& pixels) {
        Seen s;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const auto p = pixels.At(x, y);
                s.brightness += (p[0] + p[1] + p[2]) / 3.0;
                // Adds one for each near-white pixel in the top 90 rows; the threshold of 200 lets
                // in slightly blended glyph edges as well as pure white.
                s.white += y < 90 && p[0] > 200 && p[1] > 200 && p[2] > 200;
            }
        }
        // An unreadable picture has no pixels, and 0 / 0 gives NaN here, which fails the
        // brightness comparisons below.
        s.brightness /= pixels.width * pixels.height;
        return s;
    };
    // The leftmost white pixel of each of the report's first lines (15 pixels a line from 6 down),
    // where it has one.
    const auto lineStarts = [](const testing_support::PngPixels& pixels) {
        std::vector<int> starts;
        // The tops are 6, 21, 36, 51 and 66; a sixth line would end at 96, past the band.
        for (int top = 6; top + 15 <= 90; top += 15) {
            int start = pixels.width;
            for (int y = top; y < top + 15; ++y) {
                // The bound shrinks with each find: after a white pixel at x = 12, the line's
                // remaining rows are searched only from 0 to 11.
                for (int x = 0; x < start; ++x) {
                    const auto p = pixels.At(x, y);
                    if (p[0] > 200 && p[1] > 200 && p[2] > 200)
                        start = x;
                }
            }
            // A line without white keeps the picture's width as its start and is left out, so the
            // result can be shorter than the number of lines scanned.
            if (start < pixels.width)
                starts.push_back(start);
        }
        return starts;
    };
    const Seen before = seen(shot("before.png"));
    Press(SDLK_F1);
    // Press has already let the key go, so the report must stay up without F1 being held.
    const testing_support::PngPixels onShot = shot("on.png");
    const Seen on = seen(onShot);
    Press(SDLK_F1);
    const Seen off = seen(shot("off.png"));
    // The setter takes no engine, so the report is removed here rather than left to the end of
    // this test's world.
    engine::SetDebugPanel({});

    EXPECT_GT(on.white, 200) << "the report's first lines";
    const std::vector<int> starts = lineStarts(onShot);
    EXPECT_GE(starts.size(), 3u);
    for (int start : starts)
        EXPECT_LE(start, 24) << "each line at the left margin (or indented two spaces)";
    // From a mean of 100 the shaded window must fall below 41; the added 1 leaves a little room
    // for the text when the game itself is almost black.
    EXPECT_LT(on.brightness, before.brightness * 0.4 + 1) << "the shade over the game";
    // Compared with the first picture rather than with zero, as the game may draw white of its
    // own.
    EXPECT_EQ(off.white, before.white);
    EXPECT_DOUBLE_EQ(off.brightness, before.brightness);
}

TEST_F(WindowFrontEndTest, KeysReachTheInputAndDriveThroughTheKitsControls) {
    // One letter and one arrow key are held together, so both ways of steering the controls are
    // tried at once: W for the throttle, the left arrow for the steering.
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_w);
    Key(SDL_KEYDOWN, SDLK_LEFT);
    world_->Frames(1);  // takes the events
    world_->Frames(1);  // sees the keys down and sets the controls after it
    engine::Input& input = world_->engine().input();
    EXPECT_TRUE(input.GetKey(engine::KeyCode::Escape));
    // Held by reference, so the checks after the release read the controls as they are then.
    const engine::VehicleControls& controls =
        engine::GameController::Instance(world_->engine())->controls();
    EXPECT_EQ(controls.throttle, 1);
    EXPECT_EQ(controls.steering, -1);

    Key(SDL_KEYUP, SDLK_w);
    Key(SDL_KEYUP, SDLK_LEFT);
    world_->Frames(2);
    EXPECT_EQ(controls.throttle, 0) << "let go: the pedal comes back";
    EXPECT_EQ(controls.steering, 0);
}

TEST_F(WindowFrontEndTest, EGetsInAtTheNearestDoorAndOutAgainAndFPunchesOnlyOnFoot) {
    engine::GameController& controller = *engine::GameController::Instance(world_->engine());
    engine::GameObject& driver = world_->Object("Driver");
    engine::Collider& punch = *world_->Object("Driver/Punch").GetComponent<engine::Collider>();
    Press(SDLK_f);
    EXPECT_TRUE(punch.enabled()) << "a punch on foot";
    // Switched off by hand, so that finding it off after the second F shows that this press did
    // nothing.
    punch.SetEnabled(false);

    // The bus's door is at 4 - 3.5 = 0.5 and the van's at -4 + 2 = -2, with the driver at 0. The
    // van comes first in the scene, so taking the first door within reach would fail.
    Press(SDLK_e);
    EXPECT_EQ(controller.drivenVehicle(), world_->Object("Bus").GetComponent<engine::Vehicle>())
        << "in at the nearest door";
    // The seated driver hangs below the seat in the object tree; getting out makes it a root
    // object again.
    EXPECT_EQ(driver.parent(), &world_->Object("Bus/Seat"));
    Press(SDLK_f);
    EXPECT_FALSE(punch.enabled()) << "no punch from the seat";

    Press(SDLK_e);
    EXPECT_EQ(controller.drivenVehicle(), nullptr);
    EXPECT_EQ(driver.parent(), nullptr) << "out on foot";
}

TEST_F(WindowFrontEndTest, AnAlertTakesClicksUntilItsOkButtonClosesIt) {
    engine::AndroidBridge& bridge = world_->engine().Module<engine::AndroidBridge>();
    engine::AndroidJavaObject(world_->engine(), "alert.Plugin")
        .Call("showAlertBox", "Rewarded video not available, Try again later.");
    world_->Frames(1);
    Click(640, 360);
    EXPECT_EQ(clicks_, 0) << "the dialog lies over the button";
    // At y = 430 this is below the button's edge at 410, so even a click that fell through the
    // dialog would not add to the count.
    Click(640, 360 + 120 - 50);  // its OK button, at the bottom of the dialog
    EXPECT_TRUE(bridge.alerts().empty());
    // The count of exactly 1 also shows that the click taken by the dialog was not kept and
    // delivered later.
    Click(640, 360);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(WindowFrontEndTest, ClosingARewardedAdvertEarlyPaysNothingAndGivesTheScreenBack) {
    auto ad = std::make_shared<admob::RewardedAd>(world_->engine(), "unit/rewarded");
    int earned = 0, closed = 0;
    ad->OnUserEarnedReward.Add([&](const admob::Reward&) { ++earned; });
    ad->OnAdClosed.Add([&] { ++closed; });
    ad->LoadAd({});
    // Loading takes game time, which passes only while frames run.
    world_->Run(1);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    world_->Frames(2);
    ASSERT_NE(world_->engine().Module<ads::AdNetworks>().fullScreen(), nullptr);
    Click(640, 360);
    EXPECT_EQ(clicks_, 0) << "the advert covers the game";
    Click(1280 - 55, 55);  // its close button
    // Ten more seconds give a late reward or a second close event time to arrive, so the counts
    // below are not merely read too early.
    world_->Run(10);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(world_->engine().Module<ads::AdNetworks>().fullScreen(), nullptr);
    // The same point that the advert covered reaches the button again.
    Click(640, 360);
    EXPECT_EQ(clicks_, 1);
}

}  // namespace
