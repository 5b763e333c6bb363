#pragma once
// The AdMob client's predefined banner sizes, in density-independent pixels. A smart banner spans
// the screen's width at a height the client picks for the device.
namespace admob {

struct AdSize {
    static constexpr int kFullWidth = -1;
    static constexpr int kAutoHeight = -2;

    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;

    static const AdSize Banner;
    static const AdSize MediumRectangle;
    static const AdSize IABBanner;
    static const AdSize Leaderboard;
    static const AdSize SmartBanner;
};

inline constexpr AdSize AdSize::Banner{320, 50};
inline constexpr AdSize AdSize::MediumRectangle{300, 250};
inline constexpr AdSize AdSize::IABBanner{468, 60};
inline constexpr AdSize AdSize::Leaderboard{728, 90};
inline constexpr AdSize AdSize::SmartBanner{kFullWidth, kAutoHeight};

}  // namespace admob
