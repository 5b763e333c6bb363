// Start-up of the first scene with both configuration downloads, against nginx, a refused port and
// a listener that never answers.
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/WebRequests.h"
#include "support/LoopbackPort.h"
#include "support/SdkServer.h"
#include "support/SdkWorld.h"
#include "support/TempDir.h"

namespace {

using sdktest::LoopbackPort;
using sdktest::PackagedResource;
using sdktest::SdkScene;
using sdktest::SdkServer;
using sdktest::SdkWorld;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A file that cannot be opened gives an empty list, so a missing file shows up as a failed
// comparison in the caller.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Gives the "service event" form of the expected event list, for example "flurry VersionNo_1.0.0",
// so one list serves both the calls and the saved file.
std::string EventLine(const nlohmann::json& line) {
    return line["service"].get<std::string>() + " " + line["event"].get<std::string>();
}

TEST(SdkStartupTest, BothRequestsGoOutAtCreationAndTheServersDocumentsAreApplied) {
    testing_support::TempDir data;
    // The SDK node starts inactive, so loading creates no requests yet and the test can look at
    // the moment of activation by itself.
    SdkWorld sdk(SdkServer::Get().Url(""), SdkScene{.active = false});
    // Set before the SDK wakes, so that events.jsonl is written to the temporary folder read
    // below.
    sdk.world().engine().app().SetDataPath(data.path());
    sdk.Load();

    sdk.sdk().SetActive(true);
    // Checked before another frame runs: activation alone has sent both requests, one for the ads
    // and one for the analytics document.
    EXPECT_EQ(engine::webRequests().InFlight(), 2u);
    EXPECT_THAT(sdk.SdkLines(), IsEmpty());  // everything is reported by the start steps
    sdk.world().Frames(1);

    // The server's documents have test mode and debug mode on, the packaged ones off.
    EXPECT_TRUE(sdk.ads()._TestMode);
    EXPECT_EQ(sdk.ads().populateCallbackCount, 1);
    EXPECT_TRUE(sdk.analytics()._DebugMode);
    EXPECT_THAT(sdk.SdkLinesOf({"LumoAnalyticsManager", "LumoAnalyticsServerController"}),
                ElementsAre("info LumoAnalyticsManager: Analytics are enabled From Server Side",
                            "info LumoAnalyticsManager: LumoAnalytics EVENT: "
                            "GameLaunch_com.lumo.busmissions",
                            "info LumoAnalyticsManager: LumoAnalytics EVENT: VersionNo_1.0.0",
                            "info LumoAnalyticsManager: LumoAnalytics EVENT: "
                            "DomainName_NORVEL_DOT_COM"));
    // Each event goes to Flurry first and then to Firebase, so three events make six entries.
    const std::vector<std::string> events = {"flurry GameLaunch_com.lumo.busmissions",
                                             "firebase GameLaunch_com.lumo.busmissions",
                                             "flurry VersionNo_1.0.0",
                                             "firebase VersionNo_1.0.0",
                                             "flurry DomainName_NORVEL_DOT_COM",
                                             "firebase DomainName_NORVEL_DOT_COM"};
    // Flurry has to be started before its first event. logEnabled is true here because the
    // server's document turns debug mode on; the timeout test below sees false.
    std::vector<std::string> calls = {
        "flurry start apiKey=K7J1R8S6I1G7D4C6Q8TI logEnabled=true logLevel=2 crashReporting=true"};
    calls.insert(calls.end(), events.begin(), events.end());
    EXPECT_EQ(sdk.AnalyticsCalls(), calls);

    // Called by hand because the test has no real shutdown; it adds one more event for each
    // service and the saved file is read only afterwards.
    sdk.world().engine().lifecycle().ApplicationQuit(sdk.world().engine().scenes().Roots());
    std::vector<std::string> saved;
    for (const std::string& line : ReadLines(data / "events.jsonl")) {
        const auto fields = nlohmann::json::parse(line);
        // The quit events carry the same frame as the start events, since no frame runs in
        // between.
        EXPECT_EQ(fields["frame"], 2);
        saved.push_back(EventLine(fields));
    }
    // The file holds events only: the Flurry start call is left out, and the two quit entries
    // bring the six to eight.
    std::vector<std::string> expected = events;
    expected.push_back("flurry OnApplicationQuit");
    expected.push_back("firebase OnApplicationQuit");
    EXPECT_EQ(saved, expected);
}

TEST(SdkStartupTest, NeverAnsweringServerTimesOutBothDownloadsIntoThePackagedDocuments) {
    // Declared before the world, so the listener is destroyed after it and stays open for as long
    // as requests may be waiting.
    const LoopbackPort silent = LoopbackPort::Silent();
    SdkWorld sdk(silent.Url(""));
    sdk.Load();

    // Leaves out the first letter, so both "Timed out" and "timed out" match.
    const auto timedOut = [](const std::string& reporter) {
        return AllOf(StartsWith("error " + reporter + ": "), HasSubstr("imed out"));
    };
    // No extra frame is needed: by the time Load() returns, both downloads have failed and been
    // reported, the ads one first.
    EXPECT_THAT(sdk.SdkLinesOf({"AdMediationServerController", "LumoAnalyticsServerController"}),
                ElementsAre(timedOut("AdMediationServerController"),
                            timedOut("LumoAnalyticsServerController")));
    // The logged text equals the packaged document, which shows where the values checked below
    // come from.
    EXPECT_THAT(sdk.SdkLines(), testing::Contains("info LumoAnalyticsManager: jsonString: " +
                                                  PackagedResource("AnalyticsData")));
    EXPECT_FALSE(sdk.ads()._TestMode);
    // The fallback raises the callback too, and just once, so the ads manager is filled in as
    // after a good download.
    EXPECT_EQ(sdk.ads().populateCallbackCount, 1);
    EXPECT_TRUE(sdk.analytics()._AnalyticsEnabled);
    EXPECT_FALSE(sdk.analytics()._DebugMode);
    // Only the first call matters here: Flurry still starts from the packaged document, with
    // logging off.
    EXPECT_EQ(sdk.AnalyticsCalls().front(),
              "flurry start apiKey=K7J1R8S6I1G7D4C6Q8TI logEnabled=false logLevel=2 "
              "crashReporting=true");
}

TEST(SdkStartupTest, DomainNoneSendsNoRequestAndReadsNoFallback) {
    // Any request would show as a connection error.
    const LoopbackPort refused = LoopbackPort::Refusing();
    // With no document to apply, the scene itself must turn analytics on, or there would be no
    // events to check at the end.
    SdkWorld sdk(refused.Url(""), SdkScene{.domain = "NONE",
                                           .analyticsFields = R"({"_AnalyticsEnabled": true})",
                                           .active = false});
    sdk.Load();
    sdk.sdk().SetActive(true);
    // Checked right after activation, the point at which the first test already has two requests
    // in flight.
    EXPECT_EQ(engine::webRequests().InFlight(), 0u);
    sdk.world().Frames(1);

    // "GameObject" is in the filter so that a line from that reporter would break the match as
    // well.
    EXPECT_THAT(
        sdk.SdkLinesOf(
            {"AdMediationServerController", "LumoAnalyticsServerController", "GameObject"}),
        ElementsAre(
            "error AdMediationServerController: Dear Developer Select Domain Name For Cross "
            "Promotion",
            "error LumoAnalyticsServerController: Dear Developer Select Domain Name"));
    // The timeout test finds the packaged text behind "jsonString"; its absence here shows that no
    // packaged document was applied.
    for (const std::string& line : sdk.SdkLines())
        EXPECT_THAT(line, testing::Not(HasSubstr("jsonString")));
    // Without a document the callback is not raised, so the ads manager keeps its closed gate.
    EXPECT_EQ(sdk.ads().populateCallbackCount, 0);
    EXPECT_FALSE(sdk.ads()._AllEnabled);
    // The scene's values stay: analytics on without a Flurry key, so Firebase alone.
    EXPECT_EQ(sdk.AnalyticsCalls(),
              (std::vector<std::string>{"firebase GameLaunch_com.lumo.busmissions",
                                        "firebase VersionNo_1.0.0", "firebase DomainName_NONE"}));
}

}  // namespace
