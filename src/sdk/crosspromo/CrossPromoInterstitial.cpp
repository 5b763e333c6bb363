/*
 * Runs a full-screen advert that has one prepared app at a time. The downloader's event stores the
 * list, sets the limit of closes and calls Prepare, which fills the picture, link and package.
 * showInterstitial then opens the panel on that app, and hideInterstitial closes it and calls
 * Advance, which counts the close and prepares the next app. Listeners follow this through the
 * events kept in the engine's state, which exist apart from any instance.
 */
#include "sdk/crosspromo/CrossPromoInterstitial.h"

#include <algorithm>
#include <climits>

#include "platform/engine/InstanceSlot.h"
#include "platform/ui/ClickActions.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/crosspromo/CrossPromoShared.h"

void CrossPromoInterstitial::Describe(engine::Fields<CrossPromoInterstitial>& fields) {
    fields.Add("_interstitialPanel", &CrossPromoInterstitial::_interstitialPanel)
        .Add("_installButton", &CrossPromoInterstitial::_installButton)
        .Add("_adImage", &CrossPromoInterstitial::_adImage);
    engine::ClickActions::Add("hideInterstitial", &CrossPromoInterstitial::hideInterstitial);
}

CrossPromoInterstitial* CrossPromoInterstitial::Instance(engine::Engine& engine) {
    return engine::InstanceSlot<CrossPromoInterstitial>::Of(engine).Get();
}

CrossPromoInterstitial::AdEvents& CrossPromoInterstitial::Events(engine::Engine& engine) {
    // The events belong to the engine and not to the component, so listeners can subscribe before
    // an interstitial exists.
    return engine.State<AdEvents>();
}

void CrossPromoInterstitial::Awake() {
    crosspromo::RegisterSingleInstance(*this);
}

void CrossPromoInterstitial::Start() {
    // A copy destroyed in its creation step still starts within that frame.
    if (Instance(engine()) != this)
        return;
    _crossPromoAppsData.clear();
    if (engine::Button* install = _installButton.Get())
        install->onClick().AddListener(*this, &CrossPromoInterstitial::OnClick);
    interstitialsListener_ =
        CrossPromotionServerController::Events(engine())._onInterstitialLoaded.Add(
            *this, &CrossPromoInterstitial::CrossPromotionServerController__onInterstitialLoaded);
}

void CrossPromoInterstitial::OnDestroy() {
    CrossPromotionServerController::Events(engine())._onInterstitialLoaded.Remove(
        interstitialsListener_);
}

void CrossPromoInterstitial::CrossPromotionServerController__onInterstitialLoaded(
    const std::vector<AppDetails>& apps) {
    LumoLogsManager::DebugLog(*this, "CrossPromotionServerController__onInterstitialLoaded()");
    // The other two events are raised without asking for listeners first.
    if (AdEvent& loaded = Events(engine())._onAdLoaded; loaded.HasListeners())
        loaded.Raise("Interstitial");
    _isLoaded = true;
    _crossPromoAppsData = apps;
    // Two closes per app: three apps give 6. The doubling is done in std::size_t and capped at
    // INT_MAX, so the cast to int cannot overflow.
    maxCount = static_cast<int>(std::min<std::size_t>(2 * apps.size(), INT_MAX));
    Prepare();
}

void CrossPromoInterstitial::showInterstitial() {
    if (!_isLoaded)
        return;
    Events(engine())._onAdOpening.Raise("video");
    crosspromo::SetPanelActive(_interstitialPanel, true);
    // Logged with the package that Prepare stored, which is the app now on the panel; the close is
    // what replaces it.
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine()))
        analytics->LogEvent("cp_inter_Impr_" + currentPackage);
}

void CrossPromoInterstitial::hideInterstitial() {
    Events(engine())._onAdClosed.Raise("video");
    crosspromo::SetPanelActive(_interstitialPanel, false);
    // Comes last, so the picture changes for the next showing after the panel is switched off.
    Advance();
}

// The store page must be opened first: hideInterstitial ends in Prepare, which overwrites
// currentPackage and currentURL with the next app's.
void CrossPromoInterstitial::OnClick() {
    crosspromo::OpenStorePage(engine(), "cp_inter_clk_" + currentPackage, currentURL);
    hideInterstitial();
}

void CrossPromoInterstitial::Advance() {
    // Stops at INT_MAX, since going past it would be signed overflow.
    if (imprCount < INT_MAX)
        ++imprCount;
    // With three apps the limit is 6: after the fifth close the advert is still loaded, and the
    // sixth clears the flag, so showInterstitial does nothing.
    if (imprCount >= maxCount)
        _isLoaded = false;
    // Closed before any app arrived: there is nothing to move on to.
    if (_crossPromoAppsData.empty())
        return;
    currentIndex = crosspromo::NextIndex(currentIndex, _crossPromoAppsData);
    Prepare();
}

// Fills the panel ahead of the showing, so showInterstitial has only to switch it on. A missing
// image is skipped, but the link and package are still set.
void CrossPromoInterstitial::Prepare() {
    if (_crossPromoAppsData.empty())
        return;
    const AppDetails& app =
        _crossPromoAppsData[crosspromo::PositionOf(currentIndex, _crossPromoAppsData)];
    if (engine::Image* image = _adImage.Get())
        image->SetSprite(app.icon);
    currentURL = app.url;
    currentPackage = app.packageName;
}
