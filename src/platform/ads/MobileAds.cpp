/*
 * Records the AdMob start-up as one trace entry with the app id as its unit.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetworks.h"

namespace admob {

void MobileAds::Initialize(engine::Engine& engine, const std::string& appId) {
    engine.Module<ads::AdNetworks>().Trace("admob", "app", appId, "initialize");
}

}  // namespace admob
