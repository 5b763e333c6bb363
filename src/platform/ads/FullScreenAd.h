#pragma once
// What the AdMob interstitial and rewarded adverts share: a unit that is loaded with a request,
// reports whether it is loaded, and is used up by being shown. Create them with std::make_shared:
// a load in flight or an advert on screen keeps its object alive, so its events still reach their
// handlers after the owner has dropped it. An advert belongs to the ad networks of the engine it
// was made in; used after they are gone, it throws engine::NullReference.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdInventory.h"
#include "platform/ads/MobileAds.h"
#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"

namespace ads {
class AdNetworks;
}

namespace admob {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    virtual ~FullScreenAd() = default;

    // Handlers get the unit id.
    engine::Multicast<const std::string&> OnAdLoaded;
    // Handlers get the error message.
    engine::Multicast<const std::string&> OnAdFailedToLoad;
    engine::Multicast<> OnAdOpening;
    engine::Multicast<> OnAdClosed;
    // The revenue of a shown advert in US dollars, raised when it opens; only by units whose
    // inventory gives an "ecpm".
    engine::Multicast<double> OnPaidEvent;

    const std::string& unitId() const { return unitId_; }
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }

  protected:
    FullScreenAd(engine::Engine& engine, std::string unitId, const char* format);

    // Starts a show: traces it and uses the advert up. Returns how the viewing goes, or nothing
    // (traced as failed with `why`) when it is not loaded or another advert has the screen.
    std::optional<ads::Viewing> BeginShow(std::string& why);
    // Runs `event` on the advert `delay` real seconds from now, keeping it alive until then.
    template <class Ad, class Event>
    void After(double delay, Event event) {
        Schedule(delay, [self = std::static_pointer_cast<Ad>(shared_from_this()),
                         event = std::move(event)] { event(*self); });
    }
    // Traces "opened" (with the advert's revenue when it has one) and raises OnAdOpening and
    // OnPaidEvent.
    void Opened();
    // Traces the event.
    void Trace(const char* event,
               const nlohmann::ordered_json& extra = nlohmann::ordered_json::object()) const;
    // Traces "closed", raises OnAdClosed and gives the screen back.
    void Close();

  private:
    void Schedule(double delay, std::function<void()> event);

    engine::Handle<ads::AdNetworks> networks_;
    std::string unitId_;
    const char* format_;
    std::uint64_t loadGeneration_ = 0;
    std::uint64_t showGeneration_ = 0;
    bool loaded_ = false;
    std::optional<double> paidValue_;  // of the advert being shown
};

}  // namespace admob
