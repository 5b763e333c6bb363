#pragma once
// What the menu panels share: showing and hiding panels held by handle, writing labels, and the
// optional managers' calls, each skipped while its manager does not exist.
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsEvent.h"

namespace menus {

// Nothing when the panel is gone.
void Show(const engine::Handle<engine::GameObject>& panel, bool on);
void Write(const engine::Handle<engine::Text>& label, std::string text);

void LogEvent(LumoAnalyticsEvent event);
void LogEvent(LumoAnalyticsEvent event, int number);

void ShowInterstitial(PlaceholderName placement);
// The callback runs only for a video watched to the end; nothing is asked without an ads manager.
void ShowRewardedVideo(PlaceholderName placement, OnRewardedComplete callback);
// Both banners, the first then the second.
void ShowBanners();
void HideBanners();
void HideNativeRect();

}  // namespace menus
