// Load retry with back-off ("LoadRetryMaxSeconds"): the times of the loads of every unit the
// stand-in networks serve (AdMob banners, interstitials and rewarded, Unity Ads placements) in
// virtual real time, per unit, capped, and started again after a load that succeeded.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ads/AdNetworks.h"
#include "platform/base/Trace.h"
#include "sdk/ads/LumoAdsManager.h"
#include "support/AdsWorld.h"

namespace {

using sdktest::AdsWorld;
using sdktest::RewardCounter;
using Json = AdsWorld::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The seconds between the loads of one unit, to a tenth.
std::vector<double> LoadGaps(AdsWorld& ads, const std::string& format, const std::string& unit) {
    std::vector<double> times;
    for (const Json& line : ads.sdk().world().trace().Recorded()) {
        if (line["kind"] == "ad" && line["event"] == "load" && line["format"] == format &&
            line["unit"] == unit)
            times.push_back(line["time"].get<double>());
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i)
        gaps.push_back(std::round((times[i] - times[i - 1]) * 10) / 10);
    return gaps;
}

std::function<void(Json&)> WithKeys(const Json& keys) {
    return [=](Json& d) {
        d["AdType"]["Rewarded"]["placeholder"]["MainMenuRewarded"]["Network"] = {"Admob"};
        d.update(keys);
    };
}

void SetFill(AdsWorld& ads, bool fill) {
    ads.sdk().world().engine().Module<ads::AdNetworks>().SetInventory(ads::AdInventory::Parse(
        Json{{"admob", {{"rewarded", {{"fill", fill}}}, {"interstitial", {{"fill", fill}}}}}},
        "inventory"));
}

const std::string kNoFill = R"({"admob": {"rewarded": {"fill": false},
                                          "interstitial": {"fill": false},
                                          "banner": {"fill": false}},
                                "unity": {"rewarded": {"fill": false},
                                          "interstitial": {"fill": false}}})";

// Each unit by the format and unit of its trace lines.
const std::pair<const char*, const char*> kUnits[] = {
    {"rewarded", "r"}, {"interstitial", "i"},     {"interstitial", "ih"},       {"banner", "b1"},
    {"banner", "b2"},  {"interstitial", "video"}, {"rewarded", "rewardedVideo"}};

// Each failure is reported 0.5 s after its load; the waits are 1, 2, 4, then 5 (the cap).
TEST(LoadRetryTest, FailedLoadsAreAskedAgainAfterDoublingWaitsUpToTheCap) {
    AdsWorld ads(WithKeys({{"LoadRetryMaxSeconds", 5}}), kNoFill);
    ads.Run(20);
    for (const auto& [format, unit] : kUnits) {
        SCOPED_TRACE(unit);
        const std::vector<double> gaps = LoadGaps(ads, format, unit);
        ASSERT_GE(gaps.size(), 4u);
        EXPECT_THAT(std::vector<double>(gaps.begin(), gaps.begin() + 4),
                    ElementsAre(1.5, 2.5, 4.5, 5.5));
    }
    EXPECT_THAT(ads.Lines(), Contains("Load of admob rewarded r failed; asking again in 2 s"));
    EXPECT_THAT(ads.Lines(), Contains("Load of admob banner2 b2 failed; asking again in 2 s"));
    EXPECT_THAT(ads.Lines(),
                Contains("Load of unity interstitial video failed; asking again in 2 s"));
}

TEST(LoadRetryTest, ALoadThatSucceedsStartsTheBackOffAgain) {
    AdsWorld ads(WithKeys({{"LoadRetryMaxSeconds", 60}}), kNoFill);
    ads.Run(8);  // loads at 0, 1.5, 4, then 8.5
    SetFill(ads, true);
    ads.Run(2);  // the retry at 8.5 fills
    // The show asks for the next advert 1 s later (at 11); its failure waits 1 s again, not 8.
    ads.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, RewardCounter().Callback());
    SetFill(ads, false);
    ads.Run(3);
    const std::vector<double> gaps = LoadGaps(ads, "rewarded", "r");
    ASSERT_GE(gaps.size(), 5u);
    EXPECT_THAT(std::vector<double>(gaps.begin(), gaps.begin() + 5),
                ElementsAre(1.5, 2.5, 4.5, 2.5, 1.5));
}

// Without the key, or with one that is not a non-negative number, a failed rewarded or banner load
// is never asked again, nor a Unity placement's.
TEST(LoadRetryTest, WithoutTheKeyNothingIsRetried) {
    for (const Json& keys :
         {Json::object(), Json{{"LoadRetryMaxSeconds", "5"}}, Json{{"LoadRetryMaxSeconds", -1}}}) {
        SCOPED_TRACE(keys.dump());
        AdsWorld ads(WithKeys(keys), kNoFill);
        ads.Run(20);
        for (const auto& [format, unit] : kUnits) {
            // AdMob interstitials are asked again when the game shows one, which none does here.
            EXPECT_THAT(LoadGaps(ads, format, unit), testing::IsEmpty()) << unit;
        }
        EXPECT_THAT(ads.Lines(), testing::Not(Contains(HasSubstr("asking again"))));
    }
}

}  // namespace
