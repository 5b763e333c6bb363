// The analytics configuration and events, against nginx.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "platform/base/Trace.h"
#include "support/ContentServer.h"
#include "support/SdkWorld.h"

namespace {

using sdktest::ContentServer;
using sdktest::SdkScene;
using sdktest::SdkWorld;
using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<std::string> kStartupEvents = {"GameLaunch_com.lumo.busmissions",
                                                 "VersionNo_1.0.0", "DomainName_NORVEL_DOT_COM"};

// Each start-up event to the given services, in order.
std::vector<std::string> StartupCalls(const std::vector<std::string>& services) {
    // Events are the outer loop and services the inner one: {"flurry", "firebase"} gives both
    // launch calls first, then both version calls, then both domain calls, six in all.
    std::vector<std::string> calls;
    for (const std::string& event : kStartupEvents) {
        for (const std::string& service : services)
            calls.push_back(service + " " + event);
    }
    return calls;
}

// Takes the first list by value and extends that copy, so it can be used inside the table's
// initialisers.
std::vector<std::string> Concat(std::vector<std::string> first,
                                const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// Used with 3 for a line that each of the three start-up events causes. `times` must not be
// negative, as it is converted to an unsigned size.
std::vector<std::string> Repeat(const std::string& line, int times) {
    return std::vector<std::string>(times, line);
}

const std::string kEnabled = "info LumoAnalyticsManager: Analytics are enabled From Server Side";
// Logged when Flurry is to be started and again for each event that cannot go to it. An enabled
// document without an id therefore gives four lines, one plus three.
const std::string kNoFlurryId = "info LumoAnalyticsManager: Flurry Id empty";

TEST(AnalyticsTest, AppliesTheServersDocumentAndSendsTheStartupEvents) {
    struct Case {
        std::string name;  // also the case's folder on the server
        std::string document;
        // Values the manager has from the scene before the document is applied; "{}" sets none.
        std::string sceneFields;
        // Lines of the manager and its loader.
        std::vector<std::string> lines;
        // The calls that reach the services, Flurry's start included, in order.
        std::vector<std::string> calls;
        bool enabled;
        bool debug;
        // nullopt means that neither scene nor document gave an id; "" means that the document
        // gave an empty one.
        std::optional<std::string> flurryId;
    };
    // A document that does not enable analytics changes no field: in "disabled" the debug mode
    // stays false and the id unset, although the document carries both. The text "yes" does not
    // count as true. In the last case the scene's own true therefore stays in force and the events
    // still reach Firebase, but Flurry is never started, so its missing id is logged three times
    // and not four.
    const Case cases[] = {
        {"debug",
         R"({"AnalyticsEnabled": true, "DebugMode": true,
            "AnalyticsIDs": {"FlurryID": "F1", "OneSignalID": "o1"}})",
         "{}",
         {kEnabled,
          "info LumoAnalyticsManager: LumoAnalytics EVENT: GameLaunch_com.lumo.busmissions",
          "info LumoAnalyticsManager: LumoAnalytics EVENT: VersionNo_1.0.0",
          "info LumoAnalyticsManager: LumoAnalytics EVENT: DomainName_NORVEL_DOT_COM"},
         Concat({"flurry start apiKey=F1 logEnabled=true logLevel=2 crashReporting=true"},
                StartupCalls({"flurry", "firebase"})),
         true,
         true,
         "F1"},
        {"debug-mode-missing-keeps-the-scene-value",
         R"({"AnalyticsEnabled": true, "AnalyticsIDs": {"FlurryID": "F2"}})",
         R"({"_DebugMode": false})",
         {kEnabled},
         Concat({"flurry start apiKey=F2 logEnabled=false logLevel=2 crashReporting=true"},
                StartupCalls({"flurry", "firebase"})),
         true,
         false,
         "F2"},
        {"no-ids", R"({"AnalyticsEnabled": true})", "{}",
         Concat({kEnabled, "error LumoAnalyticsServerController: Error in json response format",
                 kNoFlurryId},
                Repeat(kNoFlurryId, 3)),
         StartupCalls({"firebase"}), true, false, std::nullopt},
        {"no-ids-with-a-scene-key",
         R"({"AnalyticsEnabled": true, "DebugMode": false})",
         R"({"_DebugMode": true, "_adAnalyticsIDS": {"_FlurryID": "scene-key"}})",
         {kEnabled, "error LumoAnalyticsServerController: Error in json response format"},
         Concat({"flurry start apiKey=scene-key logEnabled=false logLevel=2 crashReporting=true"},
                StartupCalls({"flurry", "firebase"})),
         true,
         false,
         "scene-key"},
        {"empty-flurry-id",
         R"({"AnalyticsEnabled": true, "AnalyticsIDs": {"FlurryID": "", "OneSignalID": "o2"}})",
         "{}", Concat({kEnabled, kNoFlurryId}, Repeat(kNoFlurryId, 3)), StartupCalls({"firebase"}),
         true, false, ""},
        {"disabled",
         R"({"AnalyticsEnabled": false, "DebugMode": true, "AnalyticsIDs": {"FlurryID": "F3"}})",
         R"({"_AnalyticsEnabled": false})",
         Concat({"info LumoAnalyticsManager: Analytics are Disabled From Server Side"},
                Repeat("info LumoAnalyticsManager: Analytics are disabled From Server", 3)),
         {},
         false,
         false,
         std::nullopt},
        {"disabled-keeps-analytics-on-from-the-scene", R"({"AnalyticsEnabled": "yes"})",
         R"({"_AnalyticsEnabled": true})",
         Concat({"info LumoAnalyticsManager: Analytics are Disabled From Server Side"},
                Repeat(kNoFlurryId, 3)),
         StartupCalls({"firebase"}), true, false, std::nullopt},
    };
    // One server serves all rows; each row has its own folder, so no row can be given another's
    // documents.
    ContentServer server;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Ads off keeps the SDK's log switch on.
        server.Write(row.name + "/AdsMediation/com.lumo.busmissions.json",
                     R"({"LumoLogs": true, "AllEnabled": false})");
        // Both documents must be in place before Load, which fetches them.
        server.Write(row.name + "/LumoAnalytics/com.lumo.busmissions.json", row.document);
        SdkWorld sdk(server.Url(row.name + "/"), SdkScene{.analyticsFields = row.sceneFields});
        sdk.Load();
        // Only lines of these two classes are compared, so other parts of the SDK may log in
        // between without upsetting the order.
        EXPECT_EQ(sdk.SdkLinesOf({"LumoAnalyticsManager", "LumoAnalyticsServerController"}),
                  row.lines);
        // The document is logged exactly as received, line breaks included, so the row's text can
        // be compared unchanged.
        EXPECT_THAT(sdk.SdkLines(),
                    testing::Contains("info GameObject: AllJsonData: " + row.document));
        EXPECT_EQ(sdk.AnalyticsCalls(), row.calls);
        const LumoAnalyticsManager& analytics = sdk.analytics();
        // The fields are checked as well as the calls, since a value kept from the scene and one
        // taken from the document can lead to the same calls.
        EXPECT_EQ(analytics._AnalyticsEnabled, row.enabled);
        EXPECT_EQ(analytics._DebugMode, row.debug);
        EXPECT_EQ(analytics._adAnalyticsIDS._FlurryID, row.flurryId);
    }
}

// Most rows pass 7, which shows in the text only where the event uses a number and must leave the
// other texts untouched.
TEST(AnalyticsTest, EventTexts) {
    using E = LumoAnalyticsEvent;
    struct Case {
        LumoAnalyticsEvent event;
        int number;
        std::string text;
    };
    // A number loses its sign, so -3 gives "level_3_complete". INT_MIN is the edge: its magnitude,
    // 2147483648, is one more than an int can hold, so it cannot be had by negating the int. The
    // values 25, 33 and -1 have no text of their own and must give "unrecognized".
    const Case cases[] = {
        {E::DomainName, 7, "DomainName"},
        {E::VersionNo, 7, "VersionNo"},
        {E::GameLaunch, 7, "GameLaunch"},
        {E::PlayBtn, 7, "play_btn_click"},
        {E::SettingsBtn, 7, "settings_btn_click"},
        {E::RateUsBtn, 7, "rateus_btn_click"},
        {E::RateUsInGame, 7, "rateus_in_game"},
        {E::RateUsYes, 7, "rateus_yes"},
        {E::RateUsNo, 7, "rateus_no"},
        {E::MoreGamesBtn, 7, "moregames_btn_click"},
        {E::ExitBtn, 7, "exit_btn_click"},
        {E::HelpBtn, 7, "help_ban_click"},
        {E::ShopOpen, 7, "shop_open"},
        {E::WatchVideoUnlockLvl, 7, "watch_video_UnlcokLVL"},
        {E::WatchVideoEarnCoins, 7, "watch_video_EarnCoins"},
        {E::PlayerPurchased, 7, "player_7_purchased"},
        {E::PlayerSelect, 7, "player_7_selected"},
        {E::VehiclePurchased, 7, "vehicle_7_purchased"},
        {E::VehicleSelect, 7, "vehicle_7_selected"},
        {E::WeaponPurchased, 7, "weapon_7_purchased"},
        {E::WeaponSelect, 7, "weapon_7_selected"},
        {E::ToolPurchased, 7, "tool_7_purchased"},
        {E::ToolSelect, 7, "tool_7_selected"},
        {E::ItemPurchased, 7, "item_7_purchased"},
        {E::ItemSelect, 7, "item_7_selected"},
        {static_cast<E>(25), 7, "unrecognized"},
        {E::LevelPlay, 7, "level_7_play"},
        {E::LevelFailed, 7, "level_7_failed"},
        {E::LevelComplete, -3, "level_3_complete"},
        {E::LevelComplete, 0, "level_0_complete"},
        {E::LevelComplete, INT_MAX, "level_2147483647_complete"},
        {E::LevelComplete, INT_MIN, "level_2147483648_complete"},
        {E::GameModeSelected, 7, "gamemode_7_selected"},
        {E::OnApplicationPause, 7, "OnApplicationPause"},
        {E::OnApplicationResume, 7, "OnApplicationResume"},
        {E::OnApplicationQuit, 7, "OnApplicationQuit"},
        {static_cast<E>(33), 7, "unrecognized"},
        {static_cast<E>(-1), 7, "unrecognized"},
    };
    for (const Case& row : cases) {
        // The function is static, so the table needs no scene or manager. The rows have no names,
        // so a failure prints the event's value and the number instead.
        EXPECT_EQ(LumoAnalyticsManager::getStringFromEventType(row.event, row.number), row.text)
            << static_cast<int>(row.event) << ", " << row.number;
    }
}

TEST(AnalyticsTest, EventsGoOutAsTheirTextsOnlyFromACreatedManager) {
    // The scene below names its components by type, so these must be registered before it is
    // loaded.
    RegisterGameComponents();
    // Domain NONE: nothing is downloaded and the scene's values stay. The second manager sits on
    // an object that was never switched on, so its creation step has not run.
    testing_support::World world(
        {{"First", std::string(R"({"objects": [{"name": "LumoSDK", "components": [
        {"type": "LumoAllPluginsDonotDestroy"}, {"type": "LumoLogsManager"},
        {"type": "LumoAdsManager"},
        {"type": "LumoAnalyticsManager", "fields": {"_AnalyticsEnabled": true,
            "_adAnalyticsIDS": {"_FlurryID": "F9"}}}],
        "children": [{"name": "Asleep", "active": false, "components": [
            {"type": "LumoAnalyticsManager", "fields": {"_AnalyticsEnabled": true}}]}]}]})")}});
    world.Load("First");
    // Recording starts and the record is emptied after the load, so that the list below holds only
    // the calls made by this test.
    world.trace().SetRecording(true);
    world.trace().ClearRecorded();
    auto& manager = *world.Object("LumoSDK").GetComponent<LumoAnalyticsManager>();

    manager.LogEvent(LumoAnalyticsEvent::LevelComplete, -3);
    // Without a number the event counts as number 0, hence "level_0_play" below.
    manager.LogEvent(LumoAnalyticsEvent::LevelPlay);
    manager.LogEvent("free_text");
    // This manager has analytics enabled in its fields, so only the skipped creation step can hold
    // the event back. The component can still be reached and called although its object is
    // inactive.
    world.Object("LumoSDK/Asleep").GetComponent<LumoAnalyticsManager>()->LogEvent("dropped");

    std::vector<std::string> calls;
    // Reduces each record to "service event", so that the order across both services can be
    // compared in one list.
    for (const auto& line : world.trace().Recorded())
        calls.push_back(line["service"].get<std::string>() + " " +
                        line["event"].get<std::string>());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"flurry level_3_complete", "firebase level_3_complete",
                                        "flurry level_0_play", "firebase level_0_play",
                                        "flurry free_text", "firebase free_text"}));
    // The dropped event is not lost in silence: the manager that was never created logs this error
    // instead of sending.
    EXPECT_TRUE(world.log().Contains(
        engine::LogLevel::Error,
        "LumoLogsManager: LumoAnalyticsManager: LOAD SPLASH SCREEN ANALYTICS NOT WORKING..."));
}

}  // namespace
