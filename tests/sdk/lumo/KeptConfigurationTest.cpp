// The last good configuration kept in the data directory: written when a downloaded document asks
// for it, applied when a later download fails or is not due, refused past its age, and moved aside
// when unreadable. Against nginx serving documents written by the test, and a refused port.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/ads/AdMediationServerController.h"
#include "sdk/core/LumoKeptConfig.h"
#include "support/ContentServer.h"
#include "support/LoopbackPort.h"
#include "support/SdkWorld.h"
#include "support/TempDir.h"

namespace {

using sdktest::ContentServer;
using sdktest::LoopbackPort;
using sdktest::SdkScene;
using sdktest::SdkWorld;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The directory part of each path, AdsMediation or LumoAnalytics, is also the kind that Kept()
// turns into the name of the kept file.
const std::string kAdsPath = "AdsMediation/com.lumo.busmissions.json";
const std::string kAnalyticsPath = "LumoAnalytics/com.lumo.busmissions.json";

// An ads document told apart from the packaged one by its AdMob application id.
std::string AdsDocument(const std::string& appId, const std::string& extraKeys) {
    // extraKeys is pasted between two commas, so it must be at least one complete JSON member with
    // no comma at either end; an empty string would make the document invalid.
    return R"({"LumoLogs": true, "AllEnabled": true, )" + extraKeys +
           R"(, "AdIDs": {"AdmobAppID": ")" + appId + R"("}})";
}

// Each test acts out several starts of the game by calling Start() again on the same data
// directory, so what one start leaves on disk is what the next one finds. Which configuration won
// is read back through the AdMob application id.
class KeptConfigurationTest : public testing::Test {
  protected:
    // A start of the game against `baseUrl` with the test's data directory.
    std::unique_ptr<SdkWorld> Start(const std::string& baseUrl) {
        auto sdk = std::make_unique<SdkWorld>(baseUrl, SdkScene{});
        // The data path has to be set before Load(), which already looks there for a kept copy.
        sdk->world().engine().app().SetDataPath(data_.path());
        sdk->Load();
        return sdk;
    }
    std::filesystem::path Kept(const std::string& kind) const {
        return data_ / ("lumo-" + kind + ".json");
    }
    // Writes a kept copy by hand, dated ageSeconds before now, so that age rules can be tested
    // without waiting. The document goes in as a string holding JSON text, not as a nested object.
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next Start().
    void WriteKept(const std::string& kind, double ageSeconds, const std::string& document) const {
        std::ofstream(Kept(kind)) << nlohmann::json{
            {"fetchedAt", LumoKeptConfig::WallClockSeconds() - ageSeconds},
            {"document", document}}.dump();
    }
    static std::string AppId(SdkWorld& sdk) {
        // A missing id becomes "(none)", so the comparison fails with a readable value.
        return sdk.ads()._lumoAdNetworkIDS._admobAppID.value_or("(none)");
    }

    // The fixture is built anew for each test, so kept files pass between the starts of one test
    // but not between tests.
    testing_support::TempDir data_;
    LoopbackPort refused_ = LoopbackPort::Refusing();
};

// The id in the packaged ads document. Seeing it after a start shows that neither the server's
// document nor a kept copy was applied.
const std::string kPackagedAppId = "ca-app-pub-4817203958610247~2739164058";

TEST_F(KeptConfigurationTest, AKeptCopyIsAppliedWhenTheNextDownloadFailsForBothDocuments) {
    ContentServer server;
    server.Write(kAdsPath, AdsDocument("server-app", R"("KeepLastGood": true)"));
    server.Write(kAnalyticsPath, R"({"AnalyticsEnabled": true, "KeepLastGood": true,
        "AnalyticsIDs": {"FlurryID": "server-flurry"}})");
    {
        // The inner scope ends the first game before the second one starts on the same directory.
        auto first = Start(server.Url(""));
        EXPECT_EQ(AppId(*first), "server-app");
        EXPECT_EQ(AdMediationServerController::Instance(first->world().engine()).configSource,
                  "server");
    }
    // Without these files the second start has nothing to apply, so the test stops here if one is
    // missing.
    ASSERT_TRUE(std::filesystem::exists(Kept("AdsMediation")));
    ASSERT_TRUE(std::filesystem::exists(Kept("LumoAnalytics")));

    auto second = Start(refused_.Url(""));
    EXPECT_EQ(AppId(*second), "server-app");
    EXPECT_EQ(second->analytics()._adAnalyticsIDS._FlurryID, "server-flurry");
    EXPECT_THAT(second->SdkLines(),
                Contains(AllOf(StartsWith("info AdMediationServerController: Applying the kept "
                                          "configuration " +
                                          Kept("AdsMediation").string() + ", fetched "),
                               HasSubstr("s ago: the server gave no configuration"))));
    EXPECT_THAT(second->SdkLines(), Not(Contains(HasSubstr("jsonString: "))));
    EXPECT_THAT(AdMediationServerController::Instance(second->world().engine()).configSource,
                StartsWith("kept copy, fetched "));
}

// Absent, false or of the wrong type, the key keeps nothing, and forgets what an earlier
// document kept; the next failed start reads the packaged copy as before.
TEST_F(KeptConfigurationTest, WithoutKeepLastGoodNothingIsKeptAndTheFallbackIsPackaged) {
    // TestMode stands for the absent key: it only fills the place that AdsDocument needs filled.
    for (const char* keys :
         {R"("TestMode": false)", R"("KeepLastGood": false)", R"("KeepLastGood": "yes")"}) {
        SCOPED_TRACE(keys);
        // The old copy itself asks to be kept, so its removal can only come from the newly
        // downloaded document. It sets no fetch interval, so the server is asked although the copy
        // is just 60 s old.
        WriteKept("AdsMediation", 60, AdsDocument("old-app", R"("KeepLastGood": true)"));
        ContentServer server;
        server.Write(kAdsPath, AdsDocument("server-app", keys));
        {
            auto first = Start(server.Url(""));
            EXPECT_EQ(AppId(*first), "server-app");
            if (std::string(keys).find("yes") != std::string::npos) {
                EXPECT_THAT(first->world().log().Lines(),
                            Contains(testing::Field(&engine::CaptureSink::Line::text,
                                                    HasSubstr("\"KeepLastGood\" is a text"))));
            }
        }
        EXPECT_FALSE(std::filesystem::exists(Kept("AdsMediation")));
        auto second = Start(refused_.Url(""));
        EXPECT_EQ(AppId(*second), kPackagedAppId);
    }
}

// The limit is read from the kept document itself, as the refused port delivers none. With 2 days
// allowed, a copy of 3 days is refused and one of 1 day applied; with 0.5 days, 43200 s, the copy
// of 86400 s is refused.
TEST_F(KeptConfigurationTest, ACopyPastConfigMaxAgeDaysIsNotUsed) {
    struct Case {
        const char* maxAge;
        double ageSeconds;
        const char* applied;
    } cases[] = {{R"("ConfigMaxAgeDays": 2)", 3 * 86400.0, "packaged"},
                 {R"("ConfigMaxAgeDays": 2)", 86400.0, "kept-app"},
                 {R"("ConfigMaxAgeDays": 0.5)", 86400.0, "packaged"},
                 // No limit when absent, or when not a number (warned).
                 {R"("TestMode": true)", 400 * 86400.0, "kept-app"},
                 {R"("ConfigMaxAgeDays": "2")", 400 * 86400.0, "kept-app"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxAge);
        WriteKept("AdsMediation", c.ageSeconds,
                  AdsDocument("kept-app", std::string(R"("KeepLastGood": true, )") + c.maxAge));
        auto sdk = Start(refused_.Url(""));
        // "packaged" is a marker for kPackagedAppId; any other value is the expected id itself.
        EXPECT_EQ(AppId(*sdk), std::string(c.applied) == "packaged" ? kPackagedAppId : c.applied);
        if (std::string(c.applied) == "packaged") {
            EXPECT_THAT(sdk->SdkLines(),
                        Contains(AllOf(HasSubstr("is older than ConfigMaxAgeDays: "
                                                 "not used"),
                                       testing::AnyOf(HasSubstr(", fetched 3d 0h ago"),
                                                      HasSubstr(", fetched 1d 0h ago")))));
        }
    }
}

TEST_F(KeptConfigurationTest, AnUnreadableCopyIsMovedAsideAndThePackagedOneApplied) {
    // In turn: JSON cut short, an array instead of an object, a fetch time that is not a number,
    // and a sound wrapper around a document that does not parse.
    for (const std::string& content :
         {std::string("{\"fetchedAt\": 1"), std::string("[]"),
          std::string(R"({"fetchedAt": "x", "document": "{}"})"),
          nlohmann::json{{"fetchedAt", 1}, {"document", "{not json"}}.dump()}) {
        SCOPED_TRACE(content);
        // Empties the directory so that the file moved aside in the previous round is not counted
        // in this one.
        for (const auto& entry : std::filesystem::directory_iterator(data_.path()))
            std::filesystem::remove(entry.path());
        std::ofstream(Kept("AdsMediation")) << content;
        auto sdk = Start(refused_.Url(""));
        EXPECT_EQ(AppId(*sdk), kPackagedAppId);
        EXPECT_FALSE(std::filesystem::exists(Kept("AdsMediation")));
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data_.path())) {
            // The name goes on after the dash, so the file is found by its prefix.
            if (entry.path().filename().string().starts_with(
                    "lumo-AdsMediation.json.unreadable-")) {
                ++aside;
                std::ifstream in(entry.path());
                // Moving aside must keep the content unchanged.
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
            }
        }
        EXPECT_EQ(aside, 1);
    }
}

// Within the interval the kept copy is applied and no request goes out; past it the server is
// asked again.
TEST_F(KeptConfigurationTest, WithinMinFetchIntervalSecondsNoRequestIsSent) {
    ContentServer server;
    server.Write(kAdsPath, AdsDocument("server-app",
                                       R"("KeepLastGood": true, "MinFetchIntervalSeconds": 3600)"));
    { auto first = Start(server.Url("")); }
    // Served only to the last start: its id tells a fresh download from the kept server-app.
    server.Write(kAdsPath, AdsDocument("newer-app", R"("KeepLastGood": true)"));

    // The refused port would log a connection error if it were asked.
    auto within = Start(refused_.Url(""));
    EXPECT_EQ(AppId(*within), "server-app");
    // ElementsAre allows exactly this one line from the controller, so an added error line would
    // fail the test too.
    EXPECT_THAT(within->SdkLinesOf({"AdMediationServerController"}),
                testing::ElementsAre(
                    AllOf(StartsWith("info AdMediationServerController: Applying the kept"),
                          HasSubstr("within MinFetchIntervalSeconds, not asking "
                                    "the server"))));
    within.reset();

    // The same document, now one second past its 3600 s interval.
    WriteKept(
        "AdsMediation", 3601,
        AdsDocument("server-app", R"("KeepLastGood": true, "MinFetchIntervalSeconds": 3600)"));
    auto past = Start(server.Url(""));
    // The kept copy still holds server-app, so newer-app proves that the server was asked and its
    // answer applied.
    EXPECT_EQ(AppId(*past), "newer-app");
}

}  // namespace
