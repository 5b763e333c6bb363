#pragma once
// The economy's one way to ask for a rewarded video, and the result that earns a reward.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "sdk/core/LumoEnums.h"

// The result text of a video watched to the end; any other result earns nothing.
inline constexpr std::string_view kRewardEarned = "incentivized_result_complete";

// A rewarded callback: the result text and the ad's tag.
using RewardedResult = std::function<void(const std::string& result, const std::string& tag)>;

// Asks the ads manager for a rewarded video at `placement`; skipped without an ads manager.
void RequestRewardedVideo(PlaceholderName placement, RewardedResult onResult);

// The same, with the result going to a component's method; skipped once it is destroyed.
template <class T>
void RequestRewardedVideo(PlaceholderName placement, T& target,
                          void (T::*onResult)(const std::string&, const std::string&)) {
    RequestRewardedVideo(placement, [bound = engine::Handle<T>(&target), onResult](
                                        const std::string& result, const std::string& tag) {
        if (T* live = bound.Get())
            (live->*onResult)(result, tag);
    });
}
