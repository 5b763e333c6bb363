// Scenario scripts of the SDK (tests/sdk/scenarios): whole flows of the game's own assets from the
// first scene, played through the real executable against the SDK server. Each folder holds
// script.json and expected.jsonl (the trace lines that must appear in this order).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ExpectedTrace.h"
#include "support/RunBusgame.h"
#include "support/SdkServer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(BUSGAME_TEST_FIXTURES).parent_path() / "sdk" / "scenarios";

class SdkScenarioScripts : public ::testing::TestWithParam<std::string> {};

TEST_P(SdkScenarioScripts, TraceHoldsTheExpectedLinesInOrder) {
    const fs::path folder = kScenarios / GetParam();
    testing_support::TempDir data;
    const std::string trace = data.path() + "/trace.jsonl";
    const auto run = testing_support::RunBusgame(
        {"--headless", "--data-dir", data.path(), "--script", (folder / "script.json").string(),
         "--trace", trace, "--sdk-base-url", sdktest::SdkServer::Get().Url("")});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto missing = testing_support::MissingExpectedLine(testing_support::ReadTrace(trace),
                                                              (folder / "expected.jsonl").string());
    EXPECT_FALSE(missing) << "not found in order: " << *missing;
}

std::vector<std::string> ScenarioFolders() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenarios))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Folders, SdkScenarioScripts, ::testing::ValuesIn(ScenarioFolders()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

}  // namespace
