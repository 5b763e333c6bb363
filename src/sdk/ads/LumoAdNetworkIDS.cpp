/*
 * Binds each advert identifier to a text key through one chain of Add calls, so that code working
 * on the field list can reach the identifiers by name.
 */
#include "sdk/ads/LumoAdNetworkIDS.h"

// Each key repeats its member's spelling as separate text, so renaming a member does not rename
// its key. The members are optional strings, which keeps an identifier without value distinct from
// an empty one.
void LumoAdNetworkIDS::Describe(engine::Fields<LumoAdNetworkIDS>& fields) {
    fields.Add("_admobAppID", &LumoAdNetworkIDS::_admobAppID)
        .Add("_admobBannerID", &LumoAdNetworkIDS::_admobBannerID)
        .Add("_admobBannerID2", &LumoAdNetworkIDS::_admobBannerID2)
        .Add("_admobInterstitialID", &LumoAdNetworkIDS::_admobInterstitialID)
        .Add("_admobInterstitialIDHigh", &LumoAdNetworkIDS::_admobInterstitialIDHigh)
        .Add("_admobRewardedID", &LumoAdNetworkIDS::_admobRewardedID)
        .Add("_admobNativeRectID", &LumoAdNetworkIDS::_admobNativeRectID)
        .Add("_unityAppID", &LumoAdNetworkIDS::_unityAppID)
        .Add("_fbBannerID", &LumoAdNetworkIDS::_fbBannerID)
        .Add("_fbInterID", &LumoAdNetworkIDS::_fbInterID)
        .Add("_fbRewardedID", &LumoAdNetworkIDS::_fbRewardedID)
        .Add("_ISAPPID", &LumoAdNetworkIDS::_ISAPPID)
        .Add("_AppLovinSDKKey", &LumoAdNetworkIDS::_AppLovinSDKKey)
        .Add("_VungleAppID", &LumoAdNetworkIDS::_VungleAppID)
        .Add("_MopubBannerID", &LumoAdNetworkIDS::_MopubBannerID)
        .Add("_MopubInterstitialID", &LumoAdNetworkIDS::_MopubInterstitialID)
        .Add("_MopubRewardedID", &LumoAdNetworkIDS::_MopubRewardedID);
}
