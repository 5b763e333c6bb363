/*
 * Passes rewarded-video requests to the ads manager; without one, onResult is dropped uncalled.
 */
#include "economy/RewardedVideo.h"

void RequestRewardedVideo(PlaceholderName placement, OnRewardedComplete onResult) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance())
        ads->ShowRewardedVideo(placement, std::move(onResult));
}
