#pragma once
// Fetches the game's ads configuration from the chosen domain's SDK server (or reads the copy
// packaged with the app), writes it into the ads manager's settings and then raises
// onPopulateLumoAdsParmsCallback, on which the ads manager sets up the ad networks. One per engine.
#include <string>
#include <string_view>

#include "platform/base/Multicast.h"
#include "platform/json/JsonNode.h"
#include "sdk/core/LumoConfigDownload.h"

class LumoAdsManager;

class AdMediationServerController
    : public LumoConfigDownload<AdMediationServerController, LumoAdsManager> {
  public:
    using OnPopulateLumoAdsParm = engine::Multicast<>;

    static constexpr std::string_view AdsMediationURL = "AdsMediation/";
    static constexpr LumoConfigTexts kTexts{AdsMediationURL, "AdsMediation",
                                            "Dear Developer Select Domain Name For Cross Promotion",
                                            "AllDataJson: "};

    // The engine's controller, made on first use.
    static AdMediationServerController& Instance(engine::Engine& engine);

    // Raised once a document with "AdType" has been applied.
    OnPopulateLumoAdsParm onPopulateLumoAdsParmsCallback;

    // Blocks until the request is done or its time-out expires (uses the request that SendRequest
    // sent at the manager's creation), then applies the document or falls back.
    void DownloadAdsData(LumoAdsManager& manager);
    void populateLumoAdsParamsFromResponse(const engine::JsonNode& document,
                                           LumoAdsManager& manager);
    // The ads-disabled state: logs on, ads off, empty identifiers, default mediation records.
    void populateLumoAdsParamsEmpty(LumoAdsManager& manager);
    // A parsed text is applied as a document, an unparseable one gives the ads-disabled state.
    void populateLumoAdsParamsFromFile(const std::string& text, LumoAdsManager& manager);

  private:
    // What the engine keeps: only a nested class may make the controller.
    struct Held;
    AdMediationServerController() = default;
};
