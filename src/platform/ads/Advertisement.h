#pragma once
// Desktop stand-in of the Unity Ads client: initialise with a game id, listeners, load, ask and
// show placements, and one banner. The game id's placements are the network's defaults: "video"
// (an interstitial), "rewardedVideo" (a rewarded video) and "Banner" (a banner); any other
// placement fails to load. What each load and show does is decided by the run's inventory
// (AdNetworks.h). A shown placement must be loaded again; a loaded banner stays ready. Each call
// names the engine whose client it reaches.
#include <string>
#include <type_traits>

#include "platform/ads/UnityAdsListener.h"
#include "platform/engine/Behaviour.h"

namespace unityads {

enum class BannerPosition {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
    CENTER,
};

class Advertisement {
  public:
    static void Initialize(engine::Engine& engine, const std::string& gameId, bool testMode);
    // The listener is a behaviour of the engine: once it is destroyed it hears nothing more.
    template <class L>
    static void AddListener(L& listener) {
        static_assert(
            std::is_base_of_v<engine::Behaviour, L> && std::is_base_of_v<IUnityAdsListener, L>,
            "a Unity Ads listener is a behaviour");
        AddListener(static_cast<engine::Behaviour&>(listener),
                    static_cast<IUnityAdsListener&>(listener));
    }
    static void Load(engine::Engine& engine, const std::string& placementId);
    static bool IsReady(engine::Engine& engine, const std::string& placementId);
    // Shows the default placement (the inventory's "default_placement", "video" unless set).
    static void Show(engine::Engine& engine);
    static void Show(engine::Engine& engine, const std::string& placementId);

    class Banner {
      public:
        static void SetPosition(engine::Engine& engine, BannerPosition position);
        static void Show(engine::Engine& engine, const std::string& placementId);
        // Hides the banner; it stays loaded unless `destroy`.
        static void Hide(engine::Engine& engine, bool destroy = false);
    };

  private:
    static void AddListener(engine::Behaviour& owner, IUnityAdsListener& listener);
};

}  // namespace unityads
