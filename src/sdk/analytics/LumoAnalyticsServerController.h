#pragma once
// Fetches the game's analytics configuration from the chosen domain's SDK server (or reads the
// copy packaged with the app), writes it into the analytics manager's settings and then raises
// onPopulateLumoAdsParmsCallback, on which the manager starts Flurry. One per engine.
#include <string>
#include <string_view>

#include "platform/base/Multicast.h"
#include "platform/json/JsonNode.h"
#include "sdk/core/LumoConfigDownload.h"

class LumoAnalyticsManager;

class LumoAnalyticsServerController
    : public LumoConfigDownload<LumoAnalyticsServerController, LumoAnalyticsManager> {
  public:
    using OnPopulateLumoAdsParm = engine::Multicast<>;

    static constexpr std::string_view LumoAnalyticsURL = "LumoAnalytics/";
    static constexpr LumoConfigTexts kTexts{LumoAnalyticsURL, "LumoAnalytics",
                                            "Dear Developer Select Domain Name", "AllJsonData: "};

    // The engine's controller, made on first use.
    static LumoAnalyticsServerController& Instance(engine::Engine& engine);

    // Raised once a document with "AnalyticsEnabled" true has been applied.
    OnPopulateLumoAdsParm onPopulateLumoAdsParmsCallback;

    // Blocks until the request is done or its time-out expires (uses the request that SendRequest
    // sent at the manager's creation), then applies the document or falls back.
    void DownloadAllJsonData(LumoAnalyticsManager& manager);
    void populateLumoAnalyticsParamsFromResponse(const engine::JsonNode& document,
                                                 LumoAnalyticsManager& manager);
    // The analytics-off state: analytics and debug mode off, both keys empty.
    void PopulateLumoAnalyticsParamsEmpty(LumoAnalyticsManager& manager);
    // A parsed text is applied as a document, an unparseable one gives the analytics-off state.
    void populateLumoAnalyticsParamsFromFile(const std::string& text,
                                             LumoAnalyticsManager& manager);

  private:
    // What the engine keeps: only a nested class may make the controller.
    struct Held;
    LumoAnalyticsServerController() = default;
};
