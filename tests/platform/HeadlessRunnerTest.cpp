#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/res/Assets.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"

using testing_support::ReadTrace;
using testing_support::RunBusgame;
using testing_support::TempDir;

namespace {

TEST(HeadlessRunner, ScriptRunsInVirtualTimeAndTheTraceRecordsTheRun) {
    TempDir dir;
    dir.Write("script.json", R"([
        {"step": "set_pref", "key": "CTOTALCASH", "value": 200},
        {"step": "wait", "seconds": 1.0},
        {"step": "key", "key": "Escape"},
        {"step": "frames", "count": 2},
        {"step": "wait_realtime", "seconds": 0.5},
        {"step": "quit"}
    ])");
    const std::string trace = dir.path() + "/trace.jsonl";
    auto run = RunBusgame({"--headless", "--script", dir.path() + "/script.json", "--trace", trace,
                           "--data-dir", dir.path() + "/data"});
    ASSERT_EQ(run.status, 0) << run.err;

    auto lines = ReadTrace(trace);
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_TRUE(line.contains("frame") && line.contains("time") && line.contains("kind"));
    }
    EXPECT_EQ(lines.front().dump(),
              R"({"frame":1,"time":0.016667,"kind":"scene","name":"Splash","index":0})");
    auto quit = std::find_if(lines.begin(), lines.end(),
                             [](const auto& line) { return line["kind"] == "quit"; });
    ASSERT_NE(quit, lines.end());
    // 60 frames of waiting, 2 frames, 30 more frames of real-time waiting.
    EXPECT_EQ((*quit)["frame"], 92);
    EXPECT_EQ(lines.back().dump(),
              R"({"frame":92,"time":1.533333,"kind":"prefs","values":{"CTOTALCASH":200}})");

    // What was written is there for the next run.
    dir.Write("quit.json", R"([{"step": "quit"}])");
    auto again = RunBusgame({"--headless", "--script", dir.path() + "/quit.json", "--trace", trace,
                             "--data-dir", dir.path() + "/data"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ReadTrace(trace).back()["values"]["CTOTALCASH"], 200);
}

TEST(HeadlessRunner, WithoutAScriptItRunsForTheGivenSeconds) {
    TempDir dir;
    const std::string trace = dir.path() + "/trace.jsonl";
    auto run = RunBusgame({"--headless", "--seconds", "2", "--frame-time", "0.5", "--trace", trace,
                           "--data-dir", dir.path(), "--scene", "MainMenu"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = ReadTrace(trace);
    EXPECT_EQ(lines.front()["name"], "MainMenu");
    EXPECT_EQ(lines.back()["frame"], 4);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string script;  // written to script.json when not empty
    std::string message;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class RunnerRefuses : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RunnerRefuses, WithStatusTwoAndAMessage) {
    const UsageCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> args = c.args;
    for (auto& arg : args) {
        if (arg == "DIR")
            arg = dir.path();
    }
    if (!c.script.empty()) {
        dir.Write("script.json", c.script);
        args.insert(args.end(), {"--script", dir.path() + "/script.json"});
    }
    auto run = RunBusgame(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerRefuses,
    ::testing::Values(
        UsageCase{"NoWindowYet", {}, "", "run it with --headless"},
        UsageCase{"UnknownFlag", {"--headless", "--fast"}, "", "unknown option \"--fast\""},
        UsageCase{
            "BadSeconds", {"--headless", "--seconds", "soon"}, "", "--seconds needs a positive"},
        UsageCase{"BadLogLevel", {"--headless", "--log-level", "debug"}, "", "--log-level must be"},
        UsageCase{"UnknownScene",
                  {"--headless", "--scene", "Moon", "--data-dir", "DIR"},
                  "",
                  "--scene \"Moon\" is neither"},
        UsageCase{
            "UnknownStep", {"--headless"}, R"([{"step": "fly"}])", "step 1: unknown step \"fly\""},
        UsageCase{"BadStepArgument",
                  {"--headless"},
                  R"([{"step": "wait", "seconds": "x"}])",
                  "step 1 (wait): \"seconds\" must be a number"},
        UsageCase{"UnknownKey",
                  {"--headless"},
                  R"([{"step": "key", "key": "Hyper"}])",
                  "unknown key \"Hyper\""},
        UsageCase{"UnwritableDataDir",
                  {"--headless", "--data-dir", "/proc/busgame"},
                  "",
                  "/proc/busgame"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessRunner, BrokenSceneDataStopsTheGameBeforeItStarts) {
    TempDir assets;
    std::filesystem::copy(BUSGAME_ASSETS_DIR, assets.path(),
                          std::filesystem::copy_options::recursive);
    assets.Write("scenes/MainMenu.json",
                 R"({"objects": [{"name": "Canvas", "components": [{"type": "NoSuchThing"}]}]})");
    TempDir data;
    auto run = RunBusgame({"--headless", "--assets", assets.path(), "--data-dir", data.path()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(assets.path() +
                           "/scenes/MainMenu.json: Canvas: unknown component type \"NoSuchThing\""),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("[info]"), std::string::npos) << "nothing may start";
}

}  // namespace
