#pragma once
// An AdMob rewarded advert: a new object for every request. Its reward may be reported before or
// after it closes, and (as the inventory decides) more than once.
#include "platform/ads/FullScreenAd.h"

namespace admob {

struct Reward {
    std::string Type;
    double Amount = 0;
};

class RewardedAd : public FullScreenAd {
  public:
    RewardedAd(engine::Engine& engine, std::string unitId)
        : FullScreenAd(engine, std::move(unitId), "rewarded") {}

    // Handlers get the error message.
    engine::Multicast<const std::string&> OnAdFailedToShow;
    engine::Multicast<const Reward&> OnUserEarnedReward;

    // Shows a loaded advert: opened at once, then the viewer's reward and close. Not loaded,
    // another advert on screen or a failing advert: OnAdFailedToShow.
    void Show();

  private:
    void Earn();
};

}  // namespace admob
