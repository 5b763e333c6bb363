#pragma once
// Mappings between the remote ads configuration's texts and the SDK's enumerations, from a domain
// to its server base URL, and from the SDK's banner values to the AdMob client's. Texts compare
// exactly and case-sensitively; an unknown text gives the documented fallback, never an error.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/json/JsonNode.h"
#include "sdk/core/LumoEnums.h"

namespace engine {
class Engine;
}

class LumoUtils {
  public:
    // The domain's base URL (ending in "/") from the engine's application settings; empty for
    // NONE, for a value outside the enumeration and for a domain the settings do not name.
    static std::string GetDomainStringFromEnum(engine::Engine& engine, DomainName domain);
    static AdNetworkName GetNetworkNameEnumFromString(std::string_view text);
    static PlaceholderName GetPlaceholderNameEnumFromString(std::string_view text);
    // Unknown texts give Top; Center is never produced.
    static BannerPosition GetBannerPositionEnumFromString(std::string_view text);
    // Unknown texts give Banner.
    static BannerSize GetBannerSizeEnumFromString(std::string_view text);
    // No size for NONE or any other value outside the five sizes.
    static std::optional<admob::AdSize> GetAdmobBannerSizeFromLumoBannerSize(BannerSize size);
    // Top to BottomRight pass through; everything else, Center included, gives TopRight.
    static admob::AdPosition GetAdmobBannerPosFromLumoBannerPos(BannerPosition position);
    // A random number from 0 to 100 of the engine's random numbers as decimal text ("." whatever
    // the locale), for the "?random=" suffix that keeps every cache on the way from answering for
    // the server.
    static std::string RandomNumberText(engine::Engine& engine);
    // The number at `key` of a document, for the optional settings of the SDK's documents:
    // nothing when absent; a value of another type, or a negative one, is warned about and reads
    // as absent.
    static std::optional<double> GetNonNegativeNumber(const engine::JsonNode& document,
                                                      std::string_view key);
};
