#include "platform/base/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/CapturedLog.h"
#include "support/World.h"

namespace {

using testing_support::World;
using Worlds = std::vector<std::pair<std::string, std::string>>;

const Worlds kEmpty{{"Main", R"({"objects": []})"}};

// "frame time kind" of each recorded line, with the url of url lines.
std::vector<std::string> Stamped(const engine::TraceOutput& output) {
    std::vector<std::string> lines;
    for (const auto& line : output.Recorded()) {
        std::string text = line["frame"].dump() + " " + line["time"].dump() + " " +
                           line["kind"].get<std::string>();
        if (line.contains("url"))
            text += " " + line["url"].get<std::string>();
        lines.push_back(text);
    }
    return lines;
}

// A trace that cannot take a line (a full disk, a file-size limit) says so once in the log, whose
// lines would go to the trace too, and is given up instead of losing every later line unsaid.
TEST(Trace, AFileThatCannotBeWrittenIsGivenUpWithOneErrorLine) {
    CapturedLog log;
    engine::TraceOutput trace;
    ASSERT_TRUE(trace.Open("/dev/full"));
    trace.Write({}, "scene", {{"name", "Splash"}});
    trace.Write({}, "quit");
    trace.Close();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text,
              "The trace /dev/full cannot be written (No space left on "
              "device); its later lines are lost");
}

// Two engines alive at once: what each writes goes to its own trace, stamped with its own frame
// and game time, whichever was made last.
TEST(Trace, EachEngineAliveWritesItsOwnLinesWithItsOwnStamps) {
    World older(kEmpty);
    older.trace().SetRecording(true);
    older.Load("Main");
    older.Frames(29, 0.25);
    World newer(kEmpty);
    newer.trace().SetRecording(true);
    newer.Load("Main");

    older.engine().app().OpenURL("https://example.com/older");
    newer.engine().app().OpenURL("https://example.com/newer");
    older.Frames(1, 0.25);
    older.engine().app().Quit();

    EXPECT_EQ(
        Stamped(older.trace().output()),
        (std::vector<std::string>{"1 0.016667 scene", "30 7.266667 url https://example.com/older",
                                  "31 7.516667 quit"}));
    EXPECT_EQ(
        Stamped(newer.trace().output()),
        (std::vector<std::string>{"1 0.016667 scene", "1 0.016667 url https://example.com/newer"}));
}

// A run's trace outlives its engine: the engine made next in the run (a restart of the game)
// writes on to the same output, stamping from its own start.
TEST(Trace, AnEngineMadeLaterInTheRunWritesOnToTheRunsTraceWithItsOwnStamps) {
    World world(kEmpty);
    engine::TraceOutput run;
    run.SetRecording(true);
    {
        engine::Engine first(world.clock(), {world.assetsDir(), 1, &run});
        for (int i = 0; i < 3; ++i) {
            world.clock().Advance(0.25);
            first.Frame();
        }
        first.app().Quit();
    }
    engine::Engine second(world.clock(), {world.assetsDir(), 1, &run});
    second.app().Quit();
    EXPECT_EQ(Stamped(run), (std::vector<std::string>{"3 0.75 quit", "0 0.0 quit"}));
}

}  // namespace
