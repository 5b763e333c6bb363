#pragma once
// A test world whose first scene holds the SDK's objects the way the game's first scene does,
// pointed at one SDK server for every domain, with the packaged resources the SDK falls back to.
// The trace is recorded from its construction on.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "support/World.h"

namespace sdktest {

// One "LumoSDK" node with the root (its domain), the logger and, when asked for, the two managers
// with the given scene fields (JSON objects); with cross promotion, also its downloader on that
// node and the game's own "CrossPromotion" object of its first scene (the three displays).
struct SdkScene {
    std::string domain = "NORVEL_DOT_COM";
    bool ads = true;
    bool analytics = true;
    bool crossPromo = false;
    std::string adsFields = "{}";
    std::string analyticsFields = "{}";
    bool active = true;

    std::string Json() const;
};

// Resource name to text; by default the game's own "AdsData" and "AnalyticsData". Overrides
// replace them, and one mapped to nothing is left out.
using Resources = std::map<std::string, std::optional<std::string>>;

class SdkWorld {
  public:
    explicit SdkWorld(const std::string& baseUrl, const SdkScene& scene = {},
                      const Resources& overrides = {});
    SdkWorld(const SdkWorld&) = delete;
    SdkWorld& operator=(const SdkWorld&) = delete;

    testing_support::World& world() { return world_; }
    const testing_support::World& world() const { return world_; }
    // Loads the first scene and runs its first frame: creation, then the start steps, which
    // download and apply both configurations.
    void Load() { world_.Load("First"); }
    engine::GameObject& sdk() { return world_.Object("LumoSDK"); }
    LumoAdsManager& ads() { return *sdk().GetComponent<LumoAdsManager>(); }
    LumoAnalyticsManager& analytics() { return *sdk().GetComponent<LumoAnalyticsManager>(); }

    // The SDK's log lines in order, as "info Reporter: text" or "error Reporter: text".
    std::vector<std::string> SdkLines() const;
    // Only the lines of these reporters.
    std::vector<std::string> SdkLinesOf(const std::vector<std::string>& reporters) const;
    // The analytics clients' calls from the trace, as "flurry start apiKey=K logEnabled=true
    // logLevel=2 crashReporting=true" or "firebase EVENT".
    std::vector<std::string> AnalyticsCalls() const;

  private:
    testing_support::World world_;
};

// The text of a packaged resource of the game.
std::string PackagedResource(const std::string& name);

}  // namespace sdktest
