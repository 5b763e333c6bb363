// The analytics document's optional keys against nginx: event names held to a service's rules
// ("ValidateEventNames") and events written in batches that survive a killed game
// ("AnalyticsBatchSize", "AnalyticsFlushSeconds").
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/analytics/LumoEventNameRules.h"
#include "support/ContentServer.h"
#include "support/SdkWorld.h"
#include "support/TempDir.h"

namespace {

using sdktest::ContentServer;
using sdktest::SdkScene;
using sdktest::SdkWorld;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string kAnalyticsPath = "LumoAnalytics/com.lumo.busmissions.json";
// The key "F" and logEnabled=false come from the FlurryID and DebugMode that Start writes into
// each document.
const std::string kStart = "flurry start apiKey=F logEnabled=false logLevel=2 crashReporting=true";

class AnalyticsOptionsTest : public testing::Test {
  protected:
    // Writes the document, then starts an SDK on it. `keys` is pasted in as raw JSON members
    // between two commas, so it must not be empty. A test that wants no option passes "DebugMode":
    // false, which only repeats a value already there.
    std::unique_ptr<SdkWorld> Start(const std::string& keys) {
        server_.Write(kAnalyticsPath, R"({"AnalyticsEnabled": true, "DebugMode": false, )" + keys +
                                          R"(, "AnalyticsIDs": {"FlurryID": "F"}})");
        auto sdk = std::make_unique<SdkWorld>(server_.Url(""), SdkScene{.ads = false});
        // Set before Load, since the start already looks there for events left waiting. The folder
        // belongs to the fixture, so several starts within one test share it, as runs of one
        // installed game would.
        sdk->world().engine().app().SetDataPath(data_.path());
        sdk->Load();
        return sdk;
    }
    // The firebase events only.
    static std::vector<std::string> Firebase(const SdkWorld& sdk) {
        // Flurry gets the same events, so keeping one service makes each event count once. The 9
        // below is the length of "firebase " with its space.
        std::vector<std::string> events;
        for (const std::string& call : sdk.AnalyticsCalls()) {
            if (call.starts_with("firebase "))
                events.push_back(call.substr(9));
        }
        return events;
    }
    // The reports of breaking names.
    static std::vector<std::string> Reports(SdkWorld& sdk) {
        // The prefix separates reports on event names from warnings about the configuration keys,
        // which are of the same log level.
        std::vector<std::string> reports;
        for (const std::string& warning : Warnings(sdk)) {
            if (warning.starts_with("Event name "))
                reports.push_back(warning);
        }
        return reports;
    }
    // Goes through the whole log of this world, so warnings from the start-up are included.
    static std::vector<std::string> Warnings(SdkWorld& sdk) {
        std::vector<std::string> texts;
        for (const auto& line : sdk.world().log().Lines()) {
            if (line.level == engine::LogLevel::Warning)
                texts.push_back(line.text);
        }
        return texts;
    }

    // Server and folder are members so that they outlive each SdkWorld a test creates. GoogleTest
    // builds a new fixture for each test, so nothing carries over between tests.
    ContentServer server_;
    testing_support::TempDir data_;
};

// The game's own start-up events break the rules: their "." is not allowed.
TEST_F(AnalyticsOptionsTest, BreakingNamesAreReportedOnceAndSentFixedOrAsTheyAre) {
    // The part of the report that both modes share; only the ending after the semicolon differs.
    const std::string launch =
        R"(Event name "GameLaunch_com.lumo.busmissions" breaks the analytics )"
        R"(naming rules: characters other than letters, digits and _ ("."))";
    {
        // The start-up has already sent the launch event, so this is its second time: it is sent
        // twice but reported once. The domain event keeps the rules and has no report, which
        // leaves two reports for four events.
        auto fix = Start(R"("ValidateEventNames": "fix")");
        fix->analytics().LogEvent("GameLaunch_com.lumo.busmissions");
        EXPECT_THAT(Firebase(*fix),
                    ElementsAre("GameLaunch_com_lumo_busmissions", "VersionNo_1_0_0",
                                "DomainName_NORVEL_DOT_COM", "GameLaunch_com_lumo_busmissions"));
        EXPECT_THAT(Reports(*fix),
                    ElementsAre(launch + R"(; sent as "GameLaunch_com_lumo_busmissions")",
                                testing::StartsWith(R"(Event name "VersionNo_1.0.0")")));
    }
    {
        auto warn = Start(R"("ValidateEventNames": "warn")");
        EXPECT_THAT(Firebase(*warn), ElementsAre("GameLaunch_com.lumo.busmissions",
                                                 "VersionNo_1.0.0", "DomainName_NORVEL_DOT_COM"));
        EXPECT_THAT(Reports(*warn), Contains(launch + "; sent as it is"));
    }
    // Absent, or neither "warn" nor "fix" (warned): nothing is checked.
    for (const std::string& keys :
         std::vector<std::string>{R"("DebugMode": false)", R"("ValidateEventNames": true)",
                                  R"("ValidateEventNames": "loud")"}) {
        SCOPED_TRACE(keys);
        auto off = Start(keys);
        EXPECT_THAT(Firebase(*off), Contains("GameLaunch_com.lumo.busmissions"));
        EXPECT_THAT(Reports(*off), IsEmpty());
        // A missing key is a normal state and gives no warning; only the two unusable values, true
        // and "loud", must be named in one.
        if (keys.find("Validate") != std::string::npos) {
            EXPECT_THAT(Warnings(*off), Contains(HasSubstr("\"ValidateEventNames\" is")));
        }
    }
}

// The fixes build on each other: in "1st-try" the "-" first becomes "_", giving "1st_try", and the
// leading digit then brings the prefix, giving "e_1st_try". An empty name counts as not starting
// with a letter and becomes "e_".
TEST(EventNameRules, EachRuleAndItsFix) {
    struct Case {
        std::string name;
        std::vector<std::string> broken;
        std::string fixed;
    } cases[] = {
        {"level_1_play", {}, "level_1_play"},
        {std::string(41, 'a'), {"longer than 40 characters"}, std::string(40, 'a')},
        {"1st-try",
         {"characters other than letters, digits and _ (\"-\")", "not starting with a letter"},
         "e_1st_try"},
        {"_x", {"not starting with a letter"}, "e__x"},
        {"firebase_open", {"a reserved prefix"}, "lumo_firebase_open"},
        {"", {"not starting with a letter"}, "e_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LumoEventNameRules::Broken(c.name), c.broken);
        EXPECT_EQ(LumoEventNameRules::Fixed(c.name), c.fixed);
        // A fixed name must itself break no rule, so a prefix added by one fix may not lead to a
        // new breach.
        EXPECT_THAT(LumoEventNameRules::Broken(LumoEventNameRules::Fixed(c.name)), IsEmpty());
    }
}

TEST_F(AnalyticsOptionsTest, EventsGoInBatchesByCountByTimeAndOnQuit) {
    // The three start-up events and "a" make four, so nothing is sent; "b" is the fifth and sends
    // all of them at once, in order.
    auto sdk = Start(R"("AnalyticsBatchSize": 5, "AnalyticsFlushSeconds": 10)");
    EXPECT_THAT(sdk->AnalyticsCalls(), ElementsAre(kStart));  // the start-up events wait
    sdk->analytics().LogEvent("a");
    EXPECT_THAT(Firebase(*sdk), IsEmpty());
    sdk->analytics().LogEvent("b");
    EXPECT_THAT(Firebase(*sdk), ElementsAre("GameLaunch_com.lumo.busmissions", "VersionNo_1.0.0",
                                            "DomainName_NORVEL_DOT_COM", "a", "b"));
    sdk->analytics().LogEvent("c");
    // "c" waits alone, far below the batch size. After 9 seconds it is still held, and at 10.1 the
    // 10 second limit has passed.
    sdk->world().Run(9);
    EXPECT_EQ(Firebase(*sdk).size(), 5u);
    sdk->world().Run(1.1);
    EXPECT_EQ(Firebase(*sdk).back(), "c");
    sdk->analytics().LogEvent("d");
    // Quitting adds an event of its own, and it must leave together with the waiting "d" although
    // neither the count nor the time is reached.
    sdk->world().engine().lifecycle().ApplicationQuit(sdk->world().engine().scenes().Roots());
    const std::vector<std::string> sent = Firebase(*sdk);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(sent.end() - 2, sent.end()),
                ElementsAre("d", "OnApplicationQuit"));
}

// A game killed between two flushes (its engine ends without a quit) loses nothing: the next
// start sends what waited, first.
TEST_F(AnalyticsOptionsTest, TheEventsOfAKilledGameArriveOnTheNextStart) {
    // Four events stay far below 100, so none is sent before the world is destroyed at the end of
    // the block.
    const std::string keys = R"("AnalyticsBatchSize": 100)";
    {
        auto killed = Start(keys);
        killed->analytics().LogEvent("before_kill");
        EXPECT_THAT(Firebase(*killed), IsEmpty());
    }
    auto next = Start(R"("DebugMode": false)");  // batching off now: sent as they come
    EXPECT_THAT(Firebase(*next), ElementsAre("GameLaunch_com.lumo.busmissions", "VersionNo_1.0.0",
                                             "DomainName_NORVEL_DOT_COM", "before_kill",
                                             "GameLaunch_com.lumo.busmissions", "VersionNo_1.0.0",
                                             "DomainName_NORVEL_DOT_COM"));
    // The second game has to end before the third starts, so that the third finds the folder as
    // the second left it.
    next.reset();
    auto third = Start(R"("DebugMode": false)");
    // Only the third start's own events. Had the stored ones been kept after sending, the four
    // from the killed game would arrive again and make seven.
    EXPECT_EQ(Firebase(*third).size(), 3u);  // sent once only
}

TEST_F(AnalyticsOptionsTest, BatchKeysOfTheWrongTypeAreWarnedAndEventsSentAtOnce) {
    // One key has the wrong type and the other the right type with a negative value. Both are
    // passed over with a warning, and the three start-up events go out without any time being run.
    auto sdk = Start(R"("AnalyticsBatchSize": "5", "AnalyticsFlushSeconds": -1)");
    EXPECT_EQ(Firebase(*sdk).size(), 3u);
    EXPECT_THAT(Warnings(*sdk), Contains(HasSubstr("\"AnalyticsBatchSize\" is a text")));
    EXPECT_THAT(Warnings(*sdk), Contains(HasSubstr("\"AnalyticsFlushSeconds\" is negative")));
}

}  // namespace
