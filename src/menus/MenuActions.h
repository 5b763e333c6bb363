#pragma once
// What the menu panels share: showing and hiding panels held by handle, writing labels, and the
// optional managers' calls, each skipped while the engine has no such manager.
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsEvent.h"

namespace menus {

// Nothing when the panel is gone.
void Show(const engine::Handle<engine::GameObject>& panel, bool on);
void Write(const engine::Handle<engine::Text>& label, std::string text);

void LogEvent(engine::Engine& engine, LumoAnalyticsEvent event);
void LogEvent(engine::Engine& engine, LumoAnalyticsEvent event, int number);

void ShowInterstitial(engine::Engine& engine, PlaceholderName placement);
// The callback runs only for a video watched to the end; nothing is asked without an ads manager.
void ShowRewardedVideo(engine::Engine& engine, PlaceholderName placement,
                       OnRewardedComplete callback);
// Both banners, the first then the second.
void ShowBanners(engine::Engine& engine);
void HideBanners(engine::Engine& engine);
void HideNativeRect(engine::Engine& engine);

}  // namespace menus
