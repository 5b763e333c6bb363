#pragma once
// The economy's one way to ask for a rewarded video.
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/core/LumoEnums.h"

// Asks the engine's ads manager for a rewarded video at `placement`; skipped without one.
void RequestRewardedVideo(engine::Engine& engine, PlaceholderName placement,
                          OnRewardedComplete onResult);

// The same in the component's engine, with the result going to its method; dropped once it is
// destroyed.
template <class T>
void RequestRewardedVideo(PlaceholderName placement, T& target,
                          void (T::*onResult)(const std::string&, const std::string&)) {
    RequestRewardedVideo(target.engine(), placement,
                         [bound = engine::Handle<T>(&target), onResult](const std::string& result,
                                                                        const std::string& tag) {
                             if (T* live = bound.Get())
                                 (live->*onResult)(result, tag);
                         });
}
