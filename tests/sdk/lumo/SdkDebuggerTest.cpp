// The SDK debugger's report: where the configurations came from, each unit's state, the
// placements' orders, pacing, the last ad events and the analytics queue.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/LumoSdkDebugger.h"
#include "support/AdsWorld.h"

namespace {

using sdktest::AdsWorld;
using Json = AdsWorld::Json;
using testing::Contains;
using testing::HasSubstr;

// A unit that is not in the report comes back as JSON null. Indexing that temporary yields null
// again, so the caller's comparison with a state text fails and does not crash.
Json Find(const Json& units, const std::string& network, const std::string& format,
          const std::string& unit) {
    for (const Json& entry : units) {
        // The entry is const, where operator[] needs the key to exist: each unit in the report
        // must carry network, format and unit.
        if (entry["network"] == network && entry["format"] == format && entry["unit"] == unit)
            return entry;
    }
    return nullptr;
}

TEST(SdkDebuggerTest, ReportsEachPartOfTheSdk) {
    AdsWorld ads(
        [](Json& d) {
            d["AdType"]["Interstitial"]["placeholder"]["MainMenuPlay"]["Network"] = {"Admob",
                                                                                     "Unity"};
            d["AdType"]["Rewarded"]["placeholder"]["MainMenuRewarded"]["Network"] = {"Admob"};
            d["LoadRetryMaxSeconds"] = 8;
            // Without a limit in the document there would be no 3 for the pacing line below to
            // show.
            d["InterstitialMaxPerSession"] = 3;
        },
        R"({"admob": {"rewarded": {"fill": false}}})", "", true);
    ads.Run(1.2);  // the rewarded unit failed at 0.5 s and is asked again at 1.5 s
    // One snapshot serves all the checks up to the text lines, so they describe the same moment of
    // the run.
    const Json report = LumoSdkDebugger::Report(ads.sdk().world().engine());

    // The server's port refuses: both documents are the packaged ones.
    EXPECT_EQ(report["configurations"],
              Json::parse(R"({"ads": "packaged", "analytics": "packaged"})"));
    const Json& units = report["units"];
    EXPECT_EQ(Find(units, "admob", "interstitial", "i")["state"], "ready");
    EXPECT_EQ(Find(units, "admob", "interstitial", "ih")["state"], "ready");
    EXPECT_EQ(Find(units, "admob", "banner", "b1")["state"], "ready, shown");
    EXPECT_EQ(Find(units, "admob", "native", "n")["state"], "ready, hidden");
    const Json rewarded = Find(units, "admob", "rewarded", "r");
    EXPECT_EQ(rewarded["state"], "failed");
    EXPECT_EQ(rewarded["error"], "No fill");
    EXPECT_GT(rewarded["retryIn"].get<double>(), 0);
    // At 1.2 s about 1.5 - 1.2 = 0.3 s are left; the bound of 0.4 leaves room for the frame steps.
    EXPECT_LE(rewarded["retryIn"].get<double>(), 0.4);
    EXPECT_EQ(Find(units, "unity", "interstitial", "video")["state"], "ready");
    // The placement keeps the document's order, but the names are the enum's: Admob is reported as
    // ADMOB.
    EXPECT_EQ(report["placements"]["interstitial"]["MainMenuPlay"],
              Json::parse(R"(["ADMOB", "UNITY"])"));
    // The limit is listed although no interstitial has been shown yet, hence 0 of 3.
    EXPECT_EQ(report["pacing"], Json::parse(R"(["InterstitialMaxPerSession: 0 of 3"])"));
    // Looks for the failure anywhere in the list, as the other units' events may stand before or
    // after it.
    EXPECT_THAT(report["adEvents"], Contains(testing::AllOf(testing::Truly([](const Json& e) {
                    return e["unit"] == "r" && e["event"] == "failed";
                }))));
    EXPECT_EQ(report["analyticsQueue"], Json::parse(R"({"batching": false, "waiting": []})"));
    // The match stops before the number, since the remaining seconds depend on the frame the run
    // stopped at.
    EXPECT_THAT(LumoSdkDebugger::Lines(ads.sdk().world().engine()),
                Contains(HasSubstr("  admob rewarded r: failed (No fill), retry in ")));

    ads.Run(30);  // the rewarded unit keeps failing: only the latest events are kept
    // Exactly 20, not at most 20: the run must be long enough for the failures to fill the list.
    EXPECT_EQ(LumoSdkDebugger::Report(ads.sdk().world().engine())["adEvents"].size(), 20u);
}

TEST(SdkDebuggerTest, UnitsThatWereNeverSetUpSaySo) {
    AdsWorld ads([](Json& d) {
        d["AdIDs"].erase("AdmobRewardedID");
        d["AdIDs"].erase("UnityAppID");
    });
    const Json units = LumoSdkDebugger::Report(ads.sdk().world().engine())["units"];
    // The unit's text is empty because the id was erased from the document, yet the unit still has
    // its entry.
    EXPECT_EQ(Find(units, "admob", "rewarded", "")["state"], "not set up");
    // Here the app id is what is missing. The unit keeps its name, rewardedVideo, but cannot be
    // set up without the app.
    EXPECT_EQ(Find(units, "unity", "rewarded", "rewardedVideo")["state"], "not set up");
}

}  // namespace
