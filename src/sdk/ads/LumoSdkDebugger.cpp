/*
 * Gathers the state of the ads and analytics objects into one JSON report and turns that report
 * into indented text. Report is the single place that reads the live objects; Lines and the
 * scenario step both work from its result, so a new fact has to be added there first. The helpers
 * above it each build one section, sharing the unit layout made by Unit and completed by Waiting.
 * Sections whose manager does not exist are left out, and Lines tests for them before reading.
 */
#include "sdk/ads/LumoSdkDebugger.h"

#include <memory>
#include <optional>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/Advertisement.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/base/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/runner/ScenarioSteps.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "sdk/analytics/LumoAnalyticsServerController.h"

namespace {

using Json = nlohmann::ordered_json;

// Retry waits and pacing figures in the report are both worked out against this clock.
double Now(const LumoAdsManager& ads) {
    return ads.engine().time().realtimeSinceStartup();
}

// Gives each unit the same four keys, which Lines reads without testing. An absent id becomes
// empty text for that reason.
Json Unit(const char* network, const char* format, const std::optional<std::string>& id,
          std::string state) {
    return {{"network", network},
            {"format", format},
            {"unit", id.value_or("")},
            {"state", std::move(state)}};
}

// A unit that is not ready: failed with the last error and the retry's due time when its last
// load failed (counted as `retryUnit`), else loading.
Json Waiting(const LumoAdsManager& ads, Json unit, const std::string& retryUnit) {
    // Loading is the assumption until a failure record says otherwise. After a failure whose due
    // time has passed, the state stays failed but retryIn is left out.
    unit["state"] = "loading";
    if (const auto failure = ads.loadRetry.FailureOf(retryUnit, Now(ads))) {
        unit["state"] = "failed";
        unit["error"] = failure->error;
        if (failure->retryIn)
            unit["retryIn"] = *failure->retryIn;
    }
    return unit;
}

// Not set up, loading, ready, or failed.
Json FullScreenUnit(const LumoAdsManager& ads, const char* format,
                    const std::shared_ptr<admob::FullScreenAd>& ad,
                    const std::optional<std::string>& id) {
    // Without an ad object the configured id is shown; with one, the id the ad was really made
    // with.
    if (!ad)
        return Unit("admob", format, id, "not set up");
    Json unit = Unit("admob", format, ad->unitId(), "ready");
    // Being loaded is tested first, so an old failure record cannot hide an ad that is ready.
    if (ad->IsLoaded())
        return unit;
    // This text must match the one given to LumoLoadRetry::Failed, format and id included;
    // otherwise no record is found and a failed unit reads as loading.
    return Waiting(ads, std::move(unit), std::string("admob ") + format + " " + ad->unitId());
}

Json BannerUnit(const LumoAdsManager& ads, const char* format,
                const std::shared_ptr<admob::BannerView>& view,
                const std::optional<std::string>& id) {
    if (!view)
        return Unit("admob", format, id, "not set up");
    // Tested before loaded() so that a destroyed view is not reported as loading or ready.
    if (view->destroyed())
        return Unit("admob", format, id, "destroyed");
    // The empty state is a placeholder that Waiting overwrites. The retry key uses the view's own
    // id, while the report shows the configured one.
    if (!view->loaded())
        return Waiting(ads, Unit("admob", format, id, ""),
                       std::string("admob ") + format + " " + view->unitId());
    return Unit("admob", format, id, view->visible() ? "ready, shown" : "ready, hidden");
}

Json Units(const LumoAdsManager& ads) {
    const LumoAdNetworkIDS& ids = ads._lumoAdNetworkIDS;
    Json units = Json::array();
    units.push_back(BannerUnit(ads, "banner", ads.bannerView, ids._admobBannerID));
    units.push_back(BannerUnit(ads, "banner2", ads.bannerView2, ids._admobBannerID2));
    units.push_back(BannerUnit(ads, "native", ads.nativeRectView, ids._admobNativeRectID));
    units.push_back(
        FullScreenUnit(ads, "interstitial", ads.AM_Interstitial, ids._admobInterstitialID));
    units.push_back(
        FullScreenUnit(ads, "interstitial", ads.AM_InterstitialHigh, ids._admobInterstitialIDHigh));
    units.push_back(FullScreenUnit(ads, "rewarded", ads.AM_rewardedAd, ids._admobRewardedID));
    // Unity counts as set up when ads are enabled, its app id has text and the populate callback
    // has been counted at least once.
    const bool unity = ads._AllEnabled && ids._unityAppID && !ids._unityAppID->empty() &&
                       ads.populateCallbackCount > 0;
    for (const auto& [format, placement] : {std::pair{"interstitial", ads.UnityAdVideoPlacement},
                                            std::pair{"rewarded", ads.UnityAdRewardPlacement},
                                            std::pair{"banner", ads.UnityAdBannerPlacement}}) {
        Json unit = Unit("unity", format, placement, unity ? "ready" : "not set up");
        // Readiness is asked only once Unity is set up; before that the unit keeps "not set up"
        // and no failure is looked up.
        if (unity && !unityads::Advertisement::IsReady(ads.engine(), placement))
            unit = Waiting(ads, std::move(unit), ads.UnityUnit(placement));
        units.push_back(std::move(unit));
    }
    return units;
}

// A template because the interstitial and rewarded mediations are passed through the same code; it
// needs just a _placeHolder list. Network order is kept, and if a placeholder name occurs twice
// the later list replaces the earlier.
template <class Mediation>
Json Placements(const Mediation& mediation) {
    Json placements = Json::object();
    for (const PlaceHolder& placement : mediation._placeHolder) {
        Json networks = Json::array();
        for (const AdNetworkName network : placement._adNetworkName)
            networks.push_back(EnumName(network));
        placements[EnumName(placement._placeholderName)] = networks;
    }
    return placements;
}

// A line is what stands before a '\n', so text after the last one would be dropped. Describe ends
// its lines with '\n': "a\nb\n" gives a and b, and empty text gives an empty array.
Json SplitLines(const std::string& text) {
    Json lines = Json::array();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Strings are returned bare, since dump() would put quotes round them; other values take their
// JSON form, such as 3 or true.
std::string Text(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

nlohmann::ordered_json LumoSdkDebugger::Report(engine::Engine& engine) {
    Json report;
    // A braced list of pairs that each begin with a string becomes a JSON object here, not an
    // array of arrays.
    report["configurations"] = {
        {"ads", AdMediationServerController::Instance(engine).configSource},
        {"analytics", LumoAnalyticsServerController::Instance(engine).configSource}};
    const LumoAdsManager* ads = LumoAdsManager::Instance(engine);
    // These sections are added together, which lets Lines test for "units" alone before reading
    // adsEnabled, placements and pacing.
    if (ads) {
        report["adsEnabled"] = ads->_AllEnabled;
        report["units"] = Units(*ads);
        report["placements"] = {
            {"interstitial", Placements(ads->_lumoAdType._lumoInterstitialMediation)},
            {"rewarded", Placements(ads->_lumoAdType._lumoRewardedMediation)}};
        report["pacing"] = SplitLines(ads->interstitialPacing.Describe(Now(*ads)));
        // Present only while revenue logging is on; it reaches the trace through the report, but
        // Lines does not print it.
        if (ads->logAdRevenue)
            report["adRevenue"] = ads->adRevenueThisSession;
    }
    Json events = Json::array();
    if (const auto* networks = engine.TryModule<ads::AdNetworks>()) {
        for (const Json& event : networks->recentEvents())
            events.push_back(event);
    }
    // Written even when empty, because Lines loops over it without a test.
    report["adEvents"] = events;
    if (const LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine)) {
        const LumoAnalyticsQueue& queue = analytics->analyticsQueue;
        Json waiting = Json::array();
        for (const LumoAnalyticsQueue::Event& event : queue.waiting())
            waiting.push_back(event.name);
        report["analyticsQueue"] = {{"batching", queue.batching()}, {"waiting", waiting}};
    }
    return report;
}

// The report is const, and reading a missing key of a const JSON object is undefined, so optional
// parts must be guarded by contains().
std::vector<std::string> LumoSdkDebugger::Lines(engine::Engine& engine) {
    const Json report = Report(engine);
    std::vector<std::string> lines = {"Lumo SDK debugger (F1 closes)", "Configurations"};
    for (const auto& [kind, source] : report["configurations"].items())
        lines.push_back("  " + kind + ": " + Text(source));
    if (report.contains("units")) {
        lines.push_back(std::string("Units (ads ") +
                        (report["adsEnabled"].get<bool>() ? "on" : "off") + ")");
        // A failed unit comes out like "  unity banner b1: failed (no fill), retry in 1.5 s"; the
        // last two parts appear only if Waiting set them.
        for (const Json& unit : report["units"]) {
            std::string line = "  " + Text(unit["network"]) + " " + Text(unit["format"]) + " " +
                               Text(unit["unit"]) + ": " + Text(unit["state"]);
            if (unit.contains("error"))
                line += " (" + Text(unit["error"]) + ")";
            if (unit.contains("retryIn"))
                line += ", retry in " + engine::NumberText(unit["retryIn"].get<double>()) + " s";
            lines.push_back(line);
        }
        lines.push_back("Placements");
        for (const auto& [kind, placements] : report["placements"].items()) {
            for (const auto& [name, networks] : placements.items()) {
                std::string order;
                for (const Json& network : networks) {
                    // Appended piece by piece: GCC 12 sees a false overlap in `"..." + string`.
                    order.append(order.empty() ? "" : ", ").append(Text(network));
                }
                lines.push_back("  " + kind + " " + name + ": " + order);
            }
        }
        lines.push_back("Pacing");
        for (const Json& line : report["pacing"])
            lines.push_back("  " + Text(line));
    }
    lines.push_back("Last ad events");
    // Prints an event's values without their keys. The line starts with one space and each value
    // brings another, so values "shown" and 3 give "  shown 3", indented like the other entries.
    for (const Json& event : report["adEvents"]) {
        std::string line = " ";
        for (const auto& [key, value] : event.items())
            line.append(" ").append(Text(value));
        lines.push_back(line);
    }
    if (report.contains("analyticsQueue")) {
        const Json& queue = report["analyticsQueue"];
        lines.push_back("Analytics queue (" +
                        std::string(queue["batching"].get<bool>() ? "batching" : "sent at once") +
                        "): " + std::to_string(queue["waiting"].size()) + " waiting");
        for (const Json& name : queue["waiting"])
            lines.push_back("  " + Text(name));
    }
    return lines;
}

void LumoSdkDebugger::AddSteps(engine::ScenarioSteps& steps) {
    steps.Add("sdk_debugger",
              [](const engine::StepArgs& args) -> std::unique_ptr<engine::ScenarioStep> {
                  args.Only({});
                  // The report is taken when the action runs, not when the step is built, so it
                  // shows the state at that point of the scenario.
                  return std::make_unique<engine::ActionStep>([](engine::Engine& engine) {
                      engine.trace().Write("sdk_debugger", Report(engine));
                  });
              });
}
