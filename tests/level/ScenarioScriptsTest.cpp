#include <gtest/gtest.h>

#include <filesystem>

#include "platform/res/Assets.h"
#include "support/ExpectedTrace.h"
#include "support/GameplayAssets.h"
#include "support/RunBusgame.h"
#include "support/ScenarioFolders.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

const fs::path kScenarios = fs::path(BUSGAME_TEST_FIXTURES).parent_path() / "scenarios";

class ScenarioScripts : public ::testing::TestWithParam<std::string> {};

// A folder with a run.json of {"assets": "game"} plays the shipped game from its first scene;
// any other plays the gameplay fixture from "Gameplay".
bool PlaysTheShippedGame(const fs::path& folder) {
    auto options = engine::ReadFile((folder / "run.json").string());
    return options && Json::parse(*options).value("assets", "") == "game";
}

// The runs of a folder: script.json with expected.jsonl, then script-2.json with expected-2.jsonl
// and so on while they exist, all on one data directory (a restart of the game).
std::vector<std::pair<fs::path, fs::path>> Runs(const fs::path& folder) {
    std::vector<std::pair<fs::path, fs::path>> runs{
        {folder / "script.json", folder / "expected.jsonl"}};
    for (int n = 2; fs::exists(folder / ("script-" + std::to_string(n) + ".json")); ++n) {
        const std::string suffix = "-" + std::to_string(n);
        runs.emplace_back(folder / ("script" + suffix + ".json"),
                          folder / ("expected" + suffix + ".jsonl"));
    }
    return runs;
}

TEST_P(ScenarioScripts, TraceHoldsTheExpectedLinesInOrder) {
    const fs::path folder = kScenarios / GetParam();
    testing_support::TempDir assets, data;
    const bool shipped = PlaysTheShippedGame(folder);
    // A folder's objects.json adds root objects to the gameplay scene.
    if (!shipped)
        testing_support::WriteGameplayAssets(assets, folder / "objects.json");
    for (const auto& [script, expected] : Runs(folder)) {
        SCOPED_TRACE(script.filename().string());
        const std::string trace = data.path() + "/trace.jsonl";
        // The SDK server refuses the connection: the SDK falls back to its packaged documents.
        std::vector<std::string> args = {"--headless", "--data-dir",     data.path(),
                                         "--script",   script.string(),  "--trace",
                                         trace,        "--sdk-base-url", "http://127.0.0.1:9/"};
        if (!shipped)
            args.insert(args.end(), {"--assets", assets.path(), "--scene", "Gameplay"});
        if (fs::exists(folder / "inventory.json")) {
            args.push_back("--ad-inventory");
            args.push_back((folder / "inventory.json").string());
        }
        auto run = testing_support::RunBusgame(args);
        ASSERT_EQ(run.status, 0) << run.err;

        const auto missing = testing_support::MissingExpectedLine(testing_support::ReadTrace(trace),
                                                                  expected.string());
        EXPECT_FALSE(missing) << "not found in order: " << *missing;
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, ScenarioScripts,
                         ::testing::ValuesIn(testing_support::ScenarioFolders(kScenarios)),
                         testing_support::ScenarioTestName);

}  // namespace
