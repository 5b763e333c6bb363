// Two runs alive in one process, each with the SDK's objects of its first scene: what one
// engine's SDK and its clients hold is not the other's.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/ads/AdNetworks.h"
#include "platform/analytics/AnalyticsEventLog.h"
#include "platform/android/AndroidBridge.h"
#include "platform/res/Assets.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/analytics/LumoAnalyticsServerController.h"
#include "sdk/core/LumoNativeAlert.h"
#include "sdk/crosspromo/CrossPromoInterstitial.h"
#include "support/AdsWorld.h"
#include "support/LoopbackPort.h"
#include "support/TempDir.h"

namespace {

using sdktest::AdsWorld;
using sdktest::SdkScene;
using sdktest::SdkWorld;

TEST(SdkPerEngineTest, TwoEnginesEachKeepTheirOwnSdk) {
    // The first run applies the packaged configurations and sets up its ad units; the second,
    // made while the first lives, has no domain and so applies nothing.
    AdsWorld first({}, "{}", "", true);
    first.Run(1);  // the banners load
    SdkWorld second("http://127.0.0.1:9/", SdkScene{.domain = "NONE"});
    second.Load();
    engine::Engine& one = first.sdk().world().engine();
    engine::Engine& two = second.world().engine();

    EXPECT_EQ(LumoAdsManager::Instance(one), &first.ads());
    EXPECT_EQ(LumoAdsManager::Instance(two), &second.ads()) << "not destroyed as a duplicate";
    EXPECT_EQ(LumoAnalyticsManager::Instance(two), &second.analytics());
    EXPECT_EQ(AdMediationServerController::Instance(one).configSource, "packaged");
    EXPECT_EQ(AdMediationServerController::Instance(two).configSource, "none");
    EXPECT_EQ(LumoAnalyticsServerController::Instance(two).configSource, "none");
    EXPECT_TRUE(first.ads()._AllEnabled);
    EXPECT_FALSE(second.ads()._AllEnabled);

    // The first run's start-up events and banners are its own, and so is what it does once the
    // second one is the newer engine.
    EXPECT_TRUE(analytics::RecordedEventCounts(two).empty());
    first.sdk().analytics().LogEvent("after_second");
    EXPECT_EQ((analytics::RecordedEventCounts(one).at({"firebase", "after_second"})), 1);
    EXPECT_TRUE(analytics::RecordedEventCounts(two).empty());
    const auto shown = [](engine::Engine& engine) {
        std::vector<std::string> units;
        for (const ads::ShownBanner& banner : engine.Module<ads::AdNetworks>().ShownBanners())
            units.push_back(banner.unit);
        return units;
    };
    EXPECT_EQ(shown(one), (std::vector<std::string>{"b1", "b2"}));
    first.ads().hideBanner();
    EXPECT_EQ(shown(one), std::vector<std::string>{"b2"});
    EXPECT_TRUE(shown(two).empty());
    EXPECT_TRUE(two.Module<ads::AdNetworks>().recentEvents().empty());

    // A cross-promotion interstitial closing in the second run leaves the first one's banners
    // covered.
    first.ads()._isCrossInterVisible = true;
    CrossPromoInterstitial::Events(two)._onAdClosed.Raise("video");
    EXPECT_TRUE(first.ads()._isCrossInterVisible);
    CrossPromoInterstitial::Events(one)._onAdClosed.Raise("video");
    EXPECT_FALSE(first.ads()._isCrossInterVisible);

    // The native alert goes up in the run that asked for it.
    LumoNativePopup::LumoNativeAlert::showAlertBox(one, "only here");
    EXPECT_EQ(one.Module<engine::AndroidBridge>().alerts(), std::vector<std::string>{"only here"});
    EXPECT_TRUE(two.Module<engine::AndroidBridge>().alerts().empty());
}

// Each run's SDK keeps its files in its own run's data directory, also while another run is the
// newer engine: the analytics events waiting for their batch and the interstitials shown today.
TEST(SdkPerEngineTest, EachEngineKeepsItsSdkFilesInItsOwnDataDirectory) {
    using Json = AdsWorld::Json;
    Json adsDocument = AdsWorld::BaseDocument();
    adsDocument["AdType"]["Interstitial"]["placeholder"]["MainMenuPlay"]["Network"] = {"Admob"};
    adsDocument["InterstitialMaxPerDay"] = 5;
    Json analyticsDocument = Json::parse(sdktest::PackagedResource("AnalyticsData"));
    analyticsDocument["AnalyticsBatchSize"] = 100;
    const sdktest::Resources resources = {{"AdsData", adsDocument.dump()},
                                          {"AnalyticsData", analyticsDocument.dump()}};
    const auto refused = sdktest::LoopbackPort::Refusing();
    testing_support::TempDir oneDir;
    testing_support::TempDir twoDir;
    SdkWorld one(refused.Url(""), {}, resources);
    one.world().engine().app().SetDataPath(oneDir.path());
    one.Load();
    SdkWorld two(refused.Url(""), {}, resources);
    two.world().engine().app().SetDataPath(twoDir.path());
    two.Load();
    one.world().Run(1);  // the interstitial loads
    two.world().Run(1);

    one.analytics().LogEvent("only_in_one");
    one.ads().ShowInterstitial(PlaceholderName::MainMenuPlay);
    two.analytics().LogEvent("only_in_two");

    const auto read = [](const testing_support::TempDir& dir, const char* file) {
        return engine::ReadFile((dir / file).string()).value_or("");
    };
    const char* queue = "lumo-analytics-queue.jsonl";
    EXPECT_NE(read(oneDir, queue).find("only_in_one"), std::string::npos);
    EXPECT_EQ(read(oneDir, queue).find("only_in_two"), std::string::npos);
    EXPECT_NE(read(twoDir, queue).find("only_in_two"), std::string::npos);
    EXPECT_EQ(read(twoDir, queue).find("only_in_one"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(oneDir / "lumo-pacing.json"));
    EXPECT_EQ(Json::parse(read(oneDir, "lumo-pacing.json"))["shown"], 1);
    EXPECT_FALSE(std::filesystem::exists(twoDir / "lumo-pacing.json"));
}

}  // namespace
