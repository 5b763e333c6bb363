/*
 * Turns a banner's anchor and size into pixels: on a 1280 x 720 screen, 320 x 50 anchored at (0.5,
 * 1) becomes 640 x 100 at (320, 620).
 */
#include "platform/ads/ScreenAdverts.h"

#include <algorithm>

namespace ads {

BannerStrip::BannerStrip(const ShownBanner& banner, float screenWidth, float screenHeight) {
    const float dp = screenHeight / kDpHigh;
    width = banner.width < 0 ? screenWidth : std::min(screenWidth, banner.width * dp);
    height = banner.height * dp;
    x = banner.anchorX * (screenWidth - width);
    y = banner.anchorY * (screenHeight - height);
}

}  // namespace ads
