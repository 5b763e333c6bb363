/*
 * Runs the ads manager against an ads document built in the test and turns what it did into plain
 * strings to compare. The constructor does the whole set-up, from patching the document to loading
 * the scene. After that, Lines() reads the log from logMark_ on, while AdEvents() and AlertShown()
 * read the recorded trace from traceMark_ on. Both marks are positions in lists that grow as the
 * world runs, and Mark() moves them to the end. Reading consumes nothing, so the same lines come
 * back until the next Mark().
 */
#include "support/AdsWorld.h"

#include <gtest/gtest.h>

#include "platform/ads/AdNetworks.h"
#include "platform/base/Trace.h"

namespace sdktest {

namespace {
constexpr std::string_view kManagerPrefix = "LumoLogsManager: LumoAdsManager: ";
}  // namespace

// Parsed afresh on each call, so one test's patch cannot reach another's document. A patch has to
// use the keys exactly as spelled here ("BanerAd"), since operator[] with another spelling adds a
// new key and leaves this one as it was.
AdsWorld::Json AdsWorld::BaseDocument() {
    return Json::parse(R"({
        "LumoLogs": true, "AllEnabled": true, "TestMode": false,
        "AdIDs": {"AdmobAppID": "app", "AdmobBannerID": "b1", "AdmobBannerID2": "b2",
                  "AdmobInterstitialID": "i", "AdmobInterstitialIDHigh": "ih",
                  "AdmobRewardedID": "r", "AdmobNativeRectID": "n", "UnityAppID": "u"},
        "AdType": {
            "BanerAd": {"Enabled": true, "Position": "TopLeft", "Size": "Banner",
                        "Network": ["Admob"]},
            "BanerAd2": {"Enabled": true, "Position": "TopRight", "Size": "Banner",
                         "Network": ["Admob"]},
            "Interstitial": {"placeholder": {}},
            "Rewarded": {"placeholder": {}},
            "NativeRect": {"Enabled": true, "Position": "BottomLeft", "Size": "MediumRectangle",
                           "Network": ["Admob"]}}})");
}

AdsWorld::AdsWorld(const std::function<void(Json&)>& patch, const std::string& inventory,
                   const std::string& dataDir, bool analytics) {
    Json document = BaseDocument();
    // The default patch is an empty std::function, which would throw if called.
    if (patch)
        patch(document);
    // refused_ is declared before sdk_, so its port is already held when the URL is taken and
    // stays held until sdk_ is gone.
    sdk_ = std::make_unique<SdkWorld>(refused_.Url(""), SdkScene{.analytics = analytics},
                                      Resources{{"AdsData", document.dump()}});
    // The inventory, like the data path below, has to be in place before Load() sets the scene
    // going.
    sdk_->world().engine().Module<ads::AdNetworks>().SetInventory(
        ads::AdInventory::Parse(Json::parse(inventory), "inventory"));
    if (!dataDir.empty())
        sdk_->world().engine().app().SetDataPath(dataDir);
    // The configuration's own lines come before the set-up's.
    sdk_->Load();
    const auto& lines = sdk_->world().log().Lines();
    // There is no break, so the last matching line counts: a match at index 4 makes logMark_ 5.
    // Without a match it stays 0 and Lines() starts at the beginning of the log. traceMark_ is
    // left at 0, so AdEvents() includes the set-up's events.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.ends_with("Ads are enabled From Server Side"))
            logMark_ = i + 1;
    }
}

std::vector<std::string> AdsWorld::Lines() const {
    std::vector<std::string> texts;
    const auto& lines = sdk_->world().log().Lines();
    for (std::size_t i = logMark_; i < lines.size(); ++i) {
        if (lines[i].text.starts_with(kManagerPrefix))
            texts.push_back(lines[i].text.substr(kManagerPrefix.size()));
    }
    return texts;
}

std::vector<std::string> AdsWorld::AdEvents() const {
    std::vector<std::string> events;
    const auto& lines = sdk_->world().trace().Recorded();
    for (std::size_t i = traceMark_; i < lines.size(); ++i) {
        const Json& line = lines[i];
        if (line["kind"] != "ad")
            continue;
        std::string text = line["network"].get<std::string>() + " " +
                           line["format"].get<std::string>() + " " +
                           line["unit"].get<std::string>() + " " + line["event"].get<std::string>();
        // These fields are optional, and operator[] on a const object needs the key to exist,
        // hence contains() first. They are appended in this fixed order: network "x", format "y",
        // unit "b1", event "z" and position "TopLeft" give "x y b1 z TopLeft".
        for (const char* extra : {"position", "result", "message"}) {
            if (line.contains(extra))
                text += " " + line[extra].get<std::string>();
        }
        events.push_back(text);
    }
    return events;
}

bool AdsWorld::AlertShown() const {
    const auto& lines = sdk_->world().trace().Recorded();
    for (std::size_t i = traceMark_; i < lines.size(); ++i) {
        // The search runs over the line's whole JSON text, so it does not matter which field
        // carries the message.
        if (lines[i]["kind"] == "android" &&
            lines[i].dump().find("Rewarded video not available, Try again later.") !=
                std::string::npos) {
            return true;
        }
    }
    return false;
}

void AdsWorld::Mark() {
    logMark_ = sdk_->world().log().Lines().size();
    traceMark_ = sdk_->world().trace().Recorded().size();
}

OnRewardedComplete RewardCounter::Callback() const {
    // The lambda holds its own shared_ptr to the count, so it may outlive the RewardCounter. A
    // call with wrong arguments fails the test but is still counted, as EXPECT_EQ does not return.
    return [paid = paid](const std::string& state, const std::string& tag) {
        EXPECT_EQ(state, "incentivized_result_complete");
        EXPECT_EQ(tag, "Lumo_rewardedReceiveReward");
        ++*paid;
    };
}

}  // namespace sdktest
