/*
 * Draws simulated adverts and system alerts over the game and handles presses on them. Each Draw
 * works out afresh which buttons exist and whether something covers the screen; Press relies on
 * what the last Draw left, so it answers to what the player actually sees. Banners leave the game
 * playable, while a full-screen advert or an alert blocks it.
 */
#include "platform/window/Overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdNetworks.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {

constexpr Color kBannerFill{0.12f, 0.14f, 0.2f, 0.95f};
constexpr Color kAdvertFill{0.06f, 0.07f, 0.1f, 1};
constexpr Color kAccent{1.0f, 0.8f, 0.2f, 1};
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kDialog{0.95f, 0.95f, 0.95f, 1};
constexpr Color kDialogText{0.1f, 0.1f, 0.1f, 1};
constexpr Color kWhite = Color::white();
// A phone held sideways is about 360 density-independent pixels high.

}  // namespace

void Overlays::Draw(Engine& engine, Painter& painter, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Sizes below are in reference units, so the layout scales with the height of the window.
    const float unit = h / UiLayout::kReferenceHeight;
    // Cleared first, so that a button from an earlier frame cannot be pressed once its advert or
    // alert has gone.
    close_ = ok_ = {};
    blocking_ = false;
    if (const auto* networks = engine.TryModule<ads::AdNetworks>()) {
        for (const ads::ShownBanner& banner : networks->ShownBanners()) {
            const ads::BannerStrip at(banner, w, h);
            const float bw = at.width, bh = at.height;
            const ScreenRect strip{at.x, at.y, bw, bh};
            painter.FillRect(strip, kBannerFill);
            painter.OutlineRect(strip, kAccent, 1);
            // The text is limited by both height and width: a strip 640 x 100 allows 30 by height
            // but 20 by width, and takes 20.
            painter.DrawText("Test advert\n" + banner.network + " " + banner.unit, strip,
                             static_cast<int>(std::lround(std::min(bh * 0.3f, bw / 32))), kWhite);
        }
        if (const ads::ShownFullScreen* advert = networks->fullScreen()) {
            blocking_ = true;
            painter.FillRect({0, 0, w, h}, kAdvertFill);
            painter.DrawText("Test advert", {0, h * 0.25f, w, h * 0.15f},
                             static_cast<int>(std::lround(72 * unit)), kAccent);
            painter.DrawText(advert->network + " " + advert->format + "\n" + advert->unit,
                             {0, h * 0.42f, w, h * 0.2f}, static_cast<int>(std::lround(30 * unit)),
                             kWhite);
            if (advert->format == "rewarded") {
                // Rounded up, so 2.3 seconds left reads as 3 and the count never shows 0 before
                // the reward is earned.
                const double left = advert->endsAt - engine.time().realtimeSinceStartup();
                const std::string countdown =
                    left > 0
                        ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                        : "Reward earned";
                painter.DrawText(countdown, {0, h * 0.65f, w, h * 0.1f},
                                 static_cast<int>(std::lround(36 * unit)), kAccent);
            }
            // Leaves 20 units to the top and right edges. The same rectangle is kept for Press.
            close_ = {w - 90 * unit, 20 * unit, 70 * unit, 70 * unit};
            painter.FillRect(close_, {0.3f, 0.3f, 0.35f, 1});
            painter.DrawText("X", close_, static_cast<int>(std::lround(40 * unit)), kWhite);
        }
    }
    const auto* bridge = engine.TryModule<AndroidBridge>();
    // An alert waits while a full-screen advert is up, so at most one of the two buttons exists at
    // a time.
    if (!blocking_ && bridge && !bridge->alerts().empty()) {
        blocking_ = true;
        painter.FillRect({0, 0, w, h}, kDim);
        const ScreenRect box{w / 2 - 320 * unit, h / 2 - 120 * unit, 640 * unit, 240 * unit};
        painter.FillRect(box, kDialog);
        // Only the first alert is shown; any others wait their turn behind it.
        painter.DrawText(bridge->alerts().front(), {box.x, box.y, box.width, box.height * 0.65f},
                         static_cast<int>(std::lround(28 * unit)), kDialogText);
        ok_ = {w / 2 - 80 * unit, box.y + box.height - 80 * unit, 160 * unit, 60 * unit};
        painter.FillRect(ok_, {0.2f, 0.45f, 0.85f, 1});
        painter.DrawText("OK", ok_, static_cast<int>(std::lround(28 * unit)), kWhite);
    }
}

// Tests the point, in the same pixels as Draw, against the two buttons and tells the caller
// whether to keep the press from the game.
bool Overlays::Press(Engine& engine, float x, float y) {
    if (close_.Contains(x, y)) {
        if (const auto* networks = engine.TryModule<ads::AdNetworks>()) {
            if (const ads::ShownFullScreen* advert = networks->fullScreen()) {
                // Copied: closing ends the record it lives in.
                const auto closeEarly = advert->closeEarly;
                // The callback may be empty, in which case the press does nothing to the advert.
                if (closeEarly)
                    closeEarly();
            }
        }
    } else if (ok_.Contains(x, y)) {
        if (auto* bridge = engine.TryModule<AndroidBridge>())
            bridge->DismissAlert();
    }
    // Still the value from the last Draw, so the press that closes an advert or alert is also kept
    // from what lies beneath. A press beside the buttons is held back in the same way.
    return blocking_;
}

}  // namespace engine
