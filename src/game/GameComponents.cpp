/*
 * Registers the ads, analytics, logging and plugin-root SDK components with the engine's component
 * registry, by type, in one call.
 */
#include "game/GameComponents.h"

#include "platform/engine/Fields.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "sdk/core/LumoAllPluginsDonotDestroy.h"
#include "sdk/core/LumoLogsManager.h"

void RegisterGameComponents() {
    engine::components().Register<LumoAllPluginsDonotDestroy>();
    engine::components().Register<LumoLogsManager>();
    engine::components().Register<LumoAdsManager>();
    engine::components().Register<LumoAnalyticsManager>();
}
