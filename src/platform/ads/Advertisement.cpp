/*
 * Forwards the static Unity Ads calls to the service owned by the given engine's ad networks. No
 * state is kept here, so two engines never share placements or listeners through these functions.
 */
#include "platform/ads/Advertisement.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/UnityAdsService.h"

namespace unityads {

namespace {
// Looks the service up on each call instead of caching it, so the result always belongs to the
// engine passed in.
UnityAdsService& Service(engine::Engine& engine) {
    return engine.Module<ads::AdNetworks>().unity();
}
}  // namespace

void Advertisement::Initialize(engine::Engine& engine, const std::string& gameId, bool testMode) {
    Service(engine).Initialize(gameId, testMode);
}

// The public template passes the same object twice, as behaviour and as listener; the behaviour
// side supplies the engine.
void Advertisement::AddListener(engine::Behaviour& owner, IUnityAdsListener& listener) {
    Service(owner.engine()).AddListener(owner, listener);
}

void Advertisement::Load(engine::Engine& engine, const std::string& placementId) {
    Service(engine).Load(placementId);
}

bool Advertisement::IsReady(engine::Engine& engine, const std::string& placementId) {
    return Service(engine).IsReady(placementId);
}

void Advertisement::Show(engine::Engine& engine) {
    Service(engine).ShowDefault();
}

void Advertisement::Show(engine::Engine& engine, const std::string& placementId) {
    Service(engine).Show(placementId);
}

void Advertisement::Banner::SetPosition(engine::Engine& engine, BannerPosition position) {
    Service(engine).SetBannerPosition(position);
}

void Advertisement::Banner::Show(engine::Engine& engine, const std::string& placementId) {
    Service(engine).ShowBanner(placementId);
}

void Advertisement::Banner::Hide(engine::Engine& engine, bool destroy) {
    Service(engine).HideBanner(destroy);
}

}  // namespace unityads
