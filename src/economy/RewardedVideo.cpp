/*
 * Passes the request and its callback on to the ads manager; without one, `onResult` is never
 * called.
 */
#include "economy/RewardedVideo.h"

void RequestRewardedVideo(engine::Engine& engine, PlaceholderName placement,
                          OnRewardedComplete onResult) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine))
        ads->ShowRewardedVideo(placement, std::move(onResult));
}
