// The ads manager's gate, its set-up of the ad networks from an applied configuration, and the
// banners and native rectangle on the game's request.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "sdk/ads/LumoAdsManager.h"
#include "support/AdsWorld.h"
#include "support/SdkWorld.h"

namespace {

using sdktest::AdsWorld;
using Json = AdsWorld::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// Each call of the table runs twice, once with both hide flags true and once with both false. Each
// run must add exactly one log line, leave the trace as long as it was and leave both flags as
// they were set.
TEST(AdsGate, WithAdsOffEveryCallOnlySaysSo) {
    // Domain NONE: no configuration, the scene's values hold and ads are off.
    sdktest::SdkWorld sdk("http://127.0.0.1:9/",
                          sdktest::SdkScene{.domain = "NONE", .analytics = false});
    sdk.Load();
    LumoAdsManager& ads = sdk.ads();
    sdktest::RewardCounter reward;
    // The lambdas hold `ads` and `reward` by reference, so the table may only be used while those
    // locals live. Each name goes into the scoped trace and tells which call failed.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"ShowInterstitial", [&] { ads.ShowInterstitial(PlaceholderName::MainMenuPlay); }},
        {"ShowRewardedVideo",
         [&] { ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded, reward.Callback()); }},
        {"showBanner", [&] { ads.showBanner(); }},
        {"hideBanner", [&] { ads.hideBanner(); }},
        {"showBanner2", [&] { ads.showBanner2(); }},
        {"hideBanner2", [&] { ads.hideBanner2(); }},
        {"showNativeRect", [&] { ads.showNativeRect(); }},
        {"hideNativeRect", [&] { ads.hideNativeRect(); }},
        {"destroyBanner", [&] { ads.destroyBanner(); }},
        {"destroyBanner2", [&] { ads.destroyBanner2(); }},
        {"destroyNativeRect", [&] { ads.destroyNativeRect(); }},
    };
    // Both starting values are needed. A call that wrongly wrote true into a flag would go
    // unnoticed if the flag was already true, and the same holds for false.
    for (const bool hidden : {true, false}) {
        for (const auto& [name, call] : calls) {
            SCOPED_TRACE(std::string(name) + (hidden ? " hidden" : " shown"));
            ads._isDevBannerHide = ads._isDevNativeHide = hidden;
            // The log and the trace keep growing over the loop, so each pass compares against the
            // counts taken just before its call.
            const std::size_t logged = sdk.world().log().Lines().size();
            const std::size_t traced = sdk.world().trace().Recorded().size();
            call();
            // The extra time lets work the call may have put off, such as a waiting routine, show
            // itself before the counts are compared.
            sdk.world().Run(6);
            const auto& lines = sdk.world().log().Lines();
            // ASSERT ends the test here on a wrong count; otherwise `back()` below could compare a
            // line left by an earlier call.
            ASSERT_EQ(lines.size(), logged + 1);
            EXPECT_EQ(lines.back().text,
                      "LumoLogsManager: LumoAdsManager: Ads are disabled From Server");
            // No advert, no alert, no client call.
            EXPECT_EQ(sdk.world().trace().Recorded().size(), traced);
            EXPECT_EQ(ads._isDevBannerHide, hidden);
            EXPECT_EQ(ads._isDevNativeHide, hidden);
        }
    }
    // The callback handed to ShowRewardedVideo was neither kept for later nor called: the stored
    // one is empty and the paid count is 0.
    EXPECT_FALSE(ads.tmpOnRewardedComplete);
    EXPECT_EQ(*reward.paid, 0);
}

// One row of the parameterised test. `patch` edits the ads document before the world applies it,
// and a null patch leaves the document as it is. Both lists are compared whole and in order, so an
// extra, missing or moved entry fails the case.
struct SetUpCase {
    const char* name;
    std::function<void(Json&)> patch;
    std::vector<std::string> lines;   // the set-up's log lines
    std::vector<std::string> events;  // the ad clients' calls during set-up
    // GoogleTest finds this overload and prints the case's name in its messages; without it the
    // parameter would be dumped as raw bytes.
    friend void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.name; }
};

// The calls for the unpatched document, in the order they must come. The native rectangle is
// hidden straight after its load, while the two banners are not. Cases derive their own lists from
// this one, so it must stay defined above kSetUps: objects at namespace scope in one source file
// are initialised in the order of their definitions.
const std::vector<std::string> kAdmobCalls = {
    "admob app app initialize",
    "admob banner b1 load TopLeft",
    "admob banner b2 load TopRight",
    "admob interstitial i load",
    "admob interstitial ih load",
    "admob rewarded r load",
    "admob banner n load BottomLeft",
    "admob banner n hide BottomLeft",
    "unity app u initialize",
    "unity interstitial video load",
    "unity rewarded rewardedVideo load",
};

// Works on its own copy, so the shared list stays whole. Each text in `left` removes all entries
// equal to it. A text that matches nothing removes nothing, so a misspelt one shows up only as a
// failed comparison in the case that uses it.
std::vector<std::string> Without(std::vector<std::string> calls,
                                 const std::vector<std::string>& left) {
    for (const std::string& call : left)
        std::erase(calls, call);
    return calls;
}

// Replaces the whole network list of the first banner slot. The entry in first place decides who
// serves it: with {"Unity", "Admob"} AdMob logs that it is not at No.1 and loads no b1, and Unity
// loads its banner.
void Banner1(Json& document, const Json& networks) {
    document["AdType"]["BanerAd"]["Network"] = networks;
}

// Each row changes one aspect of the document and states the complete outcome, so a new log line
// or client call in the set-up has to be added to every row it touches.
const SetUpCase kSetUps[] = {
    {"Banner1AdmobFirst", nullptr, {"Unity Banner Ad not at No.1 in list"}, kAdmobCalls},
    {"Banner1UnityFirst",
     [](Json& d) {
         Banner1(d, {"Unity", "Admob"});
     },
     {"Admob Banner Ad not at No.1 in list"},
     [] {
         // The Unity banner is not put where b1 was: it loads last, after Unity's interstitial and
         // rewarded adverts, hence the push to the end.
         auto calls = Without(kAdmobCalls, {"admob banner b1 load TopLeft"});
         calls.push_back("unity banner Banner load");
         return calls;
     }()},
    {"Banner1LumoAds",
     [](Json& d) { Banner1(d, {"LumoAds"}); },
     {"Admob Banner Ad not at No.1 in list", "Unity Banner Ad not at No.1 in list"},
     Without(kAdmobCalls, {"admob banner b1 load TopLeft"})},
    {"Banner1Empty",
     [](Json& d) { Banner1(d, Json::array()); },
     {"Admob Banner Ad not at No.1 in list", "Unity Banner Ad not at No.1 in list"},
     Without(kAdmobCalls, {"admob banner b1 load TopLeft"})},
    {"MissingIds",
     [](Json& d) {
         // Assigning the whole object also drops every identifier not named here. The case
         // therefore covers both kinds of gap, the empty text and the absent key, and both end in
         // a log line and no client call. Unity logs only its missing app id, with no line about
         // its banner although it is first in the list.
         d["AdIDs"] = {{"AdmobBannerID", ""}, {"UnityAppID", ""}};
         Banner1(d, {"Unity"});
     },
     {"Admob App Id empty", "Admob Banner Ad not at No.1 in list", "AdmobBanner2 Id empty",
      "AdmobInterstitial ID Empty", "AdmobInterstitial_High ID Empty", "Admob Rewarded ID Empty",
      "Admob Native Rect Id empty", "Unity Ads ID Empty"},
     {}},
    {"DisabledSlots",
     [](Json& d) {
         // Three disabled slots give four log lines, because the first banner slot is reported
         // twice: once by the AdMob part and once by the Unity part.
         for (const char* slot : {"BanerAd", "BanerAd2", "NativeRect"})
             d["AdType"][slot]["Enabled"] = false;
     },
     {"Banner Ad Disbale", "Banner Ad2 Disbale", "Admob Native Rect Disbale",
      "Unity Banner Ad Disbale"},
     Without(kAdmobCalls, {"admob banner b1 load TopLeft", "admob banner b2 load TopRight",
                           "admob banner n load BottomLeft", "admob banner n hide BottomLeft"})},
    // Test mode replaces present identifiers only; Unity Ads is told, its game id stays.
    {"TestMode",
     [](Json& d) {
         // The emptied banner id shows that a gap is not filled: banner 1 is logged as empty and
         // never loaded. The interstitials `i` and `ih` both turn into the same test unit, so the
         // same load line is expected twice, and banner 2 and the native rectangle share one
         // banner unit.
         d["TestMode"] = true;
         d["AdIDs"]["AdmobBannerID"] = "";
     },
     {"AdmobBanner Id empty", "Unity Banner Ad not at No.1 in list"},
     {"admob app ca-app-pub-3940256099942544~3347511713 initialize",
      "admob banner ca-app-pub-3940256099942544/6300978111 load TopRight",
      "admob interstitial ca-app-pub-3940256099942544/1033173712 load",
      "admob interstitial ca-app-pub-3940256099942544/1033173712 load",
      "admob rewarded ca-app-pub-3940256099942544/5224354917 load",
      "admob banner ca-app-pub-3940256099942544/6300978111 load BottomLeft",
      "admob banner ca-app-pub-3940256099942544/6300978111 hide BottomLeft",
      "unity app u initialize", "unity interstitial video load",
      "unity rewarded rewardedVideo load"}},
};

class NetworkSetUp : public ::testing::TestWithParam<SetUpCase> {};

// The set-up is finished once the world is constructed. No time is run here, so the events hold
// the requests only, with no results such as "shown".
TEST_P(NetworkSetUp, LogsEachSkippedStepAndLoadsTheRest) {
    AdsWorld world(GetParam().patch);
    EXPECT_EQ(world.Lines(), GetParam().lines);
    EXPECT_EQ(world.AdEvents(), GetParam().events);
}

// The case name becomes the end of the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, NetworkSetUp, ::testing::ValuesIn(kSetUps),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST, run once under the name NetworkSetUp; the parameterised cases run under
// Cases/NetworkSetUp.
TEST(NetworkSetUp, TestModeWritesTheTestIdentifiersIntoTheRecord) {
    AdsWorld world([](Json& d) {
        d["TestMode"] = true;
        d["AdIDs"]["AdmobBannerID"] = "";
        // An erased key and an empty text stay apart in the record: the first is read back as
        // nullopt, the second as "". Test mode must fill neither.
        d["AdIDs"].erase("AdmobNativeRectID");
    });
    const LumoAdNetworkIDS& ids = world.ads()._lumoAdNetworkIDS;
    EXPECT_EQ(ids._admobBannerID, "");
    EXPECT_EQ(ids._admobNativeRectID, std::nullopt);
    EXPECT_EQ(ids._admobBannerID2, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(ids._admobRewardedID, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(ids._unityAppID, "u");
}

TEST(Banners, LoadedBannersShowByThemselvesAndTheNativeRectangleOnlyOnRequest) {
    AdsWorld world;
    // Loads finish only as time runs, so the banners can be shown no earlier than here.
    world.Run(1);
    // The other adverts report in the same stretch of time, so only the presence of these two
    // events is checked, not the whole list or its order.
    EXPECT_THAT(world.AdEvents(), testing::IsSupersetOf({"admob banner b1 shown TopLeft",
                                                         "admob banner b2 shown TopRight"}));
    EXPECT_THAT(world.AdEvents(),
                testing::Not(testing::Contains("admob banner n shown BottomLeft")));

    // AdEvents gives what came since the last Mark, and reading it clears nothing. Without the
    // mark the exact lists below would also hold the set-up's events.
    world.Mark();
    LumoAdsManager& ads = world.ads();
    ads.showNativeRect();
    ads.hideBanner2();
    EXPECT_THAT(world.AdEvents(),
                ElementsAre("admob banner n show BottomLeft", "admob banner n shown BottomLeft",
                            "admob banner b2 hide TopRight", "admob banner b2 hidden TopRight"));

    // Under the cross-promotion interstitial the native rectangle stays away; on its close it
    // comes back, but banner 1 does not: hideBanner2 also set the banners' shared hide flag.
    ads.hideNativeRect();
    // The flag is set by hand to stand for an open interstitial, so none has to be loaded and
    // shown.
    ads._isCrossInterVisible = true;
    world.Mark();
    ads.showNativeRect();
    EXPECT_THAT(world.AdEvents(), IsEmpty());
    // The close handler is called directly. It has to clear the flag and also carry out the
    // showNativeRect request that gave no event while the flag was set.
    ads.CrossPromoInterstitial__onAdClosed("Interstitial");
    EXPECT_FALSE(ads._isCrossInterVisible);
    EXPECT_THAT(world.AdEvents(),
                ElementsAre("admob banner n show BottomLeft", "admob banner n shown BottomLeft"));
}

// Runs the same sequence on each slot through pointers to member functions: show, destroy, hide,
// show, destroy again, then the close of the cross-promotion interstitial.
TEST(Banners, ADestroyedSlotIgnoresLaterShowsAndHides) {
    struct Slot {
        const char* unit;
        void (LumoAdsManager::*destroy)();
        void (LumoAdsManager::*show)();
        void (LumoAdsManager::*hide)();
    };
    const Slot slots[] = {
        {"b1", &LumoAdsManager::destroyBanner, &LumoAdsManager::showBanner,
         &LumoAdsManager::hideBanner},
        {"b2", &LumoAdsManager::destroyBanner2, &LumoAdsManager::showBanner2,
         &LumoAdsManager::hideBanner2},
        {"n", &LumoAdsManager::destroyNativeRect, &LumoAdsManager::showNativeRect,
         &LumoAdsManager::hideNativeRect},
    };
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.unit);
        // A fresh world for each slot, because the banners share a hide flag and one slot's calls
        // would otherwise affect the next.
        AdsWorld world;
        world.Run(1);
        LumoAdsManager& ads = world.ads();
        (ads.*slot.show)();
        // Marked after the first show, so that the slot is visible when destroyed and the show's
        // own events are left out.
        world.Mark();
        (ads.*slot.destroy)();
        (ads.*slot.hide)();
        (ads.*slot.show)();
        (ads.*slot.destroy)();
        // This handler can bring hidden adverts back, so it comes last, to prove that it does not
        // revive a destroyed slot.
        ads.CrossPromoInterstitial__onAdClosed("Interstitial");
        std::vector<std::string> ofSlot;
        for (const std::string& event : world.AdEvents()) {
            // The space after the unit keeps out units that merely begin with the same letters.
            // The last word, the position, is cut off so that one expectation fits all slots:
            // "admob banner b1 hidden TopLeft" becomes "admob banner b1 hidden".
            if (event.starts_with(std::string("admob banner ") + slot.unit + " "))
                ofSlot.push_back(event.substr(0, event.rfind(' ')));
        }
        const std::string unit = std::string("admob banner ") + slot.unit;
        // Both events come from the first destroy; the later hide, show, second destroy and close
        // add nothing.
        EXPECT_THAT(ofSlot, ElementsAre(unit + " destroy", unit + " hidden"));
    }
}

// The banner's load takes 2 seconds, so the first request comes while it is still loading and a
// routine has to wait for it.
TEST(UnityBanner, OneRoutinePollsInGameTimeAndShowsAtTheMappedPosition) {
    AdsWorld world([](Json& d) { Banner1(d, {"Unity"}); },
                   R"({"unity": {"banner": {"after": 2}}})");
    LumoAdsManager& ads = world.ads();
    world.Run(1);  // the other adverts load
    // With the time scale at 0 the load still completes, but the routine's wait does not advance.
    // This is what tells game time from real time: after 3 more seconds the banner is loaded and
    // still not shown.
    world.sdk().world().engine().time().SetTimeScale(0);
    world.Mark();
    ads.showBanner();
    ads.showBanner();  // the waiting routine serves it
    world.Run(3);
    EXPECT_THAT(world.AdEvents(), ElementsAre("unity banner Banner loaded"));
    world.sdk().world().engine().time().SetTimeScale(1);
    // Long enough for one more poll. A single show follows, although showBanner was called twice.
    world.Run(0.6);
    EXPECT_THAT(world.AdEvents(),
                ElementsAre("unity banner Banner loaded", "unity banner Banner show TopLeft",
                            "unity banner Banner shown TopLeft"));
}

// The request comes at 1 second and the hide at 1.5, before the load ends at 2. By 3.5 seconds the
// banner is ready, and it must still stay hidden.
TEST(UnityBanner, AHideWhileTheRoutineWaitsWins) {
    AdsWorld world([](Json& d) { Banner1(d, {"Unity"}); },
                   R"({"unity": {"banner": {"after": 2}}})");
    LumoAdsManager& ads = world.ads();
    world.Run(1);  // the other adverts load
    ads.showBanner();
    world.Run(0.5);
    ads.hideBanner();
    world.Run(2);
    // Marked once the load is over, so that its "loaded" event does not count and only a late show
    // could break the empty list.
    world.Mark();
    world.Run(1);
    EXPECT_THAT(world.AdEvents(), IsEmpty());
    // Once ready, a new request shows it at once.
    ads.showBanner();
    // No time is run after the request, so the show must happen inside the call itself and not in
    // a polling routine.
    EXPECT_THAT(world.AdEvents(), ElementsAre("unity banner Banner show TopLeft",
                                              "unity banner Banner shown TopLeft"));
}

}  // namespace
