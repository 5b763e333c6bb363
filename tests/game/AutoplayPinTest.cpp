// The main job's output, line for line: a seeded autoplay from an empty data directory with no SDK
// server plays the same game on every run, so its summary and its whole trace are kept here, and
// work that should change no behaviour (speed, refactoring) must leave both as they are. A
// deliberate change of gameplay rewrites them: run this test with BUSGAME_UPDATE_PINNED=1 and
// review the difference of tests/fixtures/autoplay/ in the commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/res/Assets.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"
#include "support/WallTime.h"

namespace {

using testing_support::RunBusgame;
using testing_support::WithoutWallTime;

const std::string kPinned = BUSGAME_TEST_FIXTURES "/autoplay/";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The first line where `actual` differs from the pinned file, or the file rewritten when asked.
void ExpectPinned(const std::string& actual, const std::string& file) {
    const std::string path = kPinned + file;
    if (const char* update = std::getenv("BUSGAME_UPDATE_PINNED"); update && *update) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    const auto pinned = engine::ReadFile(path);
    ASSERT_TRUE(pinned) << "no pinned " << path;
    const auto want = Lines(*pinned);
    const auto got = Lines(actual);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string none = "(no line)";
        const std::string& w = i < want.size() ? want[i] : none;
        const std::string& g = i < got.size() ? got[i] : none;
        ASSERT_EQ(g, w) << file << " line " << i + 1
                        << " differs (a deliberate change: BUSGAME_UPDATE_PINNED=1)";
    }
}

// The summary names the data directory, a new temporary one each run.
std::string WithoutFolder(std::string text, const std::string& folder) {
    for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "(data directory)");
    return text;
}

TEST(AutoplayPinned, ASeededRunPrintsAndTracesWhatIsPinned) {
    testing_support::TempDir data;
    const std::string trace = data.path() + "/trace.jsonl";
    const auto run =
        RunBusgame({"--headless", "--autoplay", "--seed", "29", "--data-dir", data.path(),
                    "--sdk-base-url", "http://127.0.0.1:9/", "--trace", trace});
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectPinned(WithoutFolder(WithoutWallTime(run.out), data.path()), "summary.txt");
    ExpectPinned(WithoutWallTime(engine::ReadFile(trace).value_or("")), "trace.jsonl");
}

}  // namespace
