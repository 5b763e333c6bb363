#pragma once
// The ad networks' identifiers from the ads configuration's "AdIDs". A field without value had no
// key in the document; _VungleAppID is never filled.
#include <optional>
#include <string>

#include "sdk/core/OptionalTextField.h"

struct LumoAdNetworkIDS {
    static void Describe(engine::Fields<LumoAdNetworkIDS>& fields);

    std::optional<std::string> _admobAppID;
    std::optional<std::string> _admobBannerID;
    std::optional<std::string> _admobBannerID2;
    std::optional<std::string> _admobInterstitialID;
    std::optional<std::string> _admobInterstitialIDHigh;
    std::optional<std::string> _admobRewardedID;
    std::optional<std::string> _admobNativeRectID;
    std::optional<std::string> _unityAppID;
    std::optional<std::string> _fbBannerID;
    std::optional<std::string> _fbInterID;
    std::optional<std::string> _fbRewardedID;
    std::optional<std::string> _ISAPPID;
    std::optional<std::string> _AppLovinSDKKey;
    std::optional<std::string> _VungleAppID;
    std::optional<std::string> _MopubBannerID;
    std::optional<std::string> _MopubInterstitialID;
    std::optional<std::string> _MopubRewardedID;
};
