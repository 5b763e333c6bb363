// Quitting at any moment through the real executable: from the first frame of each shipped scene
// on, while adverts load and show and downloads are under way, by the run's end or by a signal.
// Each run must end as a normal quit does: exit status 0 (128 + the signal), the trace closed by
// the final dump of the saved store.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "support/RunBusgame.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadTrace;
using testing_support::RunBusgame;
using testing_support::SignalAfter;
using testing_support::TempDir;

// Every load takes 2 s and every advert stays up 30 s: at each quit below something is pending.
const char* const kSlowAdverts = R"({
  "admob": {"banner": {"after": 2}, "interstitial": {"after": 2, "duration": 30},
            "rewarded": {"after": 2, "duration": 30}},
  "unity": {"banner": {"after": 2}, "interstitial": {"after": 2, "duration": 30},
            "rewarded": {"after": 2, "duration": 30}}})";

class QuitSweep : public ::testing::Test {
  protected:
    void SetUp() override { folder_.Write("inventory.json", kSlowAdverts); }

    // Runs the game with `args` and checks that it ended as a quit does.
    // With `signal`, sends it that many milliseconds after the run has started its trace.
    void ExpectCleanQuit(std::vector<std::string> args, std::optional<SignalAfter> signal = {},
                         int expectedStatus = 0) {
        TempDir data;
        const std::string trace = data.path() + "/trace.jsonl";
        if (signal)
            signal->startedWhen = trace;
        args.insert(args.end(),
                    {"--headless", "--data-dir", data.path(), "--trace", trace, "--ad-inventory",
                     inventory_, "--seed", "7", "--log-level", "error"});
        const auto run = RunBusgame(args, signal);
        std::string what;
        for (const auto& arg : args)
            what += arg + " ";
        EXPECT_EQ(run.termSignal, 0) << what << "died of signal " << run.termSignal << "\n"
                                     << run.err;
        EXPECT_EQ(run.status, expectedStatus) << what << "\n" << run.err;
        const auto lines = ReadTrace(trace);
        ASSERT_FALSE(lines.empty()) << what;
        EXPECT_EQ(lines.back()["kind"], "prefs") << what << lines.back().dump();
    }

    TempDir folder_;
    const std::string inventory_ = folder_.path() + "/inventory.json";
};

TEST_F(QuitSweep, EveryShippedSceneQuitsCleanlyFromItsFirstFrameOn) {
    const std::vector<int> frames{1, 2, 3, 6, 12, 20, 30, 45, 60, 90, 150, 300};
    for (const char* scene : {"0", "MainMenu", "Gameplay"}) {
        for (int frame : frames) {
            ExpectCleanQuit({"--scene", scene, "--seconds", std::to_string(frame / 60.0)});
        }
    }
}

TEST_F(QuitSweep, TheAutoplayQuitsCleanlyInLevelsAndOnTheirPanels) {
    for (double seconds : {1.0, 2.5, 5.0, 10.0, 20.0, 40.0, 60.0, 90.0})
        ExpectCleanQuit({"--autoplay", "--seconds", std::to_string(seconds)});
}

TEST_F(QuitSweep, ASignalEndsTheRunCleanlyWheneverItComes) {
    // The autoplay runs for minutes of game time: each delay lands somewhere else in it.
    for (int after : {0, 5, 20, 50, 100, 200, 400}) {
        for (int signal : {SIGTERM, SIGINT}) {
            ExpectCleanQuit({"--autoplay"}, SignalAfter{signal, std::chrono::milliseconds(after)},
                            128 + signal);
        }
    }
}

}  // namespace
