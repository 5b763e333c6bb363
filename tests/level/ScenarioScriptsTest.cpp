#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/res/Assets.h"
#include "support/ExpectedTrace.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

const fs::path kScenarios = fs::path(BUSGAME_TEST_FIXTURES).parent_path() / "scenarios";

// The gameplay fixture as a whole game: the game's identity and a build list around it.
void WriteAssets(const testing_support::TempDir& assets) {
    const fs::path fixture = fs::path(BUSGAME_TEST_FIXTURES) / "gameplay";
    fs::copy(fixture, assets.path(), fs::copy_options::recursive);
    fs::create_directories(fs::path(assets.path()) / "scenes");
    fs::rename(fs::path(assets.path()) / "Gameplay.json",
               fs::path(assets.path()) / "scenes" / "Gameplay.json");
    assets.Write("app.json", *engine::ReadFile(std::string(BUSGAME_ASSETS_DIR) + "/app.json"));
    assets.Write("build.json", R"({"scenes": ["Splash", "MainMenu", "Gameplay"]})");
    for (const char* scene : {"Splash", "MainMenu"}) {
        assets.Write(std::string("scenes/") + scene + ".json",
                     std::string(R"({"objects": [{"name": ")") + scene + R"("}]})");
    }
}

class ScenarioScripts : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioScripts, TraceHoldsTheExpectedLinesInOrder) {
    const fs::path folder = kScenarios / GetParam();
    testing_support::TempDir assets, data;
    WriteAssets(assets);
    const std::string trace = data.path() + "/trace.jsonl";
    auto run = testing_support::RunBusgame({"--headless", "--assets", assets.path(), "--scene",
                                            "Gameplay", "--data-dir", data.path(), "--script",
                                            (folder / "script.json").string(), "--trace", trace});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto missing = testing_support::MissingExpectedLine(testing_support::ReadTrace(trace),
                                                              (folder / "expected.jsonl").string());
    EXPECT_FALSE(missing) << "not found in order: " << *missing;
}

std::vector<std::string> ScenarioFolders() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenarios)) {
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Folders, ScenarioScripts, ::testing::ValuesIn(ScenarioFolders()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

}  // namespace
