#pragma once
// The economy's one way to ask for a rewarded video.
#include <string>

#include "platform/base/Handle.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/core/LumoEnums.h"

// Asks the ads manager for a rewarded video at `placement`; skipped without an ads manager.
void RequestRewardedVideo(PlaceholderName placement, OnRewardedComplete onResult);

// The same, with the result going to a component's method; dropped once it is destroyed.
template <class T>
void RequestRewardedVideo(PlaceholderName placement, T& target,
                          void (T::*onResult)(const std::string&, const std::string&)) {
    RequestRewardedVideo(placement, [bound = engine::Handle<T>(&target), onResult](
                                        const std::string& result, const std::string& tag) {
        if (T* live = bound.Get())
            (live->*onResult)(result, tag);
    });
}
