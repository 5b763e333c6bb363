/*
 * Defines the enumerations that pass between configuration texts, scene data and the ad code, each
 * with a table pairing names and values. The tables specialise the engine's EnumNames trait, and
 * EnumName reads them to turn a value into text; the placement table is also searched the other
 * way in LumoUtils.cpp. A new value needs a row in its table, or EnumName shows it as a bare
 * number.
 */
#pragma once
// The SDK's shared enumerations, with the names that scene data and texts use for their values.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/AssetTraits.h"
#include "sdk/core/LumoConstants.h"

// The maker's server domains; NONE stops every remote download.
enum class DomainName : std::int32_t {
    // The default of the SDK root's domain field. It has no row in GetDomainStringFromEnum, so its
    // base URL is empty and no request is built.
    NONE = 0,
    // Each real domain needs a row in the EnumNames table below and another in
    // GetDomainStringFromEnum; without the second it behaves like NONE.
    NORVEL_DOT_COM = 1,
    TASKEN_DOT_COM = 2,
    MIRAVO_DOT_COM = 3,
    QUELLIS_DOT_COM = 4,
};

enum class AdNetworkName : std::int32_t {
    NONE = -1,  // a name that the configuration does not know
    // As NONE is -1, a zero-initialised network reads as ADMOB and not as "no network".
    ADMOB = 0,
    UNITY = 1,
    LUMOADS = 2,  // the SDK's own cross-promotion adverts
    APPLOVIN = 3,
    FACEBOOK = 4,
    IRONSOURCE = 5,
    VUNGLE = 6,  // no configuration text maps to it
    MOPUB = 7,
};

// The numbers 0 to 5 are cast straight to admob::AdPosition by GetAdmobBannerPosFromLumoBannerPos,
// so they must keep that enumeration's numbering. Swapping TopLeft and TopRight here, for
// instance, would put the banner in the opposite corner.
enum class BannerPosition : std::int32_t {
    NONE = -1,
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    // Lies outside the range that is cast for AdMob, so there it becomes TopRight, as NONE does.
    // No configuration text converts to it.
    Center = 6,
};

// There is no value 0: a fresh record's size is 0 until a configuration sets it.
enum class BannerSize : std::int32_t {
    // Has no AdMob size: the conversion gives an empty optional, just as it does for an unset 0.
    NONE = -1,
    Banner = 1,
    MediumRectangle = 2,
    IABBanner = 3,
    Leaderboard = 4,
    SmartBanner = 5,
};

// The ad placements the game names; those named "...Rewarded..." go with rewarded videos.
enum class PlaceholderName : std::int32_t {
    // The result for a placement text that matches no row. A zero-initialised placement is
    // MainMenuPlay, so "none" has to be set explicitly.
    NONE = -1,
    MainMenuPlay = 0,
    LvlSelectNext = 1,
    ItemSelectNext = 2,
    GamePlayComplete = 3,
    GamePlayFail = 4,
    SettingsBtn = 5,
    HomeBtn = 6,
    RetryBtn = 7,
    PauseBtn = 8,
    Location1 = 9,
    Location2 = 10,
    Location3 = 11,
    Location4 = 12,
    // Values 13 to 19 are the rewarded placements.
    MainMenuRewarded = 13,
    LvlSelectionRewarded = 14,
    ItemSelectionRewarded = 15,
    LvlRetryRewarded = 16,
    RewardedLocation1 = 17,
    RewardedLocation2 = 18,
    RewardedLocation3 = 19,
};

template <>
struct engine::EnumNames<DomainName> {
    // The engine's table holds C strings, so data() is used; it is terminated here because each
    // constant views a complete literal.
    static constexpr std::pair<const char*, DomainName> values[] = {
        {"NONE", DomainName::NONE},
        {LumoConstants::KEY_NORVEL_DOT_COM.data(), DomainName::NORVEL_DOT_COM},
        {LumoConstants::KEY_TASKEN_DOT_COM.data(), DomainName::TASKEN_DOT_COM},
        {LumoConstants::KEY_MIRAVO_DOT_COM.data(), DomainName::MIRAVO_DOT_COM},
        {LumoConstants::KEY_QUELLIS_DOT_COM.data(), DomainName::QUELLIS_DOT_COM},
    };
};

template <>
struct engine::EnumNames<AdNetworkName> {
    // These are the enumerators' own names in capitals, not the configuration's spellings such as
    // "Admob", which GetNetworkNameEnumFromString handles with a table of its own.
    static constexpr std::pair<const char*, AdNetworkName> values[] = {
        {"NONE", AdNetworkName::NONE},
        {"ADMOB", AdNetworkName::ADMOB},
        {"UNITY", AdNetworkName::UNITY},
        {"LUMOADS", AdNetworkName::LUMOADS},
        {"APPLOVIN", AdNetworkName::APPLOVIN},
        {"FACEBOOK", AdNetworkName::FACEBOOK},
        {"IRONSOURCE", AdNetworkName::IRONSOURCE},
        {"VUNGLE", AdNetworkName::VUNGLE},
        {"MOPUB", AdNetworkName::MOPUB},
    };
};

template <>
struct engine::EnumNames<BannerPosition> {
    // Here the centred positions are "Top" and "Bottom", while the configuration writes
    // "TopCentre" and "BottomCentre". The two sets of texts are not interchangeable.
    static constexpr std::pair<const char*, BannerPosition> values[] = {
        {"NONE", BannerPosition::NONE},
        {"Top", BannerPosition::Top},
        {"Bottom", BannerPosition::Bottom},
        {"TopLeft", BannerPosition::TopLeft},
        {"TopRight", BannerPosition::TopRight},
        {"BottomLeft", BannerPosition::BottomLeft},
        {"BottomRight", BannerPosition::BottomRight},
        {"Center", BannerPosition::Center},
    };
};

template <>
struct engine::EnumNames<BannerSize> {
    // There is no row for 0, so EnumName shows the size of a fresh record as "0".
    static constexpr std::pair<const char*, BannerSize> values[] = {
        {"NONE", BannerSize::NONE},
        {"Banner", BannerSize::Banner},
        {"MediumRectangle", BannerSize::MediumRectangle},
        {"IABBanner", BannerSize::IABBanner},
        {"Leaderboard", BannerSize::Leaderboard},
        {"SmartBanner", BannerSize::SmartBanner},
    };
};

// The placement texts of LumoConstants are the values' own names.
template <>
struct engine::EnumNames<PlaceholderName> {
    // Read in both directions: EnumName goes from value to name, and
    // GetPlaceholderNameEnumFromString from name to value. Names and values must therefore each
    // stay unique, since the first matching row wins.
    static constexpr std::pair<const char*, PlaceholderName> values[] = {
        {"NONE", PlaceholderName::NONE},
        {LumoConstants::KEY_PHMainMenuPlay.data(), PlaceholderName::MainMenuPlay},
        {LumoConstants::KEY_PHLvlSelectNext.data(), PlaceholderName::LvlSelectNext},
        {LumoConstants::KEY_PHItemSelectNext.data(), PlaceholderName::ItemSelectNext},
        {LumoConstants::KEY_PHGamePlayComplete.data(), PlaceholderName::GamePlayComplete},
        {LumoConstants::KEY_PHGamePlayFail.data(), PlaceholderName::GamePlayFail},
        {LumoConstants::KEY_PHSettingsBtn.data(), PlaceholderName::SettingsBtn},
        {LumoConstants::KEY_PHHomeBtn.data(), PlaceholderName::HomeBtn},
        {LumoConstants::KEY_PHRetryBtn.data(), PlaceholderName::RetryBtn},
        {LumoConstants::KEY_PHPauseBtn.data(), PlaceholderName::PauseBtn},
        {LumoConstants::KEY_PHLocation1.data(), PlaceholderName::Location1},
        {LumoConstants::KEY_PHLocation2.data(), PlaceholderName::Location2},
        {LumoConstants::KEY_PHLocation3.data(), PlaceholderName::Location3},
        {LumoConstants::KEY_PHLocation4.data(), PlaceholderName::Location4},
        {LumoConstants::KEY_PHMainMenuRewarded.data(), PlaceholderName::MainMenuRewarded},
        {LumoConstants::KEY_PHLvlSelectionRewarded.data(), PlaceholderName::LvlSelectionRewarded},
        {LumoConstants::KEY_PHItemSelectionRewarded.data(), PlaceholderName::ItemSelectionRewarded},
        {LumoConstants::KEY_PHLvlRetryRewarded.data(), PlaceholderName::LvlRetryRewarded},
        {LumoConstants::KEY_PHRewardedLocation1.data(), PlaceholderName::RewardedLocation1},
        {LumoConstants::KEY_PHRewardedLocation2.data(), PlaceholderName::RewardedLocation2},
        {LumoConstants::KEY_PHRewardedLocation3.data(), PlaceholderName::RewardedLocation3},
    };
};

// The name of a value as texts show it; a value outside the enumeration reads as its number.
template <class E>
std::string EnumName(E value) {
    // A linear search is enough for tables this short; the longest has 21 rows.
    for (const auto& [name, named] : engine::EnumNames<E>::values) {
        if (named == value)
            return name;
    }
    // Reached by a number cast to the enumeration without a row of its own: PlaceholderName 20
    // gives "20".
    return std::to_string(static_cast<std::int32_t>(value));
}
