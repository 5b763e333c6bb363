/*
 * Writes a scene description as scene JSON, fills a test world with the resources it needs, and
 * later turns the world's log and trace into strings. The constructor only prepares: nothing is
 * loaded until the test calls Load(), so the base URL, assets and recording are all in place by
 * then. SdkLinesOf() works on the output of SdkLines() and depends on its "level Reporter: text"
 * form.
 */
#include "support/SdkWorld.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "busgame/GameComponents.h"
#include "platform/base/Trace.h"
#include "platform/res/Assets.h"
#include "support/ShippedScene.h"

namespace sdktest {

namespace {

constexpr std::string_view kLoggerPrefix = "LumoLogsManager: ";

// `fields` is JSON text and parse() throws if it is malformed, so a mistake in a scene's fields
// shows up while the world is being built.
nlohmann::ordered_json Component(const std::string& type, const std::string& fields) {
    return {{"type", type}, {"fields", nlohmann::ordered_json::parse(fields)}};
}

}  // namespace

std::string SdkScene::Json() const {
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    // The domain goes through the JSON library rather than being pasted into text, so quotes or
    // backslashes in it are escaped.
    components.push_back(Component("LumoAllPluginsDonotDestroy",
                                   nlohmann::ordered_json{{"_domianNameURL", domain}}.dump()));
    components.push_back(Component("LumoLogsManager", "{}"));
    if (ads)
        components.push_back(Component("LumoAdsManager", adsFields));
    if (analytics)
        components.push_back(Component("LumoAnalyticsManager", analyticsFields));
    if (crossPromo)
        components.push_back(Component("CrossPromotionServerController", "{}"));
    // The outer braces hold one object, which makes this an array of one, so push_back() below can
    // add the shipped object beside "LumoSDK".
    nlohmann::ordered_json objects = {
        {{"name", "LumoSDK"}, {"active", active}, {"components", components}}};
    if (crossPromo)
        objects.push_back(testing_support::ShippedSceneObject("Splash", "CrossPromotion"));
    return nlohmann::ordered_json{{"objects", objects}}.dump();
}

std::string PackagedResource(const std::string& name) {
    // value() throws when there is no text to return, so a missing packaged file stops the test
    // instead of passing as an empty resource.
    return engine::ReadFile(std::string(BUSGAME_ASSETS_DIR) + "/resources/" + name + ".json")
        .value();
}

SdkWorld::SdkWorld(const std::string& baseUrl, const SdkScene& scene, const Resources& overrides)
    : world_({{"First", scene.Json()}}) {
    // Makes the game's component types known before a scene that names them is loaded.
    RegisterGameComponents();
    world_.engine().app().OverrideSdkBaseUrl(baseUrl);
    Resources resources = {{"AdsData", PackagedResource("AdsData")},
                           {"AnalyticsData", PackagedResource("AnalyticsData")}};
    // An override replaces the packaged text of the same name or adds a new resource. One without
    // a value also replaces it, and the loop below then writes no file: that is how a test leaves
    // a resource out.
    for (const auto& [name, text] : overrides)
        resources[name] = text;
    for (const auto& [name, text] : resources) {
        if (text)
            world_.WriteAsset("resources/" + name + ".json", *text);
    }
    if (scene.crossPromo) {
        for (const auto& [path, bytes] : testing_support::ShippedSprites())
            world_.WriteAsset(path, bytes);
    }
    // Switched on before any Load(), so the trace readers also see what happens during loading.
    world_.trace().SetRecording(true);
}

std::vector<std::string> SdkWorld::SdkLines() const {
    std::vector<std::string> lines;
    for (const auto& line : world_.log().Lines()) {
        // Lines from elsewhere are left out. At a level named L, "LumoLogsManager: A: b" becomes
        // "L A: b".
        if (line.text.starts_with(kLoggerPrefix)) {
            lines.push_back(std::string(engine::LogLevelName(line.level)) + " " +
                            line.text.substr(kLoggerPrefix.size()));
        }
    }
    return lines;
}

std::vector<std::string> SdkWorld::SdkLinesOf(const std::vector<std::string>& reporters) const {
    std::vector<std::string> lines;
    for (const std::string& line : SdkLines()) {
        // "level Reporter: text"
        const std::size_t start = line.find(' ') + 1;
        // In "L CrossPromoBanner: hi" start is 2 and the first colon is at 18, so 16 characters
        // are taken: "CrossPromoBanner". Later colons in the text do not matter, and the name has
        // to match in full.
        const std::string reporter = line.substr(start, line.find(':') - start);
        if (std::find(reporters.begin(), reporters.end(), reporter) != reporters.end())
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SdkWorld::AnalyticsCalls() const {
    std::vector<std::string> calls;
    for (const auto& line : world_.trace().Recorded()) {
        if (line["kind"] != "analytics")
            continue;
        std::string call = line["service"].get<std::string>();
        // Trace lines come in two shapes. One with an event becomes "service event"; any other
        // must carry a call and its settings, which are all spelled out.
        if (line.contains("event")) {
            call.append(" ").append(line["event"].get<std::string>());
        } else {
            call.append(" ").append(line["call"].get<std::string>());
            // dump() writes each setting as JSON whatever its type, so true gives
            // "logEnabled=true", while a string would keep its quotes. The key is read as a string
            // and appears without them.
            call += " apiKey=" + line["apiKey"].get<std::string>() +
                    " logEnabled=" + line["logEnabled"].dump() +
                    " logLevel=" + line["logLevel"].dump() +
                    " crashReporting=" + line["crashReporting"].dump();
        }
        calls.push_back(call);
    }
    return calls;
}

}  // namespace sdktest
