/*
 * Checks the content that the SDK server hands out, fetched over HTTP as a client would: the
 * controllers' plain-text answers, the promoted packages' pictures, and the ads and analytics
 * documents. The picture test starts from MoreApps.json and follows each package listed there to
 * its files, so a package added to that document is covered without a change here. The ads and
 * analytics tests run the same checks on the server's document and on the packaged asset. Parse
 * results are asserted before use, because they are optionals that the code then dereferences.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/JsonNode.h"
#include "platform/net/WebRequest.h"
#include "platform/res/PictureDecoder.h"
#include "support/SdkServer.h"

namespace {

using engine::JsonNode;
using engine::WebRequest;
using sdktest::SdkServer;

// Takes a path below the server's root and returns a finished request. A failed transfer is not
// reported here, so the tests look at the result or at what they parse from the body.
std::shared_ptr<WebRequest> Fetch(const std::string& path) {
    auto request = WebRequest::Get(SdkServer::Get().Url(path));
    request->SetTimeout(10);
    request->WaitBlocking();
    return request;
}

// An unlisted or missing package is still a successful answer: "unknown" from the groups
// controller and "0" from the enable controller. Clients therefore have to read the body, not the
// status.
TEST(SdkServerContentTest, ControllersAnswerFromThePackageInTheQuery) {
    struct Case {
        std::string path;
        std::string answer;
    };
    // The "../MoreApps.json" row shows that the identifier is only looked up and not used as a
    // file path: the answer is "unknown", not that file's text. The row with "&random=4.2" shows
    // that a further parameter leaves the answer alone.
    const Case cases[] = {
        {"GroupsController.php?unique_identifier=com.lumo.busmissions", "Group1"},
        {"GroupsController.php?unique_identifier=com.lumo.truckcargo", "Group2"},
        {"GroupsController.php?unique_identifier=com.lumo.unknown", "unknown"},
        {"GroupsController.php?unique_identifier=../MoreApps.json", "unknown"},
        {"GroupsController.php", "unknown"},
        {"EnableController.php?unique_identifier=com.lumo.busmissions&random=4.2", "1"},
        {"EnableController.php?unique_identifier=com.lumo.truckcargo", "0"},
        {"EnableController.php?unique_identifier=com.lumo.unknown", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = Fetch("CrossPromotion/" + c.path);
        EXPECT_EQ(request->Result(), WebRequest::Status::Success) << request->Error();
        EXPECT_EQ(request->Text(), c.answer);
    }
}

// Every promoted package has its three pictures, decodable and of its kind's size, except the one
// app that the content leaves without an icon on purpose (its icon download fails).
TEST(SdkServerContentTest, EveryGroupedPackageHasItsPictures) {
    // A picture's path is folder + package + extension, for example "Icons/" +
    // "com.lumo.taxidriver" + ".png".
    struct Kind {
        std::string folder;
        std::string extension;
        engine::PictureFormat format;
        std::uint32_t width;
        std::uint32_t height;
    };
    const Kind kinds[] = {{"Icons/", ".png", engine::PictureFormat::Png, 512, 512},
                          {"Interstitials/", ".jpg", engine::PictureFormat::Jpeg, 1280, 720},
                          {"Banner/", ".jpg", engine::PictureFormat::Jpeg, 640, 100}};
    // Written without the "CrossPromotion/" prefix because it is compared with the path before
    // that prefix is added.
    const std::string missing = "Icons/com.lumo.tractorfarm.png";
    const auto document = Fetch("CrossPromotion/MoreApps.json");
    const auto groups = JsonNode::Parse(document->Text());
    ASSERT_TRUE(groups.has_value());
    // With fewer groups the loops below would check little or nothing and still pass.
    ASSERT_GE(groups->Keys().size(), 2u);
    // Records that the exception was really met. If the package left MoreApps.json, the final
    // check would fail and show that the exception is out of date.
    bool missingListed = false;
    for (const std::string& group : groups->Keys()) {
        EXPECT_NE(group.find("Group"), std::string::npos) << group;
        const JsonNode packages = (*groups)[group];
        ASSERT_GT(packages.Count(), 0u) << group;
        for (std::size_t i = 0; i < packages.Count(); ++i) {
            // An entry without a text value becomes "", which leads to a path such as "Icons/.png"
            // and shows up as a failed fetch.
            const std::string package = packages[i].AsText().value_or("");
            for (const Kind& kind : kinds) {
                const std::string path = kind.folder + package + kind.extension;
                const auto picture = Fetch("CrossPromotion/" + path);
                if (path == missing) {
                    missingListed = true;
                    EXPECT_EQ(picture->ResponseCode(), 404);
                    // Skips only the icon: the same package's interstitial and banner are still
                    // required.
                    continue;
                }
                // An assertion, not an expectation, so that an error page is never passed to the
                // decoder.
                ASSERT_EQ(picture->Result(), WebRequest::Status::Success) << path;
                const engine::DecodedPicture decoded =
                    engine::DecodePicture(picture->Bytes(), kind.format);
                // The decoded picture converts to false on failure and then carries the reason in
                // its error field.
                ASSERT_TRUE(decoded) << path << ": " << decoded.error;
                EXPECT_EQ(decoded.width, kind.width) << path;
                EXPECT_EQ(decoded.height, kind.height) << path;
            }
        }
    }
    EXPECT_TRUE(missingListed);
}

// Reads the copy packaged with the game, below the asset folder that the build passes in as a
// macro. A file that cannot be opened gives an empty string.
std::string ReadAsset(const std::string& name) {
    std::ifstream file(std::filesystem::path(BUSGAME_ASSETS_DIR) / "resources" / name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The packaged fallback stands in for the server's document, so both must be complete.
TEST(SdkServerContentTest, AdsDocumentsHaveEveryIdentifierSlotAndRequestedPlacement) {
    // Compared as a whole with the document's keys, so a missing, additional or reordered key
    // fails the test. A new identifier has to be added here, in the server's document and in the
    // packaged one, at the same position.
    const std::vector<std::string> ids = {"AdmobAppID",
                                          "AdmobBannerID",
                                          "AdmobBannerID2",
                                          "AdmobInterstitialID",
                                          "AdmobInterstitialIDHigh",
                                          "AdmobRewardedID",
                                          "AdmobNativeRectID",
                                          "UnityAppID",
                                          "FBBannerID",
                                          "FBInterID",
                                          "FBRewardedID",
                                          "ISAPPID",
                                          "AppLovinSDKKey",
                                          "VungleAppID",
                                          "MopubBannerID",
                                          "MopubInterstitialID",
                                          "MopubRewardedID"};
    // The placement names are also compared in order, as a complete list.
    const std::vector<std::string> interstitials = {
        "MainMenuPlay", "LvlSelectNext", "ItemSelectNext", "SettingsBtn",
        "HomeBtn",      "RetryBtn",      "PauseBtn",       "Location1"};
    const std::vector<std::string> rewarded = {"MainMenuRewarded", "LvlSelectionRewarded",
                                               "RewardedLocation1", "RewardedLocation2"};
    const auto server = Fetch("AdsMediation/com.lumo.busmissions.json");
    // The fetched text comes first and the packaged one second, and both go through the same
    // checks. A failed assertion in the first ends the test before the second is looked at.
    for (const std::string& text : {server->Text(), ReadAsset("AdsData.json")}) {
        const auto ads = JsonNode::Parse(text);
        ASSERT_TRUE(ads.has_value());
        EXPECT_TRUE((*ads)["AllEnabled"].AsBool());
        // Only the key's presence matters, so test mode may be on or off.
        EXPECT_TRUE((*ads)["TestMode"].IsPresent());
        EXPECT_EQ((*ads)["AdIDs"].Keys(), ids);
        for (const std::string& id : ids) {
            // The fallback to "" makes an absent or non-text identifier fail in the same way as an
            // empty one.
            EXPECT_FALSE((*ads)["AdIDs"][id].AsText().value_or("").empty()) << id;
        }
        const JsonNode types = (*ads)["AdType"];
        // The slots are declared as strings so that the literals convert once. The spelling
        // "BanerAd" is the documents' key and has to stay as it is to match.
        for (const std::string slot : {"BanerAd", "BanerAd2", "NativeRect"}) {
            EXPECT_TRUE(types[slot]["Enabled"].AsBool()) << slot;
            EXPECT_TRUE(types[slot]["Position"].AsText().has_value()) << slot;
            EXPECT_TRUE(types[slot]["Size"].AsText().has_value()) << slot;
            // Looks at the first entry only, so further networks may follow "Admob". The
            // comparison is with an optional, so an absent entry fails it without being
            // dereferenced.
            EXPECT_EQ(types[slot]["Network"][0].AsText(), "Admob") << slot;
        }
        EXPECT_EQ(types["Interstitial"]["placeholder"].Keys(), interstitials);
        EXPECT_EQ(types["Rewarded"]["placeholder"].Keys(), rewarded);
        // Both pairs deduce to the same type, a C string and a vector of strings, which the braced
        // list needs to be usable in a loop.
        for (const auto& [kind, names] :
             {std::pair{"Interstitial", interstitials}, std::pair{"Rewarded", rewarded}}) {
            for (const std::string& name : names) {
                // A placement must name at least one network; an empty list fails even though its
                // key is there.
                EXPECT_GT(types[kind]["placeholder"][name]["Network"].Count(), 0u) << name;
            }
        }
    }
}

// As with the ads, the server's document and the packaged one must both pass. DebugMode only has
// to exist, while analytics must be on and both keys must be non-empty.
TEST(SdkServerContentTest, AnalyticsDocumentsEnableAnalyticsWithTheirKeys) {
    const auto server = Fetch("LumoAnalytics/com.lumo.busmissions.json");
    for (const std::string& text : {server->Text(), ReadAsset("AnalyticsData.json")}) {
        const auto analytics = JsonNode::Parse(text);
        ASSERT_TRUE(analytics.has_value());
        EXPECT_TRUE((*analytics)["AnalyticsEnabled"].AsBool());
        EXPECT_TRUE((*analytics)["DebugMode"].IsPresent());
        for (const std::string key : {"FlurryID", "OneSignalID"}) {
            EXPECT_FALSE((*analytics)["AnalyticsIDs"][key].AsText().value_or("").empty()) << key;
        }
    }
}

}  // namespace
