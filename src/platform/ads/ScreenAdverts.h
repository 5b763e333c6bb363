#pragma once
// What the desktop ad networks have on the screen, for a front-end to draw: the full-screen
// advert that is up and the banners that are visible.
#include <functional>
#include <string>

namespace ads {

struct ShownFullScreen {
    std::string network, format, unit;
    double shownAt = 0;  // real seconds since start-up
    double endsAt = 0;   // when the viewer would leave it by themselves
    // The viewer closes it now: what it still had to report is dropped, it pays nothing.
    std::function<void()> closeEarly;
};

struct ShownBanner {
    std::string network, unit;
    // Where it sits: 0 left or top, 0.5 centre, 1 right or bottom.
    float anchorX = 0.5f, anchorY = 1;
    // Density-independent pixels; a width of -1 spans the screen.
    int width = 320, height = 50;
};

// Where a banner sits on a screen of that many pixels: density-independent pixels are
// 1/kDpHigh of the screen's height.
struct BannerStrip {
    static constexpr float kDpHigh = 360;
    float x = 0, y = 0, width = 0, height = 0;  // pixels from the top left

    BannerStrip(const ShownBanner& banner, float screenWidth, float screenHeight);
    bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

}  // namespace ads
