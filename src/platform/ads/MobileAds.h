#pragma once
// Desktop stand-in of the AdMob client: its initialisation and the default ad request. What each
// advert does is decided by the run's inventory (AdNetworks.h); nothing leaves the machine.
#include <string>

namespace engine {
class Engine;
}

namespace admob {

// A request with the client's default targeting.
struct AdRequest {};

class MobileAds {
  public:
    // Traces {"network": "admob", "format": "app", "unit": appId, "event": "initialize"} in the
    // engine's ad networks.
    static void Initialize(engine::Engine& engine, const std::string& appId);
};

}  // namespace admob
