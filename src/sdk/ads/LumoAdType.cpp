/*
 * Gives the placeholder record and the top-level mediation record their named field lists; the
 * slot types nested in them inherit their own Describe from the header's templates.
 */
#include "sdk/ads/LumoAdType.h"

void PlaceHolder::Describe(engine::Fields<PlaceHolder>& fields) {
    fields.Add("_placeholderName", &PlaceHolder::_placeholderName)
        .Add("_adNetworkName", &PlaceHolder::_adNetworkName);
}

// Banner 1 and banner 2 share one type, so only the key tells their entries apart.
void LumoAdType::Describe(engine::Fields<LumoAdType>& fields) {
    fields.Add("_lumoBannerMediation", &LumoAdType::_lumoBannerMediation)
        .Add("_lumoBannerMediation2", &LumoAdType::_lumoBannerMediation2)
        .Add("_lumoInterstitialMediation", &LumoAdType::_lumoInterstitialMediation)
        .Add("_lumoInterstitialMediationLow", &LumoAdType::_lumoInterstitialMediationLow)
        .Add("_lumoRewardedMediation", &LumoAdType::_lumoRewardedMediation)
        .Add("_lumoNativeRectMediation", &LumoAdType::_lumoNativeRectMediation);
}
