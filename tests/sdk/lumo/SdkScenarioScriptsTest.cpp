// Scenario scripts of the SDK (tests/sdk/scenarios): whole flows of the game's own assets from the
// first scene, played through the real executable against the SDK server. Each folder holds
// script.json and expected.jsonl (the trace lines that must appear in this order).
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ExpectedTrace.h"
#include "support/RunBusgame.h"
#include "support/ScenarioFolders.h"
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

INSTANTIATE_TEST_SUITE_P(Folders, SdkScenarioScripts,
                         ::testing::ValuesIn(testing_support::ScenarioFolders(kScenarios)),
                         testing_support::ScenarioTestName);

}  // namespace
