#pragma once
// The state behind the Unity Ads client of one run: initialisation, listeners, the placements'
// readiness and the banner. Owned by the run's AdNetworks; the client's static calls for that
// engine land here.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/Advertisement.h"
#include "platform/base/Handle.h"

namespace ads {
class AdNetworks;
}

namespace unityads {

class UnityAdsService {
  public:
    explicit UnityAdsService(ads::AdNetworks& networks) : networks_(networks) {}

    void Initialize(const std::string& gameId, bool testMode);
    void AddListener(engine::Behaviour& owner, IUnityAdsListener& listener);
    void Load(const std::string& placementId);
    bool IsReady(const std::string& placementId) const;
    void Show(const std::string& placementId);
    void ShowDefault();
    void SetBannerPosition(BannerPosition position) { bannerPosition_ = position; }
    void ShowBanner(const std::string& placementId);
    void HideBanner(bool destroy);

  private:
    struct Listener {
        engine::Handle<engine::Behaviour> owner;
        IUnityAdsListener* listener;
    };
    struct Placement {
        bool ready = false;
        std::uint64_t loadGeneration = 0;
        std::optional<double> unpaidValue;  // of a loaded banner, until it is first seen
    };

    // Calls every live listener, later, on the main thread.
    void Tell(double delay, std::function<void(IUnityAdsListener&)> message);
    void FailLoad(const std::string& placementId, const std::string& message);
    void Finish(const std::string& placementId, ShowResult result);
    void SetBannerVisible(bool visible);
    void Trace(const std::string& placementId, const char* event,
               const nlohmann::ordered_json& extra = nlohmann::ordered_json::object());

    ads::AdNetworks& networks_;
    bool initialized_ = false;
    std::vector<Listener> listeners_;
    std::map<std::string, Placement> placements_;
    BannerPosition bannerPosition_ = BannerPosition::BOTTOM_CENTER;
    std::string bannerPlacement_;
    bool bannerVisible_ = false;
    std::uint64_t showGeneration_ = 0;  // a video closed early drops what it still had to say
};

}  // namespace unityads
