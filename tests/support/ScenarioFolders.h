#pragma once
// The scenario folders below a root, one parameterised test each.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {

// The sub-folders of `root` by name, sorted, so the test order does not depend on the disk.
std::vector<std::string> ScenarioFolders(const std::filesystem::path& root);

// A folder's name as a test name: every character but letters and digits becomes '_'.
std::string ScenarioTestName(const ::testing::TestParamInfo<std::string>& info);

}  // namespace testing_support
