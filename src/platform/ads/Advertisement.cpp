/*
 * Forwards each static call to the UnityAdsService owned by the current engine's AdNetworks
 * module. The functions here keep no state, so listeners, loads and the banner are handled by that
 * service. A current engine with the module installed has to exist before the first call.
 */
#include "platform/ads/Advertisement.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/UnityAdsService.h"

namespace unityads {

namespace {
// Looked up on each call instead of cached, so a later engine is served by its own service.
UnityAdsService& Service() {
    return engine::Engine::Current().Module<ads::AdNetworks>().unity();
}
}  // namespace

void Advertisement::Initialize(const std::string& gameId, bool testMode) {
    Service().Initialize(gameId, testMode);
}

void Advertisement::AddListener(engine::Behaviour& owner, IUnityAdsListener& listener) {
    Service().AddListener(owner, listener);
}

void Advertisement::Load(const std::string& placementId) {
    Service().Load(placementId);
}

bool Advertisement::IsReady(const std::string& placementId) {
    return Service().IsReady(placementId);
}

void Advertisement::Show() {
    Service().ShowDefault();
}

void Advertisement::Show(const std::string& placementId) {
    Service().Show(placementId);
}

void Advertisement::Banner::SetPosition(BannerPosition position) {
    Service().SetBannerPosition(position);
}

void Advertisement::Banner::Show(const std::string& placementId) {
    Service().ShowBanner(placementId);
}

void Advertisement::Banner::Hide(bool destroy) {
    Service().HideBanner(destroy);
}

}  // namespace unityads
