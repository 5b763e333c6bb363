// The main job through the real executable: every level played by the autopilot in one run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "platform/res/Assets.h"
#include "support/PngPixels.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadTrace;
using testing_support::RunBusgame;

// The run's output is checked against itself first, line by line, and then against two other
// records of the same run: the final store dump and the analytics events in the trace.
TEST(Autoplay, TheAutopilotCompletesEveryLevelAndTheSummaryMatchesTheStore) {
    testing_support::TempDir data;
    const std::string trace = data.path() + "/trace.jsonl";
    const auto run = RunBusgame({"--headless", "--autoplay", "--data-dir", data.path(), "--trace",
                                 trace, "--log-level", "error"});
    ASSERT_EQ(run.status, 0) << run.err;

    // One progress line a level: each must say "complete", or why not.
    const std::regex progress(
        R"re(autoplay: level (\d+)/13 "[^"]*" (.*) in [\d.]+ s, time left ([-\d]+), reward (\d+), cash (\d+))re");
    std::istringstream out(run.out);
    std::string line;
    int played = 0;
    int rewards = 0;
    int lastCash = -1;
    while (std::getline(out, line)) {
        std::smatch m;
        // regex_match wants the whole line to fit, so other output is skipped. A progress line of
        // another shape is skipped too and shows up as a count below 13.
        if (!std::regex_match(line, m, progress))
            continue;
        ++played;
        EXPECT_EQ(std::stoi(m[1]), played) << line;
        EXPECT_EQ(m[2], "complete") << line;
        // Rewards rise by 50 a level from 200: level 1 pays 0 * 50 + 200 = 200 and level 13 pays
        // 12 * 50 + 200 = 800, 6500 in all.
        EXPECT_EQ(std::stoi(m[4]), (played - 1) * 50 + 200) << line;
        rewards += std::stoi(m[4]);
        lastCash = std::stoi(m[5]);
    }
    EXPECT_EQ(played, 13) << run.out;

    // The figures against the store dump and the analytics in the trace.
    std::map<std::string, int> sent;
    nlohmann::ordered_json prefs;
    for (const auto& entry : ReadTrace(trace)) {
        // A later dump replaces an earlier one, so the last one in the trace is compared.
        if (entry["kind"] == "prefs")
            prefs = entry["values"];
        if (entry["kind"] == "analytics" && entry.contains("event"))
            ++sent[entry["event"].get<std::string>()];
    }
    // If the trace had no dump, prefs is still null and contains() is false, which ends the test
    // before the comparisons below.
    ASSERT_TRUE(prefs.contains("CTOTALCASH")) << prefs.dump();
    EXPECT_EQ(prefs["CTOTALCASH"], rewards);
    EXPECT_EQ(prefs["CTOTALCASH"], lastCash);
    EXPECT_EQ(prefs["CUNLOCKEDLEVELS"], 13);
    EXPECT_NE(run.out.find("saved state: " + nlohmann::ordered_json{{"values", prefs}}.dump()),
              std::string::npos);
    for (int level = 1; level <= 13; ++level) {
        const std::string event = "level_" + std::to_string(level) + "_complete";
        ASSERT_EQ(sent[event], 2) << event;  // one for each analytics service
        const std::regex counted("\\s+" + event + "\\s+firebase 1, flurry 1");
        EXPECT_TRUE(std::regex_search(run.out, counted)) << event;
    }
}

// Without --data-dir each run plays in a fresh folder of its own, named in the summary: never in
// the player's saved game, and a second run starts from nothing as the first did.
TEST(Autoplay, WithoutADataDirectoryEachRunPlaysInAFreshOneAndThePlayersIsLeftAlone) {
    testing_support::TempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    std::vector<std::string> used;
    for (int start = 0; start < 2; ++start) {
        const auto run = RunBusgame({"--headless", "--autoplay", "--levels", "1"});
        ASSERT_EQ(run.status, 0) << run.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(run.out, m, std::regex("\ndata directory: (.+)\n")))
            << run.out;
        used.push_back(m[1]);
        EXPECT_TRUE(std::filesystem::exists(used.back() + "/prefs.sqlite")) << used.back();
        EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\n1 .* complete .* 200 +200\n)")))
            << run.out;
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_NE(used[0], used[1]);
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "the player's data directory";
    for (const auto& dir : used)
        std::filesystem::remove_all(dir);
}

// The report of two levels: the summary's figures, a picture of each level with what a person
// checks at a glance drawn on the city, and a page that shows them.
TEST(Autoplay, TheReportHoldsTheSummaryAndAPicturePerLevel) {
    testing_support::TempDir data;
    const std::string report = data.path() + "/report";
    const auto run = RunBusgame({"--headless", "--autoplay", "--levels", "1-2", "--data-dir",
                                 data.path() + "/data", "--report", report});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto summary = nlohmann::json::parse(*engine::ReadFile(report + "/summary.json"));
    ASSERT_EQ(summary["levels"].size(), 2u) << summary.dump();
    for (int level = 1; level <= 2; ++level) {
        const auto& row = summary["levels"][level - 1];
        EXPECT_EQ(row["level"], level);
        EXPECT_EQ(row["result"], "complete");
        EXPECT_EQ(row["reward"], (level - 1) * 50 + 200);
        EXPECT_EQ(row["picture"], "level-" + std::to_string(level) + ".png");
        const std::string event = "level_" + std::to_string(level) + "_complete";
        EXPECT_EQ(summary["events"][event], nlohmann::json({{"firebase", 1}, {"flurry", 1}}));
    }
    EXPECT_EQ(summary["savedState"]["CTOTALCASH"], summary["levels"][1]["cashAfter"]);
    EXPECT_NE(run.out.find(summary["run"]["line"].get<std::string>()), std::string::npos);

    const std::string page = *engine::ReadFile(report + "/index.html");
    for (const char* part : {"level-1.png", "level-2.png", "First day"})
        EXPECT_NE(page.find(part), std::string::npos) << part;

    // The route's colours have a channel at zero, which neither the city (lightened) nor the
    // marks have; the checkpoints and the parking bay are in their own colours.
    const auto pixels = testing_support::PngPixels::Read(report + "/level-1.png");
    ASSERT_GT(pixels.width, 0);
    int route = 0, checkpoint = 0, parking = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const auto p = pixels.At(x, y);
            route += std::min({p[0], p[1], p[2]}) == 0;
            checkpoint += p == std::array<int, 3>{230, 150, 20};
            parking += p == std::array<int, 3>{40, 160, 70};
        }
    }
    EXPECT_GT(route, 500);
    EXPECT_GT(checkpoint, 20);
    EXPECT_GT(parking, 20);
}

TEST(Autoplay, LevelsOutsideTheGameAreAUsageError) {
    // In turn: a start below level 1, a reversed range, an end past level 13, and text that is no
    // range.
    for (const char* levels : {"0-3", "5-2", "1-14", "x"}) {
        const auto run = RunBusgame({"--headless", "--autoplay", "--levels", levels});
        EXPECT_EQ(run.status, 2) << levels;
    }
}

}  // namespace
