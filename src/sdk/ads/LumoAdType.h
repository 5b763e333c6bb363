#pragma once
// The mediation settings of the ads configuration's "AdType": for each banner-style slot where it
// sits, how big it is and which networks to try; for interstitials and rewarded videos, the
// networks of each placement. Network and placement lists keep the document's order.
#include <vector>

#include "platform/engine/Fields.h"
#include "sdk/core/LumoEnums.h"

struct PlaceHolder {
    static void Describe(engine::Fields<PlaceHolder>& fields);

    PlaceholderName _placeholderName = PlaceholderName::MainMenuPlay;
    std::vector<AdNetworkName> _adNetworkName;
};

// A banner-style slot. The two banners and the native rectangle share this layout as two types.
template <class Slot>
struct LumoBannerSlotMediation {
    template <class R>
    static void Describe(engine::Fields<R>& fields) {
        fields.Add("_isEnabled", &LumoBannerSlotMediation::_isEnabled)
            .Add("_position", &LumoBannerSlotMediation::_position)
            .Add("_size", &LumoBannerSlotMediation::_size)
            .Add("_adNetworkName", &LumoBannerSlotMediation::_adNetworkName);
    }

    bool _isEnabled = false;
    BannerPosition _position = BannerPosition::Top;
    BannerSize _size = static_cast<BannerSize>(0);  // no size until a configuration sets one
    std::vector<AdNetworkName> _adNetworkName;
};
struct LumoBannerMediation : LumoBannerSlotMediation<LumoBannerMediation> {};
struct LumoNativeRectMediation : LumoBannerSlotMediation<LumoNativeRectMediation> {};

// The placements of one advert kind; interstitials and rewarded videos share this layout.
template <class Kind>
struct LumoPlacementMediation {
    template <class R>
    static void Describe(engine::Fields<R>& fields) {
        fields.Add("_placeHolder", &LumoPlacementMediation::_placeHolder);
    }

    std::vector<PlaceHolder> _placeHolder;
};
struct LumoInterstitialMediation : LumoPlacementMediation<LumoInterstitialMediation> {};
struct LumoRewardedMediation : LumoPlacementMediation<LumoRewardedMediation> {};

struct LumoAdType {
    static void Describe(engine::Fields<LumoAdType>& fields);

    LumoBannerMediation _lumoBannerMediation;
    LumoBannerMediation _lumoBannerMediation2;
    LumoInterstitialMediation _lumoInterstitialMediation;
    // No configuration fills it.
    LumoInterstitialMediation _lumoInterstitialMediationLow;
    LumoRewardedMediation _lumoRewardedMediation;
    LumoNativeRectMediation _lumoNativeRectMediation;
};
