#pragma once
// Opens the game's own page in the app store: "market://details?id=" + the package identifier.
// Both for the game of the engine handed in.
#include <string>

namespace engine {
class Engine;
}

class LumoNativeRateUs {
  public:
    static std::string StoreLink(engine::Engine& engine);
    static void openNativeRateUs(engine::Engine& engine);
};
