/*
 * Starting the AdMob client only writes a trace entry with the app id.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetworks.h"

namespace admob {

void MobileAds::Initialize(const std::string& appId) {
    ads::AdNetworks::Trace("admob", "app", appId, "initialize");
}

}  // namespace admob
