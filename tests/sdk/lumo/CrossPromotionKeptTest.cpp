// Cross promotion's kept answer: the two controllers' texts, the group document and the pictures
// shown, kept together when the document asks for it and shown again when a later download fails
// or is not due; refused past its age, forgotten when the server stops asking or switches cross
// promotion off, and moved aside when unreadable. Against nginx and a refused port.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/net/Base64.h"
#include "sdk/core/LumoKeptConfig.h"
#include "support/ContentServer.h"
#include "support/CrossPromoWorld.h"
#include "support/LoopbackPort.h"
#include "support/Pictures.h"
#include "support/TempDir.h"

namespace {

using sdktest::ContentServer;
using sdktest::CrossPromoWorld;
using sdktest::LoopbackPort;
using sdktest::Serve;
using sdktest::ServerFor;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::vector<std::string> kApps = {"com.lumo.taxidriver", "com.lumo.truckcargo"};

std::string Document(const std::string& keys) {
    return R"({)" + keys +
           R"(, "Group1": ["com.lumo.busmissions", "com.lumo.taxidriver", "com.lumo.truckcargo"]})";
}

class CrossPromotionKeptTest : public testing::Test {
  protected:
    std::unique_ptr<CrossPromoWorld> Start(const std::string& baseUrl) {
        auto cp = std::make_unique<CrossPromoWorld>(baseUrl);
        cp->world().engine().app().SetDataPath(data_.path());
        cp->LoadAndDownload();
        return cp;
    }
    // A start against a server answering Group1, switched on, with `document`.
    std::unique_ptr<CrossPromoWorld> StartServed(const std::string& document) {
        const std::unique_ptr<ContentServer> server = ServerFor("Group1", "1");
        Serve(*server, document, kApps);
        return Start(server->Url(""));
    }
    std::filesystem::path Kept() const { return data_ / "lumo-CrossPromotion.json"; }
    // A kept answer written as the game writes it, with the taxi's interstitial only.
    void WriteKept(double ageSeconds, const std::string& keys) const {
        const testing_support::PictureBytes& picture = testing_support::TaxiInterstitial();
        std::ofstream(Kept()) << nlohmann::json{
            {"fetchedAt", LumoKeptConfig::WallClockSeconds() - ageSeconds},
            {"document", Document(keys)},
            {"attachments",
             {{"group", "Group1"},
              {"enabled", "1"},
              {"Interstitials/com.lumo.taxidriver.jpg",
               engine::Base64Encode(
                   picture)}}}}.dump();
    }
    static std::vector<std::string> Interstitials(CrossPromoWorld& cp) {
        std::vector<std::string> packages;
        for (const AppDetails& app : cp.interstitial()._crossPromoAppsData)
            packages.push_back(app.packageName);
        return packages;
    }

    testing_support::TempDir data_;
    LoopbackPort refused_ = LoopbackPort::Refusing();
};

// The group query refused, the document missing or not JSON: each shows the kept answer, with
// every kind's pictures as they were shown.
TEST_F(CrossPromotionKeptTest, AKeptAnswerIsShownWhenALaterDownloadFails) {
    using Failing = std::function<std::unique_ptr<CrossPromoWorld>()>;
    const Failing refused = [this] { return Start(refused_.Url("")); };
    const Failing noDocument = [this] { return StartServed(""); };
    const Failing notJson = [this] { return StartServed("{\"Group1\": ["); };
    for (const Failing& failing : {refused, noDocument, notJson}) {
        std::filesystem::remove(Kept());
        { auto first = StartServed(Document(R"("KeepLastGood": true)")); }
        ASSERT_TRUE(std::filesystem::exists(Kept()));

        auto cp = failing();
        EXPECT_THAT(Interstitials(*cp), ElementsAre("com.lumo.taxidriver", "com.lumo.truckcargo"));
        EXPECT_EQ(cp->IconShown(), "com.lumo.taxidriver");
        EXPECT_EQ(cp->BannerShown(), "com.lumo.taxidriver");
        EXPECT_THAT(cp->DownloaderLines(),
                    Contains(AllOf(HasSubstr("CrossPromotionServerController: Applying the kept "
                                             "configuration " +
                                             Kept().string() + ", fetched "),
                                   HasSubstr("s ago: the server gave no configuration"))));
    }
}

// Within the interval nothing is asked (the refused port would log its error) and the kept
// answer is shown.
TEST_F(CrossPromotionKeptTest, WithinMinFetchIntervalSecondsNoRequestIsSent) {
    {
        auto first =
            StartServed(Document(R"("KeepLastGood": true, "MinFetchIntervalSeconds": 600)"));
    }
    auto cp = Start(refused_.Url(""));
    EXPECT_THAT(Interstitials(*cp), ElementsAre("com.lumo.taxidriver", "com.lumo.truckcargo"));
    EXPECT_THAT(cp->DownloaderLines(), Not(Contains(HasSubstr("error "))));
    EXPECT_THAT(cp->DownloaderLines(),
                Contains(HasSubstr("within MinFetchIntervalSeconds, not asking the server")));
}

// A document that does not ask (absent, false, of the wrong type), or an answer that switches
// cross promotion off, forgets the kept answer: a failed start after it shows nothing.
TEST_F(CrossPromotionKeptTest, AnAnswerThatDoesNotAskForgetsTheKeptOne) {
    struct Case {
        const char* group;
        const char* enabled;
        const char* keys;
    } cases[] = {{"Group1", "1", R"("Other": 1)"},
                 {"Group1", "1", R"("KeepLastGood": false)"},
                 {"Group1", "1", R"("KeepLastGood": "yes")"},
                 {"Group1", "0", R"("KeepLastGood": true)"},
                 {"unknown", "1", R"("KeepLastGood": true)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + c.enabled + " " + c.keys);
        WriteKept(60, R"("KeepLastGood": true)");
        {
            const std::unique_ptr<ContentServer> server = ServerFor(c.group, c.enabled);
            Serve(*server, Document(c.keys), kApps);
            auto served = Start(server->Url(""));
        }
        EXPECT_FALSE(std::filesystem::exists(Kept()));
        auto cp = Start(refused_.Url(""));
        EXPECT_FALSE(cp->interstitial().isLoaded());
    }
}

TEST_F(CrossPromotionKeptTest, AKeptAnswerPastConfigMaxAgeDaysIsNotShown) {
    struct Case {
        double ageDays;
        bool shown;
    } cases[] = {{1, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ageDays);
        WriteKept(c.ageDays * 86400, R"("KeepLastGood": true, "ConfigMaxAgeDays": 2)");
        auto cp = Start(refused_.Url(""));
        EXPECT_EQ(cp->interstitial().isLoaded(), c.shown);
        if (c.shown) {
            EXPECT_THAT(Interstitials(*cp), ElementsAre("com.lumo.taxidriver"));
        } else {
            EXPECT_THAT(cp->DownloaderLines(),
                        Contains(HasSubstr(", fetched 3d 0h ago, is older than ConfigMaxAgeDays: "
                                           "not used")));
        }
    }
}

TEST_F(CrossPromotionKeptTest, AnUnreadableKeptAnswerIsMovedAsideAndNothingShown) {
    for (const std::string& content :
         {std::string("{\"fetchedAt\": 1"),
          nlohmann::json{{"fetchedAt", 1}, {"document", "{}"}, {"attachments", {{"group", 1}}}}
              .dump(),
          nlohmann::json{{"fetchedAt", 1}, {"document", "{}"}, {"attachments", "Group1"}}.dump()}) {
        SCOPED_TRACE(content);
        for (const auto& entry : std::filesystem::directory_iterator(data_.path()))
            std::filesystem::remove(entry.path());
        std::ofstream(Kept()) << content;
        auto cp = Start(refused_.Url(""));
        EXPECT_FALSE(cp->interstitial().isLoaded());
        EXPECT_FALSE(std::filesystem::exists(Kept()));
        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(data_.path()))
            aside.push_back(entry.path().filename().string());
        EXPECT_THAT(aside, Contains(testing::StartsWith("lumo-CrossPromotion.json.unreadable-")));
    }
}

}  // namespace
