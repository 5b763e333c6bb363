// The soak through the real executable: replayable by its seed, and loud when a rule breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "busgame/GameComponents.h"
#include "busgame/HeadlessRunner.h"
#include "busgame/Platform.h"
#include "platform/analytics/AnalyticsEventLog.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebRequestsModule.h"
#include "platform/prefs/Prefs.h"
#include "platform/runner/FrontEnd.h"
#include "platform/runner/RunOptions.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadTrace;
using testing_support::RunBusgame;

// No SDK server: every download fails at once and the packaged copies are read.
const std::vector<std::string> kOffline = {"--sdk-base-url", "http://127.0.0.1:9/", "--log-level",
                                           "error"};

testing_support::RunResult Soak(const std::string& minutes, const std::string& seed,
                                const std::string& data, const std::string& trace) {
    std::vector<std::string> args = {"--headless", "--monkey", minutes,   "--seed", seed,
                                     "--data-dir", data,       "--trace", trace};
    args.insert(args.end(), kOffline.begin(), kOffline.end());
    return RunBusgame(args);
}

TEST(Monkey, TheSameSeedOnTheSameSavedDataPlaysTheSameSoak) {
    testing_support::TempDir dir;
    const std::string data = dir.path() + "/data";
    std::vector<std::vector<nlohmann::ordered_json>> traces;
    for (int run = 0; run < 2; ++run) {
        std::filesystem::remove_all(data);
        const std::string trace = dir.path() + "/trace" + std::to_string(run) + ".jsonl";
        const auto soak = Soak("0.6", "11", data, trace);
        ASSERT_EQ(soak.status, 0) << soak.err;
        // Log lines may hold what the network library said, with its timings; the rest replays.
        auto lines = ReadTrace(trace);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const auto& line) { return line["kind"] == "log"; }),
                    lines.end());
        traces.push_back(std::move(lines));
    }
    ASSERT_EQ(traces[0].size(), traces[1].size());
    for (std::size_t i = 0; i < traces[0].size(); ++i)
        ASSERT_EQ(traces[0][i].dump(), traces[1][i].dump()) << "line " << i + 1;
    // It went past the first scene and played with what it found there.
    const auto& lines = traces[0];
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line["kind"] == "scene" && line.value("name", "") == "MainMenu";
    }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line["kind"] == "audio" && line.value("clip", "") == "BTNClickSFX";
    }));
}

TEST(Monkey, ABrokenRuleEndsTheRunNamingTheRuleTheFrameAndTheScene) {
    testing_support::TempDir dir;
    const std::string data = dir.path() + "/data";
    dir.Write("unlock.json", R"([{"step": "set_pref", "key": "CUNLOCKEDLEVELS", "value": 20},
                                 {"step": "quit"}])");
    ASSERT_EQ(
        RunBusgame({"--headless", "--script", dir.path() + "/unlock.json", "--data-dir", data})
            .status,
        0);

    const std::string trace = dir.path() + "/trace.jsonl";
    const auto soak = Soak("1", "3", data, trace);
    EXPECT_EQ(soak.status, 1);
    EXPECT_NE(soak.err.find("busgame: monkey: frame 1 in scene Splash: CUNLOCKEDLEVELS is 20, "
                            "outside 0..14; last actions: none"),
              std::string::npos)
        << soak.err;
    // The trace names it too, and the run still ends as a run does: the quit's callbacks, then
    // the saved store.
    const auto lines = ReadTrace(trace);
    const auto broken = std::find_if(lines.begin(), lines.end(),
                                     [](const auto& line) { return line["kind"] == "monkey"; });
    ASSERT_NE(broken, lines.end());
    EXPECT_EQ((*broken)["rule"], "CUNLOCKEDLEVELS is 20, outside 0..14");
    EXPECT_EQ((*broken)["scene"], "Splash");
    EXPECT_EQ((*broken)["actions"], nlohmann::ordered_json::array());
    EXPECT_TRUE(std::any_of(broken, lines.end(), [](const auto& line) {
        return line["kind"] == "analytics" && line.value("event", "") == "OnApplicationQuit";
    }));
    EXPECT_EQ(lines.back()["kind"], "prefs");
}

// Headless virtual time that quits the game every 30 frames, once it has looked at what the
// engine it was last installed in holds and left a mark in it and in the saved store.
class QuitEachStart : public engine::FrontEnd {
  public:
    static constexpr int kFrames = 30;
    struct Seen {
        long long frame;  // the engine's frames so far
        int marks;        // left in this engine's state by earlier starts
        int saved;        // what the earlier start saved
        int launches;     // the SDK's launch events sent in this engine
    };

    const engine::Clock& clock() const override { return clock_; }
    void Install(engine::Engine& engine) override { engine_ = &engine; }
    void BeforeFrame() override {
        engine::FinishWebRequests();
        clock_.Advance(1.0 / 60);
        if (++frames_ % kFrames != 0)
            return;
        engine::Engine& engine = *engine_;
        const auto& counts = analytics::RecordedEventCounts(engine);
        const auto launch = counts.find({"firebase", "GameLaunch_" + engine.app().identifier()});
        seen.push_back({engine.time().frameCount(), engine.State<Mark>().count,
                        engine::Prefs::GetInt(engine, "starts"),
                        launch == counts.end() ? 0 : launch->second});
        ++engine.State<Mark>().count;
        engine::Prefs::SetInt(engine, "starts", static_cast<int>(seen.size()));
        engine.app().Quit();
    }
    std::optional<double> defaultSeconds() const override { return std::nullopt; }

    std::vector<Seen> seen;

  private:
    struct Mark {
        int count = 0;
    };
    engine::VirtualClock clock_;
    engine::Engine* engine_ = nullptr;
    int frames_ = 0;
};

// Starting the game again after a quit is a new start: a new engine with nothing of the old one's
// (its frames, its state, the SDK's launch) but what the saved store kept.
TEST(Monkey, TheGameStartsAgainInANewEngineThatReopensTheSavedStore) {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    testing_support::TempDir dir;
    // The SDK reads the content shipped with the game.
    const std::vector<std::string> args = {"--headless", "--monkey", "0.05",        "--seed", "5",
                                           "--data-dir", dir.path(), "--log-level", "error"};
    // No web-request module sits beside this test program: the build's is opened before the run
    // would look for one there.
    ASSERT_EQ(engine::WebRequestsModule::Wait(), "");
    QuitEachStart frontEnd;
    ASSERT_EQ(engine::RunGame(engine::RunOptions::Parse(args), frontEnd), 0);

    // 3 s of play: 180 frames, 30 a start.
    ASSERT_EQ(frontEnd.seen.size(), 6u);
    for (std::size_t start = 0; start < frontEnd.seen.size(); ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        const QuitEachStart::Seen& seen = frontEnd.seen[start];
        EXPECT_EQ(seen.frame, QuitEachStart::kFrames - 1);
        EXPECT_EQ(seen.marks, 0);
        EXPECT_EQ(seen.saved, static_cast<int>(start));
        EXPECT_EQ(seen.launches, 1);
    }
}

}  // namespace
