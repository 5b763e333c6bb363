#pragma once
// An AdMob interstitial: one object per unit, loaded again on the same object after each show.
#include "platform/ads/FullScreenAd.h"

namespace admob {

class InterstitialAd : public FullScreenAd {
  public:
    InterstitialAd(engine::Engine& engine, std::string unitId)
        : FullScreenAd(engine, std::move(unitId), "interstitial") {}

    // Shows a loaded advert: opened at once, closed when the viewer leaves. Not loaded, or
    // another advert on screen: traced as failed, nothing happens.
    void Show();
};

}  // namespace admob
