#pragma once
// An AdMob banner view (also used for the native rectangle): made from a unit, a size and a
// position; once loaded it becomes visible by itself unless it was hidden. A destroyed view
// ignores every later call. Each loaded advert counts one impression, the first time it is seen:
// its revenue, when the inventory gives an "ecpm", is traced on that "shown" line and raised. A
// view belongs to the ad networks of the engine it was made in; used after they are gone, it
// throws engine::NullReference.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/MobileAds.h"
#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"

namespace ads {
class AdNetworks;
}

namespace admob {

class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    // Create with std::make_shared: a load in flight keeps the view alive.
    BannerView(engine::Engine& engine, std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Handlers get the unit id.
    engine::Multicast<const std::string&> OnAdLoaded;
    // Handlers get the error message.
    engine::Multicast<const std::string&> OnAdFailedToLoad;
    // The revenue of the loaded advert in US dollars, raised when it is first seen.
    engine::Multicast<double> OnPaidEvent;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& unitId() const { return unitId_; }
    bool visible() const { return visible_; }
    bool loaded() const { return loaded_; }
    bool destroyed() const { return destroyed_; }

  private:
    void Trace(const char* event,
               nlohmann::ordered_json extra = nlohmann::ordered_json::object()) const;
    void SetVisible(bool visible);

    engine::Handle<ads::AdNetworks> networks_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    std::uint64_t loadGeneration_ = 0;
    bool loaded_ = false;
    bool hidden_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    std::optional<double> unpaidValue_;  // of the loaded advert, until it is first seen
};

}  // namespace admob
