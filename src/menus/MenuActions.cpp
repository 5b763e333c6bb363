/*
 * Wraps panel, label, analytics and ads calls so that menu code needs no null checks of its own.
 * Each function looks its target up at the moment of the call and does nothing if there is none,
 * so a panel or manager may come or go between calls.
 */
#include "menus/MenuActions.h"

#include "sdk/analytics/LumoAnalyticsManager.h"

namespace menus {

void Show(const engine::Handle<engine::GameObject>& panel, bool on) {
    if (engine::GameObject* object = panel.Get())
        object->SetActive(on);
}

void Write(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.Get())
        target->SetText(std::move(text));
}

void LogEvent(LumoAnalyticsEvent event) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance())
        analytics->LogEvent(event);
}

void LogEvent(LumoAnalyticsEvent event, int number) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance())
        analytics->LogEvent(event, number);
}

void ShowInterstitial(PlaceholderName placement) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance())
        ads->ShowInterstitial(placement);
}

// Without an ads manager the callback is dropped and not called, so a caller must not leave
// anything waiting on it.
void ShowRewardedVideo(PlaceholderName placement, OnRewardedComplete callback) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance())
        ads->ShowRewardedVideo(placement, std::move(callback));
}

void ShowBanners() {
    if (LumoAdsManager* ads = LumoAdsManager::Instance()) {
        ads->showBanner();
        ads->showBanner2();
    }
}

void HideBanners() {
    if (LumoAdsManager* ads = LumoAdsManager::Instance()) {
        ads->hideBanner();
        ads->hideBanner2();
    }
}

void HideNativeRect() {
    if (LumoAdsManager* ads = LumoAdsManager::Instance())
        ads->hideNativeRect();
}

}  // namespace menus
