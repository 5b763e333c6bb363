#pragma once
// Where the AdMob client places a banner view on the screen.
namespace admob {

enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

// The position's name, as the trace shows it.
constexpr const char* AdPositionName(AdPosition position) {
    constexpr const char* names[] = {"Top",        "Bottom",      "TopLeft", "TopRight",
                                     "BottomLeft", "BottomRight", "Center"};
    const int index = static_cast<int>(position);
    return index >= 0 && index < 7 ? names[index] : "Unknown";
}

}  // namespace admob
