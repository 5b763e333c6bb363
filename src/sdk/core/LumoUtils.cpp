/*
 * Translates configuration texts into enumeration values, and those values into AdMob's, mostly
 * through small constant tables searched from the top. Input that matches nothing ends in a
 * fallback value, an empty text or an empty optional, so callers get no error to handle. The
 * functions keep no state; the engine is passed in where settings or random numbers are needed.
 */
#include "sdk/core/LumoUtils.h"

#include <charconv>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace {

// N is deduced from the table, so a new row needs no other change. The scan returns the first
// match, so with a repeated text the earlier row would win.
template <class E, std::size_t N>
E Lookup(const std::pair<std::string_view, E> (&table)[N], std::string_view text, E fallback) {
    for (const auto& [name, value] : table) {
        if (name == text)
            return value;
    }
    return fallback;
}

}  // namespace

std::string LumoUtils::GetDomainStringFromEnum(engine::Engine& engine, DomainName domain) {
    static constexpr std::pair<DomainName, std::string_view> kDomains[] = {
        {DomainName::NORVEL_DOT_COM, LumoConstants::KEY_NORVEL_DOT_COM},
        {DomainName::TASKEN_DOT_COM, LumoConstants::KEY_TASKEN_DOT_COM},
        {DomainName::MIRAVO_DOT_COM, LumoConstants::KEY_MIRAVO_DOT_COM},
        {DomainName::QUELLIS_DOT_COM, LumoConstants::KEY_QUELLIS_DOT_COM},
    };
    for (const auto& [value, key] : kDomains) {
        // Two different misses end in an empty text: a domain without a row here, and a row whose
        // key has no base URL in the settings.
        if (value == domain)
            return engine.app().SdkBaseUrl(std::string(key)).value_or("");
    }
    return "";
}

AdNetworkName LumoUtils::GetNetworkNameEnumFromString(std::string_view text) {
    // "Vungle" is a known name, but no network is served under it.
    static constexpr std::pair<std::string_view, AdNetworkName> kNetworks[] = {
        {LumoConstants::KEY_Admob, AdNetworkName::ADMOB},
        {LumoConstants::KEY_Unity, AdNetworkName::UNITY},
        {LumoConstants::KEY_LumoAds, AdNetworkName::LUMOADS},
        {LumoConstants::KEY_Applovin, AdNetworkName::APPLOVIN},
        {LumoConstants::KEY_Facebook, AdNetworkName::FACEBOOK},
        {LumoConstants::KEY_IronSource, AdNetworkName::IRONSOURCE},
        {LumoConstants::KEY_Mopub, AdNetworkName::MOPUB},
    };
    return Lookup(kNetworks, text, AdNetworkName::NONE);
}

PlaceholderName LumoUtils::GetPlaceholderNameEnumFromString(std::string_view text) {
    // The placement texts are the values' names; "NONE" itself maps to NONE, as any unknown text.
    for (const auto& [name, value] : engine::EnumNames<PlaceholderName>::values) {
        if (text == name)
            return value;
    }
    return PlaceholderName::NONE;
}

BannerPosition LumoUtils::GetBannerPositionEnumFromString(std::string_view text) {
    static constexpr std::pair<std::string_view, BannerPosition> kPositions[] = {
        {LumoConstants::KEY_BannerPos_TopCentre, BannerPosition::Top},
        {LumoConstants::KEY_BannerPos_TopLeft, BannerPosition::TopLeft},
        {LumoConstants::KEY_BannerPos_TopRight, BannerPosition::TopRight},
        {LumoConstants::KEY_BannerPos_BottomCentre, BannerPosition::Bottom},
        {LumoConstants::KEY_BannerPos_BottomLeft, BannerPosition::BottomLeft},
        {LumoConstants::KEY_BannerPos_BottomRight, BannerPosition::BottomRight},
    };
    return Lookup(kPositions, text, BannerPosition::Top);
}

// NONE is neither in the table nor the fallback, so a size obtained here always has an AdMob
// counterpart in GetAdmobBannerSizeFromLumoBannerSize.
BannerSize LumoUtils::GetBannerSizeEnumFromString(std::string_view text) {
    static constexpr std::pair<std::string_view, BannerSize> kSizes[] = {
        {LumoConstants::KEY_BannerSize_Banner, BannerSize::Banner},
        {LumoConstants::KEY_BannerSize_IABBanner, BannerSize::IABBanner},
        {LumoConstants::KEY_BannerSize_Leaderboard, BannerSize::Leaderboard},
        {LumoConstants::KEY_BannerSize_MediumRectangle, BannerSize::MediumRectangle},
        {LumoConstants::KEY_BannerSize_SmartBanner, BannerSize::SmartBanner},
    };
    return Lookup(kSizes, text, BannerSize::Banner);
}

std::optional<admob::AdSize> LumoUtils::GetAdmobBannerSizeFromLumoBannerSize(BannerSize size) {
    // There is no default case, which lets compilers warn when a new enumerator is not handled. A
    // number outside the enumeration matches no case and also reaches the nullopt below.
    switch (size) {
        case BannerSize::Banner:
            return admob::AdSize::Banner;
        case BannerSize::MediumRectangle:
            return admob::AdSize::MediumRectangle;
        case BannerSize::IABBanner:
            return admob::AdSize::IABBanner;
        case BannerSize::Leaderboard:
            return admob::AdSize::Leaderboard;
        case BannerSize::SmartBanner:
            return admob::AdSize::SmartBanner;
        case BannerSize::NONE:
            break;
    }
    return std::nullopt;
}

admob::AdPosition LumoUtils::GetAdmobBannerPosFromLumoBannerPos(BannerPosition position) {
    // The value is carried over by number, not by name. This relies on both enumerations numbering
    // the positions from Top to BottomRight alike; reordering either one would silently move
    // banners. The range check keeps other numbers from being cast into AdPosition.
    const auto value = static_cast<std::int32_t>(position);
    if (value >= static_cast<std::int32_t>(BannerPosition::Top) &&
        value <= static_cast<std::int32_t>(BannerPosition::BottomRight)) {
        return static_cast<admob::AdPosition>(value);
    }
    return admob::AdPosition::TopRight;
}

std::string LumoUtils::RandomNumberText(engine::Engine& engine) {
    char text[32];
    const float number = engine.random().Range(0.0f, 100.0f);
    // Fixed format rules out an exponent, and without a precision the shortest digits that read
    // back as the same float are written: 12.5f gives "12.5". to_chars adds no terminating null,
    // so the string is built up to the returned pointer.
    const auto written = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed);
    return std::string(text, written.ptr);
}

std::optional<double> LumoUtils::GetNonNegativeNumber(const engine::JsonNode& document,
                                                      std::string_view key) {
    const std::optional<double> value = document[key].AsNumber();
    // Zero passes as a real value. A negative one reads as absent, and the caller's default then
    // applies: a ConfigMaxAgeDays of -5 leaves a kept copy without an age limit, and a
    // MinFetchIntervalSeconds of -5 means the server is asked.
    if (value && *value < 0) {
        engine::log().Warning("JSON value \"" + std::string(key) + "\" is negative; it is ignored");
        return std::nullopt;
    }
    return value;
}
