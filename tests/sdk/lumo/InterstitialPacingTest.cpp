// Interstitial pacing by the keys of the ads document: each rule turns a placement away with its
// name in the log and the game goes on; rewarded videos are not counted; the day's count outlives
// a restart. Times are real seconds of the virtual clock.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ads/InterstitialAd.h"
#include "platform/engine/Transform.h"
#include "platform/res/Assets.h"
#include "platform/ui/Button.h"
#include "sdk/ads/LumoAdsManager.h"
#include "support/AdsWorld.h"
#include "support/CrossPromoWorld.h"
#include "support/SdkServer.h"
#include "support/TempDir.h"

namespace {

using sdktest::AdsWorld;
using sdktest::RewardCounter;
using Json = AdsWorld::Json;
using testing::Contains;
using testing::HasSubstr;

// The base document with MainMenuPlay on AdMob, rewarded MainMenuRewarded on AdMob, and `keys`.
std::function<void(Json&)> Paced(const Json& keys) {
    return [=](Json& d) {
        d["AdType"]["Interstitial"]["placeholder"]["MainMenuPlay"]["Network"] = {"Admob"};
        d["AdType"]["Rewarded"]["placeholder"]["MainMenuRewarded"]["Network"] = {"Admob"};
        d.update(keys);
    };
}

// Asks for the interstitial and answers which rule turned it away: "" when it showed, "none"
// when neither happened.
std::string Ask(AdsWorld& ads) {
    ads.Mark();
    ads.ads().ShowInterstitial(PlaceholderName::MainMenuPlay);
    for (const std::string& event : ads.AdEvents()) {
        if (event.ends_with(" show"))
            return "";
    }
    for (const std::string& line : ads.Lines()) {
        const std::size_t at = line.find(" turned away by ");
        if (at != std::string::npos)
            return line.substr(at + 16, line.find(' ', at + 16) - at - 16);
    }
    return "none";
}

struct Step {
    double runFirst;   // real seconds before asking
    std::string rule;  // what Ask answers
    bool reloadScene = false;
};

struct PacingCase {
    const char* name;
    Json keys;
    std::vector<Step> steps;
    friend void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }
};

// The first advert loads 0.5 s after set-up; a shown one closes 2 s later and its unit is loaded
// again 1.5 s after the show.
const PacingCase kCases[] = {
    {"MinIntervalFromTheLastClose, across a scene load",
     {{"InterstitialMinIntervalSeconds", 30}},
     {{1, ""},
      {5, "InterstitialMinIntervalSeconds", true},
      // 31 s after the show, 29 s after the close.
      {26, "InterstitialMinIntervalSeconds"},
      {2, ""}}},
    {"StartDelay",
     {{"InterstitialStartDelaySeconds", 10}},
     {{1, "InterstitialStartDelaySeconds"}, {8.5, "InterstitialStartDelaySeconds"}, {1, ""}}},
    {"MaxPerSession",
     {{"InterstitialMaxPerSession", 2}},
     {{1, ""}, {4, ""}, {4, "InterstitialMaxPerSession", true}}},
    {"NoRulesAbsent", Json::object(), {{1, ""}, {4, ""}, {4, ""}}},
    // Not numbers, or negative: warned and no rule.
    {"WrongTypesSetNoRule",
     {{"InterstitialMaxPerSession", "1"},
      {"InterstitialMinIntervalSeconds", -5},
      {"InterstitialStartDelaySeconds", true}},
     {{1, ""}, {4, ""}}},
};

class InterstitialPacingTest : public testing::TestWithParam<PacingCase> {};

TEST_P(InterstitialPacingTest, TurnsAwayByTheRuleThatApplies) {
    AdsWorld ads(Paced(GetParam().keys));
    for (const Step& step : GetParam().steps) {
        if (step.reloadScene)
            ads.sdk().Load();
        ads.Run(step.runFirst);
        EXPECT_EQ(Ask(ads), step.rule)
            << "after " << ads.sdk().world().engine().time().realtimeSinceStartup();
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, InterstitialPacingTest, testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             name = name.substr(0, name.find(','));
                             return name;
                         });

TEST(InterstitialPacing, WrongTypesAreWarned) {
    AdsWorld ads(
        Paced({{"InterstitialMaxPerSession", "1"}, {"InterstitialMinIntervalSeconds", -5}}));
    std::vector<std::string> warnings;
    for (const auto& line : ads.sdk().world().log().Lines())
        warnings.push_back(line.text);
    EXPECT_THAT(warnings, Contains(HasSubstr("\"InterstitialMaxPerSession\" is a text")));
    EXPECT_THAT(warnings, Contains(HasSubstr("\"InterstitialMinIntervalSeconds\" is negative")));
}

TEST(InterstitialPacing, RewardedVideosAreNotCountedNorPaced) {
    AdsWorld ads(Paced({{"InterstitialMaxPerSession", 1}, {"InterstitialMinIntervalSeconds", 60}}));
    RewardCounter reward;
    ads.Run(1);
    ads.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, reward.Callback());
    ads.Run(7);
    EXPECT_EQ(*reward.paid, 1);
    EXPECT_EQ(Ask(ads), "");
    ads.Run(7);
    ads.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, reward.Callback());
    ads.Run(7);
    EXPECT_EQ(*reward.paid, 2);
}

TEST(InterstitialPacing, TheDaysCountOutlivesARestartButNotTheDay) {
    testing_support::TempDir data;
    const Json keys = {{"InterstitialMaxPerDay", 2}};
    {
        AdsWorld first(Paced(keys), "{}", data.path());
        first.Run(1);
        EXPECT_EQ(Ask(first), "");
        first.Run(4);
        EXPECT_EQ(Ask(first), "");
    }
    {
        AdsWorld second(Paced(keys), "{}", data.path());
        second.Run(1);
        EXPECT_EQ(Ask(second), "InterstitialMaxPerDay");
        EXPECT_THAT(second.Lines(),
                    Contains(HasSubstr("InterstitialMaxPerDay (2 shown today, 2 allowed)")));
    }
    // A count of another day, or one that cannot be read, does not hold today's adverts back.
    for (const char* saved : {R"({"day": "2000-01-01", "shown": 99})", "{not json"}) {
        std::ofstream(data / "lumo-pacing.json") << saved;
        AdsWorld later(Paced(keys), "{}", data.path());
        later.Run(1);
        EXPECT_EQ(Ask(later), "") << saved;
    }
}

// The cross-promotion interstitial (network LumoAds) counts as one: after it closed, the same
// placement is turned away although AdMob, next in its order, has an advert ready. Against nginx
// serving the game's ads document with the rule and the cross promotion of two apps.
TEST(InterstitialPacing, TheCrossPromotionInterstitialCountsAsOne) {
    for (const Json& rule :
         {Json{{"InterstitialMinIntervalSeconds", 60}}, Json{{"InterstitialMaxPerSession", 1}}}) {
        SCOPED_TRACE(rule.dump());
        const auto server = sdktest::ServerFor("Group1", "1");
        sdktest::Serve(*server, R"({"Group1": ["com.lumo.taxidriver", "com.lumo.truckcargo"]})",
                       {"com.lumo.taxidriver", "com.lumo.truckcargo"});
        const std::string path = "AdsMediation/com.lumo.busmissions.json";
        Json document = Json::parse(
            engine::ReadFile((sdktest::SdkServer::ContentDir() / path).string()).value());
        document["AdType"]["Interstitial"]["placeholder"]["MainMenuPlay"]["Network"] = {"LumoAds",
                                                                                        "Admob"};
        document.update(rule);
        server->Write(path, document.dump());
        sdktest::CrossPromoWorld cp(server->Url(""));
        cp.LoadAndDownload();
        LumoAdsManager& ads = cp.sdk().ads();
        ASSERT_TRUE(
            cp.RunUntil([&ads] { return ads.AM_Interstitial && ads.AM_Interstitial->IsLoaded(); }));
        engine::GameObject& panel = *cp.interstitial()._interstitialPanel;

        ads.ShowInterstitial(PlaceholderName::MainMenuPlay);
        ASSERT_TRUE(panel.activeSelf());
        ASSERT_TRUE(panel.transform()
                        .Find("CloseButton")
                        ->gameObject()
                        .GetComponent<engine::Button>()
                        ->Click());
        cp.world().Run(1);
        ads.ShowInterstitial(PlaceholderName::MainMenuPlay);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_TRUE(ads.AM_Interstitial->IsLoaded());
        EXPECT_THAT(cp.sdk().SdkLinesOf({"LumoAdsManager"}),
                    Contains(HasSubstr("PlaceholderName MainMenuPlay turned away by " +
                                       rule.begin().key())));
    }
}

}  // namespace
