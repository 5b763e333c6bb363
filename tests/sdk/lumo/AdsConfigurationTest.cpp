// The ads configuration as the ads manager's start step fetches and applies it, against nginx.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/LumoAdsManager.h"
#include "support/ContentServer.h"
#include "support/LoopbackPort.h"
#include "support/LumoPrinters.h"
#include "support/SdkServer.h"
#include "support/SdkWorld.h"

namespace {

using sdktest::ContentServer;
using sdktest::LoopbackPort;
using sdktest::PackagedResource;
using sdktest::SdkScene;
using sdktest::SdkServer;
using sdktest::SdkWorld;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Matcher;
using testing::StartsWith;
using Networks = std::vector<AdNetworkName>;
using Placements = std::vector<std::pair<PlaceholderName, Networks>>;
constexpr AdNetworkName ADMOB = AdNetworkName::ADMOB;
constexpr AdNetworkName UNITY = AdNetworkName::UNITY;
constexpr AdNetworkName LUMOADS = AdNetworkName::LUMOADS;
// A text that matches no network becomes NONE and keeps its place in the list: "Admob", "Vungle",
// "LumoAds" is expected as {ADMOB, NONE, LUMOADS}, so list positions still line up with the
// document.
constexpr AdNetworkName NONE = AdNetworkName::NONE;

// What the ads manager holds before any configuration: each check below tells whether a document
// replaced, kept or reset these.
const std::string kSceneValues = R"({"_TestMode": true,
    "_lumoAdNetworkIDS": {"_admobAppID": "scene-app"},
    "_lumoAdType": {"_lumoBannerMediation": {"_isEnabled": true, "_adNetworkName": ["UNITY"]}}})";

// A plain copy of the four slot fields under test. The real slot type is a template, so copying
// into one type lets every kind of slot be compared and printed the same way. The member order is
// the order used by Of and by each braced Slot in the checks.
struct Slot {
    bool enabled;
    BannerPosition position;
    BannerSize size;
    Networks networks;
    // Equality covers the order and length of the network list too, so a network in the wrong
    // priority fails the comparison.
    bool operator==(const Slot&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it in failure messages, which
    // then show enum names.
    friend void PrintTo(const Slot& slot, std::ostream* out) {
        *out << "{" << slot.enabled << ", " << EnumName(slot.position) << ", "
             << EnumName(slot.size) << ", " << testing::PrintToString(slot.networks) << "}";
    }
};
// The slot as it stands when no document has been read into it. Its size is the raw value 0, while
// an unreadable object yields BannerSize::Banner, so the two constants are not interchangeable:
// this one belongs to the disabled state, the other to an applied document.
const Slot kFreshSlot{false, BannerPosition::Top, static_cast<BannerSize>(0), {}};
// A slot read from a missing or unreadable object: the mappings' fallbacks.
const Slot kUnreadSlot{false, BannerPosition::Top, BannerSize::Banner, {}};

// Works for any S because it reads only the four shared fields. The result is a copy, so later
// changes to the ads manager do not reach it.
template <class S>
Slot Of(const LumoBannerSlotMediation<S>& slot) {
    return {slot._isEnabled, slot._position, slot._size, slot._adNetworkName};
}
// Flattens placements into pairs in stored order. Nothing is sorted or merged, so comparing the
// result also checks that the document's order was kept.
template <class K>
Placements Of(const LumoPlacementMediation<K>& mediation) {
    Placements placements;
    for (const PlaceHolder& placement : mediation._placeHolder)
        placements.emplace_back(placement._placeholderName, placement._adNetworkName);
    return placements;
}

// Proves that the records set by kSceneValues survived. It looks at the two places where that JSON
// puts a value, the AdMob app identifier and banner 1, so a replaced or reset record shows up as a
// lost "scene-app" or a lost UNITY.
void ExpectSceneRecords(const LumoAdsManager& ads) {
    EXPECT_EQ(ads._lumoAdNetworkIDS._admobAppID, "scene-app");
    // kSceneValues names no position or size, so these two are expected at Top and raw 0, as in a
    // fresh slot.
    EXPECT_EQ(Of(ads._lumoAdType._lumoBannerMediation),
              (Slot{true, BannerPosition::Top, static_cast<BannerSize>(0), {UNITY}}));
}

// Checks a full reset and not just the ads switch: the scene's test mode, "scene-app" and the
// enabled banner must all be gone. Both a document that turns ads off and a packaged one that
// cannot be parsed must end here.
void ExpectAdsDisabledState(const LumoAdsManager& ads) {
    // Expected on even where the document says "LumoLogs": false, because entering this state
    // overrides the value just read.
    EXPECT_TRUE(ads._LumoLogs);
    EXPECT_FALSE(ads._AllEnabled);
    EXPECT_FALSE(ads._TestMode);
    const LumoAdNetworkIDS& ids = ads._lumoAdNetworkIDS;
    // These fields are optionals, so comparing with "" passes only if a value is present and
    // empty; a field left without a value fails here.
    for (const auto& id :
         {ids._admobAppID, ids._admobBannerID, ids._admobBannerID2, ids._admobInterstitialID,
          ids._admobRewardedID, ids._admobNativeRectID, ids._unityAppID, ids._fbBannerID,
          ids._fbInterID, ids._fbRewardedID, ids._ISAPPID, ids._AppLovinSDKKey, ids._MopubBannerID,
          ids._MopubInterstitialID, ids._MopubRewardedID}) {
        EXPECT_EQ(id, "");
    }
    // These two are reset to no value instead of an empty text, which is why they stand outside
    // the loop.
    EXPECT_EQ(ids._admobInterstitialIDHigh, std::nullopt);
    EXPECT_EQ(ids._VungleAppID, std::nullopt);
    const LumoAdType& type = ads._lumoAdType;
    for (const Slot& slot : {Of(type._lumoBannerMediation), Of(type._lumoBannerMediation2),
                             Of(type._lumoNativeRectMediation)}) {
        EXPECT_EQ(slot, kFreshSlot);
    }
    EXPECT_TRUE(type._lumoInterstitialMediation._placeHolder.empty());
    EXPECT_TRUE(type._lumoRewardedMediation._placeHolder.empty());
    // Entering the disabled state does not count as populating, so the counter must still be at
    // its start.
    EXPECT_EQ(ads.populateCallbackCount, 0);
}

// The game's packaged document, as the full case expects it applied.
void ExpectPackagedDocument(const LumoAdsManager& ads) {
    EXPECT_TRUE(ads._LumoLogs);
    EXPECT_TRUE(ads._AllEnabled);
    EXPECT_FALSE(ads._TestMode);
    // The identifiers are taken from the packaged resource itself, so changing them there needs no
    // edit here. The slots and placements below are spelled out and must be kept in step by hand.
    // Declaring the variable with plain auto copies "AdIDs" out of the temporary parse result,
    // which is gone after this statement.
    const auto document = nlohmann::ordered_json::parse(PackagedResource("AdsData"))["AdIDs"];
    const LumoAdNetworkIDS& ids = ads._lumoAdNetworkIDS;
    // Pairs each record field with its document key. Pointers are stored so that the table refers
    // to the live fields without copying the texts; they are valid as long as the ads manager is.
    const std::pair<const std::optional<std::string>*, const char*> keys[] = {
        {&ids._admobAppID, "AdmobAppID"},
        {&ids._admobBannerID, "AdmobBannerID"},
        {&ids._admobBannerID2, "AdmobBannerID2"},
        {&ids._admobInterstitialID, "AdmobInterstitialID"},
        {&ids._admobInterstitialIDHigh, "AdmobInterstitialIDHigh"},
        {&ids._admobRewardedID, "AdmobRewardedID"},
        {&ids._admobNativeRectID, "AdmobNativeRectID"},
        {&ids._unityAppID, "UnityAppID"},
        {&ids._fbBannerID, "FBBannerID"},
        {&ids._fbInterID, "FBInterID"},
        {&ids._fbRewardedID, "FBRewardedID"},
        {&ids._ISAPPID, "ISAPPID"},
        {&ids._AppLovinSDKKey, "AppLovinSDKKey"},
        {&ids._MopubBannerID, "MopubBannerID"},
        {&ids._MopubInterstitialID, "MopubInterstitialID"},
        {&ids._MopubRewardedID, "MopubRewardedID"},
    };
    // The document is const, and the const lookup of the JSON library requires the key to exist,
    // so every key in the table has to be present in the packaged document. Streaming the key
    // tells which field failed.
    for (const auto& [field, key] : keys)
        EXPECT_EQ(*field, document[key].get<std::string>()) << key;
    // In the document, but never read.
    EXPECT_EQ(ids._VungleAppID, std::nullopt);

    const LumoAdType& type = ads._lumoAdType;
    EXPECT_EQ(Of(type._lumoBannerMediation),
              (Slot{true, BannerPosition::TopLeft, BannerSize::Banner, {ADMOB, UNITY}}));
    EXPECT_EQ(Of(type._lumoBannerMediation2),
              (Slot{true, BannerPosition::TopRight, BannerSize::Banner, {ADMOB}}));
    EXPECT_EQ(Of(type._lumoNativeRectMediation),
              (Slot{true, BannerPosition::BottomLeft, BannerSize::MediumRectangle, {ADMOB}}));
    const Networks usual = {ADMOB, UNITY, LUMOADS};
    // The order of placements and of the networks inside each one is part of the expectation.
    // MainMenuPlay and Location1 put LUMOADS first, unlike the usual list.
    EXPECT_EQ(Of(type._lumoInterstitialMediation),
              (Placements{{PlaceholderName::MainMenuPlay, {LUMOADS, ADMOB, UNITY}},
                          {PlaceholderName::LvlSelectNext, usual},
                          {PlaceholderName::ItemSelectNext, usual},
                          {PlaceholderName::SettingsBtn, usual},
                          {PlaceholderName::HomeBtn, usual},
                          {PlaceholderName::RetryBtn, usual},
                          {PlaceholderName::PauseBtn, usual},
                          {PlaceholderName::Location1, {LUMOADS, ADMOB, UNITY}}}));
    EXPECT_EQ(Of(type._lumoRewardedMediation),
              (Placements{{PlaceholderName::MainMenuRewarded, {ADMOB, UNITY}},
                          {PlaceholderName::LvlSelectionRewarded, {ADMOB, UNITY}},
                          {PlaceholderName::RewardedLocation1, {ADMOB, UNITY}},
                          {PlaceholderName::RewardedLocation2, {ADMOB, UNITY}}}));
    EXPECT_TRUE(type._lumoInterstitialMediationLow._placeHolder.empty());
    // One applied document raises the counter exactly once; a second pass over the same document
    // would show here as 2.
    EXPECT_EQ(ads.populateCallbackCount, 1);
}

const std::string kLogsOn = "info LumoAdsManager: LumoLogs are enabled From Server Side";
const std::string kLogsOff = "info LumoAdsManager: LumoLogs are Disabled From Server Side";
const std::string kAdsOn = "info LumoAdsManager: Ads are enabled From Server Side";
const std::string kAdsOff = "info LumoAdsManager: Ads are Disabled From Server Side";
const std::string kFormatError = "error AdMediationServerController: Error in json response format";

// The first `count` lines: an applied configuration's set-up of the networks logs after them.
std::vector<std::string> FirstLines(std::vector<std::string> lines, std::size_t count) {
    // Taking the minimum keeps a short log short. A plain resize to count would pad it with empty
    // strings and blur what is missing; this way a log of one line compared with three fails on
    // its length.
    lines.resize(std::min(lines.size(), count));
    return lines;
}

// Each row is one server document. It is written into the row's own folder, loaded by a new
// SdkWorld that starts from kSceneValues, and then judged by the first log lines, the resulting
// ads manager state and any warnings.
TEST(AdsConfigurationTest, AppliesTheServersDocument) {
    struct Case {
        std::string name;  // also the case's folder on the server
        std::string document;
        // The lines after "AllDataJson: " + the document.
        std::vector<std::string> lines;
        // Runs after the load, against the state that the document left behind.
        std::function<void(const LumoAdsManager&)> check;
        // Values of another type than the format's are read as it says, with a warning each.
        std::vector<std::string> warnings = {};
    };
    const Case cases[] = {
        {"full", PackagedResource("AdsData"), {kLogsOn, kAdsOn}, ExpectPackagedDocument},
        // The switch is off when "Ads are Disabled" would be written; the state turns it on.
        {"ads-disabled",
         R"({"LumoLogs": false, "AllEnabled": false})",
         {kLogsOff},
         ExpectAdsDisabledState},
        {"all-enabled-not-a-boolean",
         R"({"LumoLogs": true, "AllEnabled": "true", "AdIDs": {"AdmobAppID": "x"}})",
         {kLogsOn, kAdsOff},
         ExpectAdsDisabledState,
         {R"(JSON value "AllEnabled" is a text, not true or false; it reads as false)"}},
        {"logs-off",
         R"({"LumoLogs": false, "AllEnabled": true, "AdIDs": {"UnityAppID": "u1"}, "AdType": {}})",
         {kLogsOff},
         [](const LumoAdsManager& ads) {
             // The document's false holds here because ads are enabled; in the ads-disabled row
             // the same value is overridden by the reset.
             EXPECT_FALSE(ads._LumoLogs);
             EXPECT_TRUE(ads._AllEnabled);
             EXPECT_TRUE(ads._TestMode);  // kept: not in the document
             EXPECT_EQ(ads._lumoAdNetworkIDS._unityAppID, "u1");
             // "AdIDs" replaces the whole record instead of merging into it, so the scene's app
             // identifier disappears although the document never mentions it.
             EXPECT_EQ(ads._lumoAdNetworkIDS._admobAppID, std::nullopt);
             // An empty "AdType" still counts as present: the scene's banner is replaced by the
             // fallbacks for a missing slot object.
             EXPECT_EQ(Of(ads._lumoAdType._lumoBannerMediation), kUnreadSlot);
             EXPECT_EQ(ads.populateCallbackCount, 1);
         }},
        {"no-ad-ids-no-ad-type",
         R"({"LumoLogs": true, "AllEnabled": true, "TestMode": false})",
         {kLogsOn, kAdsOn, kFormatError},
         [](const LumoAdsManager& ads) {
             // The switches are applied before the missing "AdIDs" and "AdType" are noticed, so
             // they change while both records stay as the scene set them.
             EXPECT_TRUE(ads._AllEnabled);
             EXPECT_FALSE(ads._TestMode);
             ExpectSceneRecords(ads);
             EXPECT_EQ(ads.populateCallbackCount, 0);
         }},
        {"no-ad-type",
         R"({"LumoLogs": true, "AllEnabled": true, "AdIDs": {"AdmobAppID": "a1", "VungleAppID": "v"}})",
         {kLogsOn, kAdsOn},
         [](const LumoAdsManager& ads) {
             // "AdIDs" takes effect on its own: it is applied although "AdType" is missing, and
             // only the slot record keeps the scene's values.
             EXPECT_EQ(ads._lumoAdNetworkIDS._admobAppID, "a1");
             EXPECT_EQ(ads._lumoAdNetworkIDS._unityAppID, std::nullopt);
             // The key is in this document with the value "v", yet the field stays without a
             // value, because applying a document does not fill it.
             EXPECT_EQ(ads._lumoAdNetworkIDS._VungleAppID, std::nullopt);
             EXPECT_EQ(Of(ads._lumoAdType._lumoBannerMediation).networks, Networks{UNITY});
             // A document with identifiers but no "AdType" does not count as populated; the rows
             // that expect 1 have both objects.
             EXPECT_EQ(ads.populateCallbackCount, 0);
         }},
        {"names-and-order",
         R"({"LumoLogs": true, "AllEnabled": true, "AdIDs": {}, "AdType": {
            "BanerAd": {"Enabled": true, "Position": "Middle", "Size": "",
                        "Network": ["Admob", "Vungle", "LumoAds"]},
            "BanerAd2": {"Position": "BottomCentre", "Size": "SmartBanner",
                         "Network": ["admob", "Facebook", "IronSource", "Applovin", "Mopub"]},
            "Interstitial": {"placeholder": {"GamePlayFail": {"Network": ["Unity"]},
                "Level9": {"Network": ["Admob"]}, "GamePlayComplete": {}}},
            "Rewarded": {"placeholder": {"RewardedLocation3": {"Network": ["LumoAds"]},
                "MainMenuRewarded": {"Network": ["Admob", "Unity"]}}},
            "NativeRect": {"Enabled": true, "Size": "Leaderboard"}}})",
         {kLogsOn, kAdsOn},
         [](const LumoAdsManager& ads) {
             const LumoAdType& type = ads._lumoAdType;
             // The unknown position "Middle" falls back to Top and the empty size to Banner,
             // without affecting the enabled flag or the network list beside them.
             EXPECT_EQ(
                 Of(type._lumoBannerMediation),
                 (Slot{true, BannerPosition::Top, BannerSize::Banner, {ADMOB, NONE, LUMOADS}}));
             // Matching is case-sensitive: "admob" gives NONE where "Admob" gives ADMOB. The
             // missing "Enabled" reads as false, and "BottomCentre" maps to Bottom.
             EXPECT_EQ(Of(type._lumoBannerMediation2),
                       (Slot{false,
                             BannerPosition::Bottom,
                             BannerSize::SmartBanner,
                             {NONE, AdNetworkName::FACEBOOK, AdNetworkName::IRONSOURCE,
                              AdNetworkName::APPLOVIN, AdNetworkName::MOPUB}}));
             // The unknown placement "Level9" is kept under the name NONE with its networks, and
             // GamePlayComplete without a "Network" list is kept with an empty one. Neither is
             // dropped, so three entries are expected.
             EXPECT_EQ(Of(type._lumoInterstitialMediation),
                       (Placements{{PlaceholderName::GamePlayFail, {UNITY}},
                                   {PlaceholderName::NONE, {ADMOB}},
                                   {PlaceholderName::GamePlayComplete, {}}}));
             // RewardedLocation3 comes first because the document lists it first; sorting by name
             // would put MainMenuRewarded ahead.
             EXPECT_EQ(Of(type._lumoRewardedMediation),
                       (Placements{{PlaceholderName::RewardedLocation3, {LUMOADS}},
                                   {PlaceholderName::MainMenuRewarded, {ADMOB, UNITY}}}));
             EXPECT_EQ(Of(type._lumoNativeRectMediation),
                       (Slot{true, BannerPosition::Top, BannerSize::Leaderboard, {}}));
             // An empty "AdIDs" object is still applied and clears the scene's identifier.
             EXPECT_EQ(ads._lumoAdNetworkIDS._admobAppID, std::nullopt);
             EXPECT_EQ(ads.populateCallbackCount, 1);
         }},
        {"wrong-value-types",
         R"({"LumoLogs": true, "AllEnabled": true, "TestMode": "yes",
            "AdIDs": {"AdmobAppID": 42, "UnityAppID": "u2", "AdmobBannerID": null},
            "AdType": {"BanerAd": {"Enabled": "true", "Position": 2, "Size": ["Banner"],
                                   "Network": "Admob"},
                       "BanerAd2": [1, 2],
                       "Interstitial": {"placeholder": ["MainMenuPlay"]},
                       "Rewarded": {"placeholder": {"MainMenuRewarded": {"Network": [1, "Unity", null]}}},
                       "NativeRect": "Admob"}})",
         {kLogsOn, kAdsOn},
         [](const LumoAdsManager& ads) {
             // A present value of the wrong type reads as false and overwrites the scene's true. A
             // key that is absent, as in the logs-off row, leaves the scene's value alone.
             EXPECT_FALSE(ads._TestMode);
             // The number 42 is not converted to the text "42"; it reads as no value, just as null
             // does for the banner identifier below.
             EXPECT_EQ(ads._lumoAdNetworkIDS._admobAppID, std::nullopt);
             EXPECT_EQ(ads._lumoAdNetworkIDS._unityAppID, "u2");
             EXPECT_EQ(ads._lumoAdNetworkIDS._admobBannerID, std::nullopt);
             const LumoAdType& type = ads._lumoAdType;
             // "Enabled" is the text "true" and still reads as false. With the numeric position
             // and the listed size also falling back, the slot equals one whose object is missing.
             EXPECT_EQ(Of(type._lumoBannerMediation), kUnreadSlot);
             EXPECT_EQ(Of(type._lumoBannerMediation2), kUnreadSlot);
             EXPECT_EQ(Of(type._lumoNativeRectMediation), kUnreadSlot);
             EXPECT_TRUE(type._lumoInterstitialMediation._placeHolder.empty());
             // Bad list elements become NONE in place, so [1, "Unity", null] gives three entries
             // with UNITY still in the middle.
             EXPECT_EQ(Of(type._lumoRewardedMediation),
                       (Placements{{PlaceholderName::MainMenuRewarded, {NONE, UNITY, NONE}}}));
             EXPECT_EQ(ads.populateCallbackCount, 1);
         },
         {R"(JSON value "TestMode" is a text, not true or false; it reads as false)",
          R"(JSON value "AdIDs"."AdmobAppID" is a number, not a text; it reads as no text)",
          R"(JSON value "AdIDs"."AdmobBannerID" is null, not a text; it reads as no text)",
          R"(JSON value "AdType"."BanerAd"."Network" is a text, not a list; it reads as an empty list)",
          R"(JSON value "AdType"."BanerAd2" is a list, not an object; it reads as having no members)",
          R"(JSON value "AdType"."Rewarded"."placeholder"."MainMenuRewarded"."Network"[0] is a number, not a text; it reads as no text)"}},
        // Applies nothing and reads no fallback.
        {"not-json",
         R"({"LumoLogs": true, "AllEnabled": true,)",
         {"error GameObject: Error in json response format"},
         [](const LumoAdsManager& ads) {
             EXPECT_TRUE(ads._LumoLogs);  // switched on by the start step
             // The broken text does contain "AllEnabled": true, so a false here shows that nothing
             // was taken from the part before the break.
             EXPECT_FALSE(ads._AllEnabled);
             EXPECT_TRUE(ads._TestMode);
             ExpectSceneRecords(ads);
             EXPECT_EQ(ads.populateCallbackCount, 0);
         }},
    };
    ContentServer server;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The file must exist before the load below requests it. A folder per row keeps one row's
        // document from being served to another, since the file name is the same each time.
        server.Write(row.name + "/AdsMediation/com.lumo.busmissions.json", row.document);
        SdkWorld sdk(server.Url(row.name + "/"),
                     SdkScene{.analytics = false, .adsFields = kSceneValues});
        sdk.Load();
        // The raw document is logged first, ahead of any line about its content, and this holds
        // for the text that does not parse as well.
        std::vector<std::string> expected = {"info GameObject: AllDataJson: " + row.document};
        expected.insert(expected.end(), row.lines.begin(), row.lines.end());
        // Only as many lines as expected are compared, so extra lines after them do not fail the
        // row.
        EXPECT_EQ(FirstLines(sdk.SdkLines(), expected.size()), expected);
        row.check(sdk.ads());
        // Warnings are searched for in the engine's log by level and text, in any order,
        // separately from the ordered lines above.
        for (const std::string& warning : row.warnings)
            EXPECT_TRUE(sdk.world().log().Contains(engine::LogLevel::Warning, warning)) << warning;
    }
}

// An HTTP error and a failed connection log different first lines but must end in the same state,
// the one the "full" row above gets from the server.
TEST(AdsConfigurationTest, HttpErrorAndRefusedConnectionFallBackToThePackagedDocument) {
    const LoopbackPort refused = LoopbackPort::Refusing();
    const std::string packaged = "info LumoAdsManager: jsonString: " + PackagedResource("AdsData");
    struct Case {
        std::string name;
        std::string baseUrl;
        // Matchers instead of texts, because the wording of a connection failure is not fixed. The
        // "refused" row checks only the source at the start and "onnect", which fits both
        // "Connect" and "connect"; plain strings in the rows still require an exact match.
        std::vector<Matcher<std::string>> lines;
    };
    const Case cases[] = {
        {"404",
         SdkServer::Get().Url("no-such-domain/"),
         {"error GameObject: HTTP/1.1 404 Not Found",
          "error AdMediationServerController: Package Name: com.lumo.busmissions.json not Found "
          "On Server",
          packaged, kLogsOn, kAdsOn}},
        {"refused",
         refused.Url(""),
         {AllOf(StartsWith("error AdMediationServerController: "), HasSubstr("onnect")), packaged,
          kLogsOn, kAdsOn}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SdkWorld sdk(row.baseUrl, SdkScene{.analytics = false, .adsFields = kSceneValues});
        sdk.Load();
        // ElementsAreArray also checks the number of lines, so a log that stops early fails.
        EXPECT_THAT(FirstLines(sdk.SdkLines(), row.lines.size()), ElementsAreArray(row.lines));
        ExpectPackagedDocument(sdk.ads());
    }
}

// With the server failing, the packaged document is the last source. If it is missing, the scene's
// values stay; if it is present but broken, the manager is reset to the disabled state.
TEST(AdsConfigurationTest, MissingOrUnparseablePackagedDocumentAfterAServerError) {
    const std::vector<std::string> serverError = {
        "error GameObject: HTTP/1.1 404 Not Found",
        "error AdMediationServerController: Package Name: com.lumo.busmissions.json not Found On "
        "Server"};
    {
        SCOPED_TRACE("missing: nothing applied");
        SdkWorld sdk(SdkServer::Get().Url("no-such-domain/"),
                     SdkScene{.analytics = false, .adsFields = kSceneValues},
                     {{"AdsData", std::nullopt}});
        sdk.Load();
        std::vector<std::string> expected = serverError;
        expected.push_back(
            "info LumoAdsManager: ReadJsonAdsDataFromFile() Ads Json Data Not Found");
        // The whole log is compared here, not just its start: no network set-up may follow when
        // nothing was applied.
        EXPECT_EQ(sdk.SdkLines(), expected);
        EXPECT_FALSE(sdk.ads()._AllEnabled);
        EXPECT_TRUE(sdk.ads()._TestMode);
        ExpectSceneRecords(sdk.ads());
        EXPECT_EQ(sdk.ads().populateCallbackCount, 0);
    }
    {
        SCOPED_TRACE("unparseable: the ads-disabled state");
        // Cut off inside the literal and never closed, so parsing fails. The raw text is logged
        // all the same.
        const std::string broken = R"({"AllEnabled": tru)";
        SdkWorld sdk(SdkServer::Get().Url("no-such-domain/"),
                     SdkScene{.analytics = false, .adsFields = kSceneValues},
                     {{"AdsData", broken}});
        sdk.Load();
        std::vector<std::string> expected = serverError;
        expected.push_back("info LumoAdsManager: jsonString: " + broken);
        EXPECT_EQ(sdk.SdkLines(), expected);
        // This differs from broken JSON sent by the server, which leaves the scene's values in
        // place. Here test mode and "scene-app" must be gone.
        ExpectAdsDisabledState(sdk.ads());
    }
}

}  // namespace
