#pragma once
// Opens the game's own page in the app store: "market://details?id=" + the package identifier.
#include <string>

class LumoNativeRateUs {
  public:
    static std::string StoreLink();
    static void openNativeRateUs();
};
