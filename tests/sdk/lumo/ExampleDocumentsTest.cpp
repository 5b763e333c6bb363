// The example documents that the SDK server serves with every optional key: applied as the game's
// own, every key is read as the right type and switches its option on.
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/res/Assets.h"
#include "support/CrossPromoWorld.h"
#include "support/LoopbackPort.h"
#include "support/SdkServer.h"
#include "support/SdkWorld.h"
#include "support/TempDir.h"

namespace {

using sdktest::LoopbackPort;
using sdktest::SdkServer;
using sdktest::SdkWorld;
using testing::AllOf;
using testing::HasSubstr;

std::string Served(const std::string& path) {
    return engine::ReadFile((SdkServer::ContentDir() / path).string()).value();
}

TEST(ExampleDocumentsTest, EveryOptionalKeyIsReadWithoutWarningAndTakesEffect) {
    testing_support::TempDir data;
    LoopbackPort refused = LoopbackPort::Refusing();
    SdkWorld sdk(refused.Url(""), {},
                 {{"AdsData", Served("AdsMediation/com.lumo.sdkexample.json")},
                  {"AnalyticsData", Served("LumoAnalytics/com.lumo.sdkexample.json")}});
    sdk.world().engine().app().SetDataPath(data.path());
    sdk.Load();
    // The only warnings are the reports of the game's own event names, which break the rules.
    for (const auto& line : sdk.world().log().Lines()) {
        if (line.level == engine::LogLevel::Warning) {
            EXPECT_THAT(line.text, testing::StartsWith("Event name "));
        }
    }
    EXPECT_TRUE(sdk.ads().logAdRevenue);
    EXPECT_THAT(sdk.ads().interstitialPacing.Describe(0),
                AllOf(HasSubstr("InterstitialStartDelaySeconds: 30 s"),
                      HasSubstr("InterstitialMinIntervalSeconds: 60 s"),
                      HasSubstr("InterstitialMaxPerSession: 0 of 6"),
                      HasSubstr("InterstitialMaxPerDay: 0 of 20 today")));
    EXPECT_TRUE(sdk.analytics().analyticsQueue.batching());
    EXPECT_EQ(sdk.analytics().eventNames.mode(), LumoEventNameRules::Mode::Fix);
}

// The cross-promotion example, served as the group document: read without a warning, its answer
// is kept and the next start, within its fetch interval, asks nothing.
TEST(ExampleDocumentsTest, TheCrossPromotionExampleKeepsItsAnswerForItsFetchInterval) {
    testing_support::TempDir data;
    const auto server = sdktest::ServerFor("Group1", "1");
    sdktest::Serve(*server, Served("CrossPromotion/MoreApps.sdkexample.json"),
                   {"com.lumo.taxidriver", "com.lumo.tractorfarm", "com.lumo.truckcargo"});
    LoopbackPort refused = LoopbackPort::Refusing();
    for (const std::string& url : {server->Url(""), refused.Url("")}) {
        SCOPED_TRACE(url);
        sdktest::CrossPromoWorld cp(url);
        cp.world().engine().app().SetDataPath(data.path());
        cp.LoadAndDownload();
        EXPECT_EQ(cp.interstitial()._crossPromoAppsData.size(), 3u);
        // The refused port would log its connection error if it were asked.
        EXPECT_THAT(cp.DownloaderLines(),
                    testing::Not(testing::Contains(testing::StartsWith("error "))));
        for (const auto& line : cp.world().log().Lines()) {
            if (line.level == engine::LogLevel::Warning) {
                EXPECT_THAT(line.text, testing::StartsWith("Event name "));
            }
        }
    }
    EXPECT_TRUE(std::filesystem::exists(data / "lumo-CrossPromotion.json"));
}

}  // namespace
