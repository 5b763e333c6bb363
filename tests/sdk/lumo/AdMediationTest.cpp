// Interstitial and rewarded mediation: the walks over a placement's networks, the re-requests,
// and which rewarded request a reward pays.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ads/AdNetworks.h"
#include "platform/audio/AudioListener.h"
#include "sdk/ads/LumoAdsManager.h"
#include "support/AdsWorld.h"

namespace {

using sdktest::AdsWorld;
using sdktest::RewardCounter;
using Json = AdsWorld::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Begins with a space because it is appended straight to a network or placement name, as in
// "Adnetwork NONE Not Found ...".
const std::string kNotFound = " Not Found Write in Json Server File or in Code";

// The base document with one placement of each kind.
std::function<void(Json&)> Placements(const Json& interstitial, const Json& rewarded) {
    // Captures copies, so the function stays usable after the arguments, often temporaries such as
    // Json::array(), are gone.
    return [=](Json& d) {
        // Replaces just this placement's network list; the rest of the base document stays. An
        // empty array leaves the placement with no network to try.
        d["AdType"]["Interstitial"]["placeholder"]["MainMenuPlay"]["Network"] = interstitial;
        d["AdType"]["Rewarded"]["placeholder"]["MainMenuRewarded"]["Network"] = rewarded;
    };
}

// Only the shows, opens and closes of full-screen adverts, and the loads.
std::vector<std::string> Shows(const std::vector<std::string>& events) {
    std::vector<std::string> shows;
    for (const std::string& event : events) {
        // Banner events go first, since banners load as well. The search for " load" also matches
        // longer words such as "loaded", so a caller that wants only the requests has to filter
        // once more.
        if (event.find(" banner ") == std::string::npos &&
            (event.ends_with(" show") || event.find(" load") != std::string::npos ||
             event.find(" finished") != std::string::npos))
            shows.push_back(event);
    }
    return shows;
}

struct InterstitialCase {
    const char* name;
    // Tried from first to last until one shows an advert.
    Json networks;
    std::string inventory;
    PlaceholderName placement;
    std::vector<std::string> lines;
    std::vector<std::string> shows;      // at the request
    std::vector<std::string> reRequest;  // between 0.9 and 1.1 s of real time later
    // The expected _isHighECP: true only in the rows where Admob's high unit "ih" is the one that
    // shows.
    bool high;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << c.name; }
};

// The rows differ in how a network drops out of the walk. Facebook is logged as found but shows
// nothing, and the walk goes on. Admob with both units empty logs no line at all, yet asks for
// "ih" and "i" again at once. Unity logs that it is not available, and Applovin leaves no line.
// When nothing was shown, as in "NothingLoaded", no request follows a second later.
const InterstitialCase kInterstitials[] = {
    {"FacebookThenAdmobHighUnitFirst",
     {"Facebook", "Admob"},
     "{}",
     PlaceholderName::MainMenuPlay,
     {"ShowInterstitial(): PlaceholderName MainMenuPlay Found",
      "ShowInterstitial(): Adnetwork FACEBOOK Found",
      "ShowInterstitial_High(): Adnetwork ADMOB Found"},
     {"admob interstitial ih show"},
     {"admob interstitial ih load"},
     true},
    // The empty high unit is asked for again; the normal unit shows.
    {"AdmobNormalUnitWhenTheHighOneIsEmpty",
     {"Admob"},
     R"({"admob": {"interstitial": {"units": {"ih": {"fill": false}}}}})",
     PlaceholderName::MainMenuPlay,
     {"ShowInterstitial(): PlaceholderName MainMenuPlay Found",
      "ShowInterstitial(): Adnetwork ADMOB Found"},
     {"admob interstitial ih load", "admob interstitial i show"},
     {"admob interstitial i load"},
     false},
    // "Vungle" reads as NONE and is skipped. Unity's default placement is the rewarded one here:
    // the interstitial still shows "video".
    {"VungleThenUnity",
     {"Vungle", "Unity"},
     R"({"unity": {"default_placement": "rewardedVideo"}})",
     PlaceholderName::MainMenuPlay,
     {"ShowInterstitial(): PlaceholderName MainMenuPlay Found",
      "ShowInterstitial(): Adnetwork NONE" + kNotFound,
      "ShowInterstitial(): Adnetwork UNITY Found"},
     {"unity interstitial video show"},
     {"unity interstitial video load"},
     false},
    {"LumoAdsUnavailableThenAdmob",
     {"LumoAds", "Admob"},
     "{}",
     PlaceholderName::MainMenuPlay,
     {"ShowInterstitial(): PlaceholderName MainMenuPlay Found",
      "ShowInterstitial(): Adnetwork LUMOADS Found", "LumoAd Ad not available",
      "ShowInterstitial_High(): Adnetwork ADMOB Found"},
     {"admob interstitial ih show"},
     {"admob interstitial ih load"},
     true},
    {"NothingLoaded",
     {"Admob", "Unity", "Applovin"},
     R"({"admob": {"interstitial": {"fill": false}}, "unity": {"interstitial": {"fill": false}}})",
     PlaceholderName::MainMenuPlay,
     {"ShowInterstitial(): PlaceholderName MainMenuPlay Found",
      "ShowInterstitial(): Adnetwork UNITY Found", "Unity Ad not available"},
     {"admob interstitial ih load", "admob interstitial i load"},
     {},
     false},
    {"UnknownPlacement",
     {"Admob"},
     "{}",
     PlaceholderName::Location3,
     {"ShowInterstitial(): PlaceholderName Location3" + kNotFound},
     {},
     {},
     false},
};

// Adds nothing to the base class; TEST_P needs a fixture type. The plain TEST of the same suite
// name further down does not use it, and it runs as "InterstitialWalk" while the rows run as
// "Cases/InterstitialWalk", which matters when filtering.
class InterstitialWalk : public ::testing::TestWithParam<InterstitialCase> {};

TEST_P(InterstitialWalk, TriesTheNetworksInOrderAndReRequestsTheShownOneASecondLater) {
    const InterstitialCase& c = GetParam();
    AdsWorld world(Placements(c.networks, Json::array()), c.inventory);
    world.Run(1);
    // The first second is for startup and the initial loads; marking here keeps their lines and
    // events out of the exact comparisons below.
    world.Mark();
    world.ads().ShowInterstitial(c.placement);
    // No time has passed since the request, so the entire walk, including the show, has to happen
    // inside the call.
    EXPECT_EQ(world.Lines(), c.lines);
    EXPECT_EQ(Shows(world.AdEvents()), c.shows);
    EXPECT_EQ(world.ads()._isHighECP, c.high);
    EXPECT_FALSE(world.AlertShown());  // interstitials never alert
    // Time stops at 0.9 s, the mark drops everything so far, and 0.2 s more leaves a window from
    // 0.9 to 1.1 s. A load requested too early is dropped with the rest, and one requested too
    // late is not seen.
    world.Run(0.9);
    world.Mark();
    world.Run(0.2);
    std::vector<std::string> loads;
    for (const std::string& event : Shows(world.AdEvents())) {
        // The shown advert may also finish or report a load within the window; only the requests
        // count here.
        if (event.ends_with(" load"))
            loads.push_back(event);
    }
    EXPECT_EQ(loads, c.reRequest);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialWalk, ::testing::ValuesIn(kInterstitials),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InterstitialWalk, AUnitsLoadIsReportedOnceHoweverItWasRequestedBefore) {
    AdsWorld world(Placements({"Admob"}, Json::array()));
    world.Run(1);
    world.ads().ShowInterstitial(PlaceholderName::MainMenuPlay);  // the high unit shows
    // Set after the show but before the re-request one second later, so the advert that is up is
    // unaffected and its replacement is the load that fails.
    world.sdk().world().engine().Module<ads::AdNetworks>().inventory().Set(
        "admob", "interstitial", "",
        {.fill = false, .after = {}, .duration = {}, .viewer = {}, .ecpm = {}});
    world.Mark();
    // Long enough for the re-request at about 1 s and its answer.
    world.Run(3);
    // By now the unit has been requested at startup and again after the show. ElementsAre accepts
    // exactly one line, so a handler added anew with each request would fail here by reporting
    // twice.
    EXPECT_THAT(world.Lines(), ElementsAre("AM_Interstitial_High_OnAdFailedToLoad No fill"));
}

struct RewardedCase {
    const char* name;
    Json networks;
    std::string inventory;
    PlaceholderName placement;
    std::vector<std::string> lines;  // at the request
    bool alert;
    // How often the callback has run 12 s after the request, not at the request itself.
    int paid;
    friend void PrintTo(const RewardedCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kUnityFound = "ShowRewardedVideo(): Adnetwork UNITY Found";
const std::string kAdmobFound = "ShowRewardedVideo(): Adnetwork ADMOB Found";
const std::string kFound = "ShowRewardedVideo(): PlaceholderName MainMenuRewarded Found";

// Unlike the interstitial walk, a name that rewarded video does not serve ("Vungle", read as NONE,
// or "LumoAds") ends the walk: the network after it is not asked and no alert appears. The alert
// needs a walk that got through the list without finding a video. The viewer settings script what
// happens on screen: skipping, closing early and failing pay 0, while earning twice or earning
// after the close pays exactly 1.
const RewardedCase kRewarded[] = {
    {"VungleStopsWithoutAlert",
     {"Vungle", "Unity"},
     "{}",
     PlaceholderName::MainMenuRewarded,
     {kFound, "ShowRewardedVideo(): Adnetwork NONE" + kNotFound},
     false,
     0},
    {"LumoAdsStopsWithoutAlert",
     {"LumoAds", "Admob"},
     "{}",
     PlaceholderName::MainMenuRewarded,
     {kFound, "ShowRewardedVideo(): Adnetwork LUMOADS" + kNotFound},
     false,
     0},
    {"NothingFilledAlerts",
     {"Admob", "Unity", "Facebook"},
     R"({"admob": {"rewarded": {"fill": false}}, "unity": {"rewarded": {"fill": false}}})",
     PlaceholderName::MainMenuRewarded,
     {kFound, kAdmobFound, kUnityFound, "Unity Rewarded Ad not available",
      "ShowRewardedVideo(): Adnetwork FACEBOOK Found"},
     true,
     0},
    {"UnknownPlacementWithoutAlert",
     {"Admob"},
     "{}",
     PlaceholderName::LvlRetryRewarded,
     {"ShowRewardedVideo(): PlaceholderName LvlRetryRewarded" + kNotFound},
     false,
     0},
    {"AdmobWatched",
     {"Admob", "Unity"},
     "{}",
     PlaceholderName::MainMenuRewarded,
     {kFound, kAdmobFound},
     false,
     1},
    {"AdmobSkipped",
     {"Admob"},
     R"({"admob": {"rewarded": {"viewer": "skip"}}})",
     PlaceholderName::MainMenuRewarded,
     {kFound, kAdmobFound},
     false,
     0},
    {"AdmobClosedEarly",
     {"Admob"},
     R"({"admob": {"rewarded": {"viewer": "close_early"}}})",
     PlaceholderName::MainMenuRewarded,
     {kFound, kAdmobFound},
     false,
     0},
    {"AdmobFailsToShow",
     {"Admob"},
     R"({"admob": {"rewarded": {"viewer": "fail"}}})",
     PlaceholderName::MainMenuRewarded,
     {kFound, kAdmobFound},
     false,
     0},
    {"AdmobEarnedTwice",
     {"Admob"},
     R"({"admob": {"rewarded": {"viewer": "earn_twice"}}})",
     PlaceholderName::MainMenuRewarded,
     {kFound, kAdmobFound},
     false,
     1},
    {"AdmobEarnedAfterClosing",
     {"Admob"},
     R"({"admob": {"rewarded": {"viewer": "earn_after_close"}}})",
     PlaceholderName::MainMenuRewarded,
     {kFound, kAdmobFound},
     false,
     1},
    {"UnityFinished",
     {"Unity"},
     "{}",
     PlaceholderName::MainMenuRewarded,
     {kFound, kUnityFound},
     false,
     1},
    {"UnitySkipped",
     {"Unity"},
     R"({"unity": {"rewarded": {"viewer": "skip"}}})",
     PlaceholderName::MainMenuRewarded,
     {kFound, kUnityFound},
     false,
     0},
    {"UnityFinishedTwice",
     {"Unity"},
     R"({"unity": {"rewarded": {"viewer": "earn_twice"}}})",
     PlaceholderName::MainMenuRewarded,
     {kFound, kUnityFound},
     false,
     1},
};

class RewardedWalk : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedWalk, PaysOnlyAWatchedVideoAndAlertsOnlyWhenNoNetworkHadOne) {
    const RewardedCase& c = GetParam();
    AdsWorld world(Placements(Json::array(), c.networks), c.inventory);
    world.Run(1);
    world.Mark();
    RewardCounter reward;
    world.ads().ShowRewardedVideo(c.placement, reward.Callback());
    // Checked before time moves on: the walk and its alert belong to the call, while the payment
    // comes later.
    EXPECT_EQ(world.Lines(), c.lines);
    EXPECT_EQ(world.AlertShown(), c.alert);
    EXPECT_TRUE(world.ads().tmpOnRewardedComplete);  // stored, found or not
    // Covers the video, its close and a reward that arrives late or twice, so the count below is
    // final.
    world.Run(12);
    EXPECT_EQ(*reward.paid, c.paid);
    // Holds for every row, including those where the show fails or nothing is shown: the game must
    // not be left silent.
    EXPECT_FALSE(engine::AudioListener::pause(world.sdk().world().engine()));
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedWalk, ::testing::ValuesIn(kRewarded),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedVideo, TheListenerIsPausedWhileItIsUpAndUnpausedBeforeThePayment) {
    AdsWorld world(Placements(Json::array(), {"Admob"}));
    world.Run(1);
    // Starts as true so that the test also fails if the callback never runs.
    bool pausedAtPayment = true;
    world.ads().ShowRewardedVideo(
        PlaceholderName::MainMenuRewarded, [&](const std::string&, const std::string&) {
            pausedAtPayment = engine::AudioListener::pause(world.sdk().world().engine());
        });
    // Just after the show, while the video is still up.
    world.Run(0.1);
    EXPECT_TRUE(engine::AudioListener::pause(world.sdk().world().engine()));
    world.Run(5);
    EXPECT_FALSE(pausedAtPayment);
    EXPECT_THAT(world.Lines(), Contains("HandleRewardedAdRewarded event received for 1 Reward"));
}

TEST(RewardedVideo, TwoRequestsInARowEachPayTheirOwnOnce) {
    AdsWorld world(Placements(Json::array(), {"Admob", "Unity"}));
    world.Run(1);
    RewardCounter first, second;
    world.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, first.Callback());
    world.Run(7);  // watched, closed, and a new advert loaded
    world.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, second.Callback());
    world.Run(7);
    // Read only after the second video has ended too, so a second reward that went to the first
    // callback would show as 2.
    EXPECT_EQ(*first.paid, 1);
    EXPECT_EQ(*second.paid, 1);
}

TEST(RewardedVideo, ARewardOfTheFirstAdvertNeverPaysALaterRequest) {
    AdsWorld world(Placements(Json::array(), {"Admob"}));
    world.Run(1);
    RewardCounter first, second;
    world.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, first.Callback());
    // While the first advert is up, the next one has loaded; it cannot show over the first.
    world.Run(2);
    world.Mark();
    // The first video is still on screen and has not paid yet, so two callbacks are now waiting
    // and only one video can earn.
    world.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, second.Callback());
    world.Run(0.1);
    EXPECT_THAT(world.AdEvents(), Contains("admob rewarded r failed Another ad is on screen"));
    world.Run(5);
    // The reward arrives after the second callback was handed over. It has to go to the request
    // whose video was watched, not to the latest one.
    EXPECT_EQ(*first.paid, 1);
    EXPECT_EQ(*second.paid, 0);
}

TEST(RewardedVideo, AFailedAdmobLoadIsNeverRetried) {
    AdsWorld world(Placements(Json::array(), {"Admob"}),
                   R"({"admob": {"rewarded": {"fill": false}}})");
    world.Run(1);
    EXPECT_THAT(world.Lines(),
                Contains("HandleRewardedAdFailedToLoad event received with message: No fill"));
    // Drops the failed startup load, so any load seen from here on would be a retry.
    world.Mark();
    // The counter is a temporary because no payment is checked here; only the alert and the events
    // matter.
    world.ads().ShowRewardedVideo(PlaceholderName::MainMenuRewarded, RewardCounter().Callback());
    world.Run(5);
    EXPECT_TRUE(world.AlertShown());
    // Loads pass the Shows filter as well, so an empty list rules out a new request both at the
    // call and in the 5 s after it. An empty interstitial unit, by contrast, is asked for again at
    // the request.
    EXPECT_THAT(Shows(world.AdEvents()), IsEmpty());
}

}  // namespace
