// Impression revenue ("LogAdRevenue"): the stand-in networks report each shown advert's share of
// its unit's ecpm, and the SDK logs it as the analytics event "ad_impression" and sums it.
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Trace.h"
#include "platform/res/Assets.h"
#include "sdk/ads/LumoAdsManager.h"
#include "support/AdsWorld.h"
#include "support/ContentServer.h"
#include "support/RunBusgame.h"
#include "support/SdkServer.h"
#include "support/TempDir.h"

namespace {

using sdktest::AdsWorld;
using sdktest::RewardCounter;
using Json = AdsWorld::Json;
using testing::ElementsAre;
using testing::IsEmpty;

std::function<void(Json&)> WithKeys(const Json& keys) {
    return [=](Json& d) {
        d["AdType"]["Interstitial"]["placeholder"]["MainMenuPlay"]["Network"] = {"Admob"};
        d["AdType"]["Rewarded"]["placeholder"]["MainMenuRewarded"]["Network"] = {"Admob"};
        d.update(keys);
    };
}

const std::string kPaying =
    R"({"admob": {"interstitial": {"ecpm": 12.5}, "rewarded": {"ecpm": 20}}})";

// The "opened" lines' values and the firebase "ad_impression" events' parameters.
struct Reported {
    std::vector<Json> opened;
    std::vector<Json> impressions;
};

Reported ShowBoth(AdsWorld& ads) {
    ads.Run(1);
    ads.ads().ShowInterstitial(PlaceholderName::MainMenuPlay);
    ads.Run(3);
    ads.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, RewardCounter().Callback());
    ads.Run(6);
    Reported reported;
    for (const Json& line : ads.sdk().world().trace().Recorded()) {
        if (line["kind"] == "ad" && line["event"] == "opened")
            reported.opened.push_back(line.contains("value") ? line["value"] : Json());
        if (line["kind"] == "analytics" && line["service"] == "firebase" &&
            line["event"] == "ad_impression")
            reported.impressions.push_back(line["params"]);
    }
    return reported;
}

TEST(AdRevenueTest, EachShownAdvertLogsItsRevenueWithNetworkFormatAndPlacement) {
    AdsWorld ads(WithKeys({{"LogAdRevenue", true}}), kPaying, "", true);
    const Reported reported = ShowBoth(ads);
    EXPECT_THAT(reported.opened, ElementsAre(0.0125, 0.02));
    EXPECT_THAT(reported.impressions,
                ElementsAre(Json::parse(R"({"network": "admob", "format": "interstitial",
                    "placement": "MainMenuPlay", "value": 0.0125, "currency": "USD"})"),
                            Json::parse(R"({"network": "admob", "format": "rewarded",
                    "placement": "MainMenuRewarded", "value": 0.02, "currency": "USD"})")));
    EXPECT_DOUBLE_EQ(ads.ads().adRevenueThisSession, 0.0325);
    EXPECT_EQ(ads.ads().adImpressionsThisSession, 2);
}

// The network reports what its inventory gives; the SDK logs it only when asked to, and a
// non-boolean key is warned about and reads as not asked.
TEST(AdRevenueTest, NothingIsLoggedWithoutTheKeyOrWithoutAnEcpm) {
    struct Case {
        Json keys;
        std::string inventory;
        std::vector<Json> opened;
    } cases[] = {{Json::object(), kPaying, {0.0125, 0.02}},
                 {{{"LogAdRevenue", "true"}}, kPaying, {0.0125, 0.02}},
                 {{{"LogAdRevenue", true}}, "{}", {Json(), Json()}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.dump() + c.inventory);
        AdsWorld ads(WithKeys(c.keys), c.inventory, "", true);
        const Reported reported = ShowBoth(ads);
        EXPECT_EQ(reported.opened, c.opened);
        EXPECT_THAT(reported.impressions, IsEmpty());
        EXPECT_EQ(ads.ads().adImpressionsThisSession, 0);
    }
}

// Every network and format that the stand-ins serve reports: a banner once per advert loaded
// (when first seen, not at each show), Unity's full-screen adverts when they open.
TEST(AdRevenueTest, UnityAdvertsAndBannersReportTheirRevenueToo) {
    AdsWorld ads(
        [](Json& d) {
            d["AdType"]["Interstitial"]["placeholder"]["MainMenuPlay"]["Network"] = {"Unity"};
            d["AdType"]["Rewarded"]["placeholder"]["MainMenuRewarded"]["Network"] = {"Unity"};
            d["LogAdRevenue"] = true;
        },
        R"({"admob": {"banner": {"ecpm": 1}},
            "unity": {"interstitial": {"ecpm": 8}, "rewarded": {"ecpm": 16}}})",
        "", true);
    ads.Run(1);
    ads.ads().hideBanner();
    ads.ads().showBanner();
    const Reported reported = ShowBoth(ads);
    std::vector<std::string> impressions;
    for (const Json& params : reported.impressions) {
        impressions.push_back(
            params["network"].get<std::string>() + " " + params["format"].get<std::string>() + " " +
            params["placement"].get<std::string>() + " " + params["value"].dump());
    }
    EXPECT_THAT(impressions, ElementsAre("admob banner banner 0.001", "admob banner banner2 0.001",
                                         "unity interstitial MainMenuPlay 0.008",
                                         "unity rewarded MainMenuRewarded 0.016"));
    EXPECT_THAT(reported.opened, ElementsAre(0.008, 0.016));
    EXPECT_DOUBLE_EQ(ads.ads().adRevenueThisSession, 0.026);
}

// The main job against nginx serving the game's documents with LogAdRevenue: the summary's line
// sums every impression the trace reports, and without the key there is no such line.
TEST(AdRevenueTest, TheAutoplaySummarySumsTheSessionsRevenue) {
    for (const bool logRevenue : {true, false}) {
        SCOPED_TRACE(logRevenue);
        sdktest::ContentServer server;
        for (const std::string path : {"AdsMediation/com.lumo.busmissions.json",
                                       "LumoAnalytics/com.lumo.busmissions.json"}) {
            Json document = Json::parse(
                engine::ReadFile((sdktest::SdkServer::ContentDir() / path).string()).value());
            if (logRevenue && path.starts_with("Ads"))
                document["LogAdRevenue"] = true;
            server.Write(path, document.dump());
        }
        testing_support::TempDir dir;
        const std::string inventory = (dir / "inventory.json").string();
        std::ofstream(inventory) << R"({"admob": {"banner": {"ecpm": 0.8},
                                                 "interstitial": {"ecpm": 12.5}}})";
        const std::string trace = (dir / "trace.jsonl").string();
        const auto run = testing_support::RunBusgame(
            {"--headless", "--autoplay", "--levels", "1", "--seed", "1", "--data-dir",
             (dir / "data").string(), "--sdk-base-url", server.Url(""), "--ad-inventory", inventory,
             "--trace", trace});
        ASSERT_EQ(run.status, 0) << run.err;
        double sum = 0;
        int impressions = 0;
        for (const Json& line : testing_support::ReadTrace(trace)) {
            if (line["kind"] == "ad" && line.contains("value")) {
                sum += line["value"].get<double>();
                ++impressions;
            }
        }
        std::smatch found;
        const bool printed = std::regex_search(
            run.out, found,
            std::regex(R"(\nad revenue: ([0-9.]+) USD from ([0-9]+) impressions\n)"));
        ASSERT_EQ(printed, logRevenue) << run.out;
        if (!logRevenue)
            continue;
        // A banner at least, shown at the start.
        EXPECT_GT(impressions, 0);
        EXPECT_EQ(std::stoi(found[2]), impressions);
        EXPECT_NEAR(std::stod(found[1]), sum, 1e-9);
    }
}

}  // namespace
