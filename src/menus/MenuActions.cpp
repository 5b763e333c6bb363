/*
 * Thin wrappers that resolve a handle or look up a manager at each call and do nothing when the
 * result is null. No pointer is kept between calls, so the menu panels can call them without
 * checks of their own.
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

void LogEvent(engine::Engine& engine, LumoAnalyticsEvent event) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine))
        analytics->LogEvent(event);
}

void LogEvent(engine::Engine& engine, LumoAnalyticsEvent event, int number) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine))
        analytics->LogEvent(event, number);
}

void ShowInterstitial(engine::Engine& engine, PlaceholderName placement) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine))
        ads->ShowInterstitial(placement);
}

// Without an ads manager the callback is dropped and not run, so a caller must not wait for an
// answer.
void ShowRewardedVideo(engine::Engine& engine, PlaceholderName placement,
                       OnRewardedComplete callback) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine))
        ads->ShowRewardedVideo(placement, std::move(callback));
}

// One lookup serves both banners, so either both are asked for or neither is.
void ShowBanners(engine::Engine& engine) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine)) {
        ads->showBanner();
        ads->showBanner2();
    }
}

void HideBanners(engine::Engine& engine) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine)) {
        ads->hideBanner();
        ads->hideBanner2();
    }
}

// Kept apart from HideBanners, which leaves the native rectangle as it is.
void HideNativeRect(engine::Engine& engine) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine))
        ads->hideNativeRect();
}

}  // namespace menus
