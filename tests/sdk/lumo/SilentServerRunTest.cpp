// The real game against servers that accept and never answer: every SDK request gives up after
// 10 seconds, the downloads of start-up wait out one time-out together, and a quit signal ends
// the run at once whatever is pending. The bounds only tell "one time-out" from "several in a
// row" (a minute or more before), they are no speed goal: a run is allowed the time the same run
// takes against a server that refuses at once (which varies with the build and the machine's
// load), one time-out and a generous margin.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/res/Assets.h"
#include "support/LoopbackPort.h"
#include "support/RunBusgame.h"
#include "support/ScriptedServer.h"
#include "support/SdkServer.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;
using testing_support::RunBusgame;
using testing_support::TempDir;
using namespace std::chrono_literals;

constexpr auto kOneTimeOut = 10s;
constexpr auto kMargin = 4s;

std::vector<std::string> GameArgs(const TempDir& data, const std::string& baseUrl, double seconds) {
    return {"--headless",
            "--seconds",
            std::to_string(seconds),
            "--data-dir",
            data.path(),
            "--trace",
            data.path() + "/trace.jsonl",
            "--sdk-base-url",
            baseUrl,
            "--log-level",
            "error"};
}

// How long the run takes when every download fails at once.
std::chrono::duration<double> RefusedRunTime(double seconds) {
    TempDir data;
    const auto refusing = sdktest::LoopbackPort::Refusing();
    return RunBusgame(GameArgs(data, refusing.Url(""), seconds)).wallTime;
}

// The texts of the run's log lines that contain `part`.
std::vector<std::string> LogLines(const TempDir& data, const std::string& part) {
    std::vector<std::string> found;
    for (const auto& line : testing_support::ReadTrace(data.path() + "/trace.jsonl")) {
        if (line["kind"] == "log" &&
            line["text"].get<std::string>().find(part) != std::string::npos)
            found.push_back(line["text"]);
    }
    return found;
}

TEST(SilentServerRunTest, AServerThatNeverAnswersHoldsAShortRunForOneTimeOut) {
    const auto silent = sdktest::LoopbackPort::Silent();
    TempDir data;
    const auto run = RunBusgame(GameArgs(data, silent.Url(""), 1));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_LT(run.wallTime, RefusedRunTime(1) + kOneTimeOut + kMargin);
    // The configurations and the cross-promotion group query all ran into their time-out.
    EXPECT_THAT(LogLines(data, "imed out"), testing::SizeIs(3));
}

TEST(SilentServerRunTest, PicturesThatNeverComeHoldARunForOneTimeOut) {
    const auto content = sdktest::SdkServer::ContentDir();
    std::map<std::string, std::string> answers;
    for (const char* path :
         {"AdsMediation/com.lumo.busmissions.json", "LumoAnalytics/com.lumo.busmissions.json",
          "CrossPromotion/MoreApps.json"})
        answers[path] = engine::ReadFile((content / path).string()).value();
    answers["CrossPromotion/GroupsController.php"] = "Group1";
    answers["CrossPromotion/EnableController.php"] = "1";
    const sdktest::ScriptedServer server(answers);
    TempDir data;
    const auto run = RunBusgame(GameArgs(data, server.Url(""), 5));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_LT(run.wallTime, RefusedRunTime(5) + kOneTimeOut + kMargin);
    // Each kind asked for all three apps' pictures and gave each up.
    for (const char* kind : {"Load Cross Promo Icon Error: ", "LoadInterstitials: ",
                             "Load Cross Promo Banner Error: "}) {
        SCOPED_TRACE(kind);
        const auto failures = LogLines(data, kind);
        EXPECT_EQ(failures.size(), 3u);
        for (const std::string& failure : failures)
            EXPECT_THAT(failure, HasSubstr("imed out"));
    }
}

TEST(SilentServerRunTest, AQuitSignalEndsTheRunWhileDownloadsHang) {
    const auto silent = sdktest::LoopbackPort::Silent();
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TempDir data;
        constexpr auto kSignalAfter = 1500ms;
        const auto run = RunBusgame(GameArgs(data, silent.Url(""), 100000),
                                    testing_support::SignalAfter{signal, kSignalAfter});
        EXPECT_EQ(run.status, 128 + signal) << run.err;
        EXPECT_LT(run.wallTime, kSignalAfter + RefusedRunTime(0.1) + kMargin);
        const auto lines = testing_support::ReadTrace(data.path() + "/trace.jsonl");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back()["kind"], "prefs");
    }
}

}  // namespace
