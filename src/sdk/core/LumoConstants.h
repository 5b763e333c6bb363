/*
 * Gives the texts that the ads configuration and its lookups depend on one compile-time spelling
 * each. The struct holds no state and needs no instance; its groups follow the levels of the
 * configuration, from top-level keys through the keys inside "AdType" and "AdIDs" to the names of
 * domains, positions, sizes, networks and placements. The texts are matched against data from
 * outside the program, so changing a value here changes what is recognised, while renaming a
 * constant does not.
 */
#pragma once
// The SDK's fixed texts: the keys of the remote ads configuration, the names of the server domains,
// banner positions and sizes, networks and placements, and the packaged fallback's name.
#include <string_view>

// The views point at string literals, which live as long as the program, so they can be kept and
// passed by value. To join one to a std::string with +, wrap it in std::string first, as
// LumoEventNameRules does with its key.
struct LumoConstants {
    // Top-level keys of the ads configuration.
    static constexpr std::string_view KEY_LumoLogs = "LumoLogs";
    static constexpr std::string_view KEY_AllEnabled = "AllEnabled";
    static constexpr std::string_view KEY_TestMode = "TestMode";
    // JSON keys are case-sensitive, so the text is "AdType" whatever the capitals of the
    // constant's name.
    static constexpr std::string_view KEY_ADTYPE = "AdType";
    static constexpr std::string_view KEY_AdIDs = "AdIDs";
    static constexpr std::string_view KEY_LogAdRevenue = "LogAdRevenue";

    // Keys inside "AdType".
    static constexpr std::string_view KEY_BanerAd = "BanerAd";
    // "BanerAd", with a single n, is the key's spelling and differs from the "Banner" of the sizes
    // below. It is also the beginning of "BanerAd2", so compare whole keys, never prefixes.
    static constexpr std::string_view KEY_BanerAd2 = "BanerAd2";
    static constexpr std::string_view KEY_Interstitial = "Interstitial";
    static constexpr std::string_view KEY_Rewarded = "Rewarded";
    static constexpr std::string_view KEY_NativeRect = "NativeRect";
    // Distinct from the top-level "AllEnabled".
    static constexpr std::string_view KEY_Enabled = "Enabled";
    static constexpr std::string_view KEY_Position = "Position";
    static constexpr std::string_view KEY_Size = "Size";
    static constexpr std::string_view KEY_Network = "Network";
    // The one key in this struct whose text starts with a small letter.
    static constexpr std::string_view KEY_placeholder = "placeholder";

    // The server domains. Their base URLs are application settings (an override points every
    // domain at a test server), looked up under these names.
    static constexpr std::string_view KEY_NORVEL_DOT_COM = "NORVEL_DOT_COM";
    // The text is the constant's name without "KEY_", a settings name and not a host, so it cannot
    // go into a URL as it stands. When the lookup gives an empty base URL, LumoConfigDownload
    // treats it as no domain chosen and builds no request.
    static constexpr std::string_view KEY_TASKEN_DOT_COM = "TASKEN_DOT_COM";
    static constexpr std::string_view KEY_MIRAVO_DOT_COM = "MIRAVO_DOT_COM";
    static constexpr std::string_view KEY_QUELLIS_DOT_COM = "QUELLIS_DOT_COM";

    // Banner positions.
    static constexpr std::string_view KEY_BannerPos_TopRight = "TopRight";
    // Each text puts the vertical edge first and the horizontal place second, and the six cover
    // every pairing of Top and Bottom with Left, Right and Centre. The spelling is "Centre";
    // "TopCenter" would not match.
    static constexpr std::string_view KEY_BannerPos_TopLeft = "TopLeft";
    static constexpr std::string_view KEY_BannerPos_TopCentre = "TopCentre";
    static constexpr std::string_view KEY_BannerPos_BottomRight = "BottomRight";
    static constexpr std::string_view KEY_BannerPos_BottomLeft = "BottomLeft";
    static constexpr std::string_view KEY_BannerPos_BottomCentre = "BottomCentre";

    // Banner sizes.
    static constexpr std::string_view KEY_BannerSize_Banner = "Banner";
    // These are names only; no dimensions are kept here. "Banner" is also part of "IABBanner" and
    // "SmartBanner", so a substring test would confuse them.
    static constexpr std::string_view KEY_BannerSize_MediumRectangle = "MediumRectangle";
    static constexpr std::string_view KEY_BannerSize_IABBanner = "IABBanner";
    static constexpr std::string_view KEY_BannerSize_Leaderboard = "Leaderboard";
    static constexpr std::string_view KEY_BannerSize_SmartBanner = "SmartBanner";

    // Network names.
    static constexpr std::string_view KEY_Admob = "Admob";
    static constexpr std::string_view KEY_Unity = "Unity";
    static constexpr std::string_view KEY_LumoAds = "LumoAds";
    static constexpr std::string_view KEY_Facebook = "Facebook";
    static constexpr std::string_view KEY_IronSource = "IronSource";
    // Written with a small l here, but with a capital L in "AppLovinSDKKey" below, so a key inside
    // "AdIDs" cannot be built from the network's name.
    static constexpr std::string_view KEY_Applovin = "Applovin";
    static constexpr std::string_view KEY_Vungle = "Vungle";
    static constexpr std::string_view KEY_Mopub = "Mopub";

    // Keys inside "AdIDs".
    static constexpr std::string_view KEY_AdmobAppID = "AdmobAppID";
    static constexpr std::string_view KEY_AdmobBannerID = "AdmobBannerID";
    static constexpr std::string_view KEY_AdmobBannerID2 = "AdmobBannerID2";
    static constexpr std::string_view KEY_AdmobInterstitialID = "AdmobInterstitialID";
    // "AdmobInterstitialID" is the beginning of this key, so here too only a whole-key comparison
    // tells the two apart.
    static constexpr std::string_view KEY_AdmobInterstitialIDHigh = "AdmobInterstitialIDHigh";
    static constexpr std::string_view KEY_AdmobRewardedID = "AdmobRewardedID";
    static constexpr std::string_view KEY_AdmobNativeRectID = "AdmobNativeRectID";
    static constexpr std::string_view KEY_UnityAppID = "UnityAppID";
    static constexpr std::string_view KEY_FBBannerID = "FBBannerID";
    static constexpr std::string_view KEY_FBInterID = "FBInterID";
    static constexpr std::string_view KEY_FBRewardedID = "FBRewardedID";
    static constexpr std::string_view KEY_ISAPPID = "ISAPPID";
    static constexpr std::string_view KEY_AppLovinSDKKey = "AppLovinSDKKey";
    static constexpr std::string_view KEY_VungleAppID = "VungleAppID";
    static constexpr std::string_view KEY_MopubBannerID = "MopubBannerID";
    static constexpr std::string_view KEY_MopubInterstitialID = "MopubInterstitialID";
    static constexpr std::string_view KEY_MopubRewardedID = "MopubRewardedID";

    // Placement names, each the name of its PlaceholderName.
    static constexpr std::string_view KEY_PHMainMenuPlay = "MainMenuPlay";
    // Here the text is the constant's name without "KEY_PH". A new placement needs the same text
    // as its PlaceholderName member, letter for letter.
    static constexpr std::string_view KEY_PHLvlSelectNext = "LvlSelectNext";
    static constexpr std::string_view KEY_PHItemSelectNext = "ItemSelectNext";
    static constexpr std::string_view KEY_PHGamePlayComplete = "GamePlayComplete";
    static constexpr std::string_view KEY_PHGamePlayFail = "GamePlayFail";
    static constexpr std::string_view KEY_PHSettingsBtn = "SettingsBtn";
    static constexpr std::string_view KEY_PHHomeBtn = "HomeBtn";
    static constexpr std::string_view KEY_PHRetryBtn = "RetryBtn";
    static constexpr std::string_view KEY_PHPauseBtn = "PauseBtn";
    static constexpr std::string_view KEY_PHLocation1 = "Location1";
    static constexpr std::string_view KEY_PHLocation2 = "Location2";
    static constexpr std::string_view KEY_PHLocation3 = "Location3";
    static constexpr std::string_view KEY_PHLocation4 = "Location4";
    static constexpr std::string_view KEY_PHMainMenuRewarded = "MainMenuRewarded";
    static constexpr std::string_view KEY_PHLvlSelectionRewarded = "LvlSelectionRewarded";
    static constexpr std::string_view KEY_PHItemSelectionRewarded = "ItemSelectionRewarded";
    static constexpr std::string_view KEY_PHLvlRetryRewarded = "LvlRetryRewarded";
    // "Location1" is contained in "RewardedLocation1", and likewise for 2 and 3, so these must be
    // compared whole as well.
    static constexpr std::string_view KEY_PHRewardedLocation1 = "RewardedLocation1";
    static constexpr std::string_view KEY_PHRewardedLocation2 = "RewardedLocation2";
    static constexpr std::string_view KEY_PHRewardedLocation3 = "RewardedLocation3";

    // The packaged text resource that stands in for the server's ads configuration.
    static constexpr std::string_view FILE_PATH_ADSDATA = "AdsData";
};
