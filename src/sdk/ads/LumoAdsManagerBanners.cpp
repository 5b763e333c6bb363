// Banners 1 and 2, the native rectangle, the Unity Ads banner routine and the cross-promotion
// interstitial's events, which hide and restore banner 1 and the native rectangle.
#include "platform/ads/Advertisement.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Engine.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/core/LumoLogsManager.h"

namespace {

// UnityBannerRoutine checks once at its start and then at this interval, so a placement that gets
// ready after 0.7 s is noticed at the third check, about 1.0 s in.
constexpr double kUnityBannerPoll = 0.5;  // game seconds

unityads::BannerPosition UnityBannerPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return unityads::BannerPosition::TOP_CENTER;
        case BannerPosition::Bottom:
            return unityads::BannerPosition::BOTTOM_CENTER;
        case BannerPosition::TopLeft:
            return unityads::BannerPosition::TOP_LEFT;
        case BannerPosition::TopRight:
            return unityads::BannerPosition::TOP_RIGHT;
        case BannerPosition::BottomLeft:
            return unityads::BannerPosition::BOTTOM_LEFT;
        case BannerPosition::BottomRight:
            return unityads::BannerPosition::BOTTOM_RIGHT;
        // A value outside the six cases above still gets a valid corner, the same one as TopRight.
        default:
            return unityads::BannerPosition::TOP_RIGHT;
    }
}

// A null view is skipped, so callers may pass a banner that was never created or was already
// destroyed.
void SetShown(const std::shared_ptr<admob::BannerView>& view, bool shown) {
    if (!view)
        return;
    if (shown)
        view->Show();
    else
        view->Hide();
}

// Resetting the pointer after Destroy() makes a second destroy, or a later SetShown on the same
// member, do nothing.
void Destroyed(std::shared_ptr<admob::BannerView>& view) {
    if (view)
        view->Destroy();
    view.reset();
}

// Clears the manager's flag that a Unity banner routine waits, also when the routine is stopped.
struct UnityBannerWait {
    // The handle tells the destructor whether the manager still exists; the reference below points
    // into that manager and must not be written once it is gone.
    engine::Handle<LumoAdsManager> manager;
    bool& waiting;
    ~UnityBannerWait() {
        if (manager)
            waiting = false;
    }
};

}  // namespace

void LumoAdsManager::showBanner() {
    if (!ShouldProceedForAds())
        return;
    // Cleared before the network is looked at, because a Unity routine that is already waiting
    // reads it. A hide followed by a show during the wait therefore ends with the banner shown by
    // that same routine.
    _isDevBannerHide = false;
    if (_currentBannerNetwork == AdNetworkName::UNITY) {
        // One routine at a time: the one that waits shows the banner when it is ready.
        if (!unityBannerWaiting_)
            StartCoroutine(UnityBannerRoutine());
    } else if (_currentBannerNetwork == AdNetworkName::ADMOB) {
        SetShown(bannerView, true);
    }
}

void LumoAdsManager::hideBanner() {
    if (!ShouldProceedForAds())
        return;
    // Recorded even when no banner is on screen yet: UnityBannerRoutine checks it after its wait,
    // and CoverBannersForCrossInterstitial checks it before restoring banner 1.
    _isDevBannerHide = true;
    if (_currentBannerNetwork == AdNetworkName::UNITY)
        unityads::Advertisement::Banner::Hide(engine());
    else if (_currentBannerNetwork == AdNetworkName::ADMOB)
        SetShown(bannerView, false);
}

void LumoAdsManager::showBanner2() {
    if (!ShouldProceedForAds())
        return;
    _isDevBannerHide = false;
    if (_currentBannerNetwork2 == AdNetworkName::ADMOB)
        SetShown(bannerView2, true);
}

void LumoAdsManager::hideBanner2() {
    if (!ShouldProceedForAds())
        return;
    _isDevBannerHide = true;
    if (_currentBannerNetwork2 == AdNetworkName::ADMOB)
        SetShown(bannerView2, false);
}

void LumoAdsManager::showNativeRect() {
    if (!ShouldProceedForAds())
        return;
    _isDevNativeHide = false;
    // While the cross-promotion interstitial is open only the flag above changes;
    // CoverBannersForCrossInterstitial(false) then shows the rectangle on close.
    if (!_isCrossInterVisible && _currentNativeRectNetwork == AdNetworkName::ADMOB)
        SetShown(nativeRectView, true);
}

void LumoAdsManager::hideNativeRect() {
    if (!ShouldProceedForAds())
        return;
    _isDevNativeHide = true;
    if (_currentNativeRectNetwork == AdNetworkName::ADMOB)
        SetShown(nativeRectView, false);
}

void LumoAdsManager::destroyBanner() {
    if (ShouldProceedForAds())
        Destroyed(bannerView);
}

void LumoAdsManager::destroyBanner2() {
    if (ShouldProceedForAds())
        Destroyed(bannerView2);
}

void LumoAdsManager::destroyNativeRect() {
    if (ShouldProceedForAds())
        Destroyed(nativeRectView);
}

engine::Routine LumoAdsManager::UnityBannerRoutine() {
    // Set before the first wait, so a showBanner during the wait starts no second routine. The
    // guard below clears it on each way out, including the early co_return.
    unityBannerWaiting_ = true;
    UnityBannerWait wait{engine::Handle<LumoAdsManager>(this), unityBannerWaiting_};
    while (!unityads::Advertisement::IsReady(engine(), UnityAdBannerPlacement))
        co_await engine::WaitForSeconds(kUnityBannerPoll);
    // A hideBanner while it waited wins.
    if (_isDevBannerHide)
        co_return;
    unityads::Advertisement::Banner::SetPosition(
        engine(), UnityBannerPosition(_lumoAdType._lumoBannerMediation._position));
    unityads::Advertisement::Banner::Show(engine(), UnityAdBannerPlacement);
}

// Leaves the two hide flags untouched and only reads them, so closing restores just what the game
// wants visible. After hideNativeRect(), for example, a close brings banner 1 back but leaves the
// rectangle hidden.
void LumoAdsManager::CoverBannersForCrossInterstitial(bool covered) {
    _isCrossInterVisible = covered;
    if (!_isDevBannerHide && _currentBannerNetwork == AdNetworkName::ADMOB)
        SetShown(bannerView, !covered);
    if (!_isDevNativeHide && _currentNativeRectNetwork == AdNetworkName::ADMOB)
        SetShown(nativeRectView, !covered);
}

void LumoAdsManager::CrossPromoInterstitial__onAdLoaded(const std::string& type) {
    LumoLogsManager::DebugLog(*this, "_onAdLoaded: " + type);
}

void LumoAdsManager::CrossPromoInterstitial__onAdOpening(const std::string& /*type*/) {}

// The counterpart of ShowLumoAdsInterstitial: it undoes the covering done there and gives the
// pacing its closing time.
void LumoAdsManager::CrossPromoInterstitial__onAdClosed(const std::string& /*type*/) {
    CoverBannersForCrossInterstitial(false);
    InterstitialClosed();
}
