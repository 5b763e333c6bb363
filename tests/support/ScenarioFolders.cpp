/*
 * Collects the names of the directories directly under a root, sorted, and rewrites each into a
 * form gtest accepts inside a test name.
 */
#include "support/ScenarioFolders.h"

#include <algorithm>
#include <cctype>

namespace testing_support {

std::vector<std::string> ScenarioFolders(const std::filesystem::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ScenarioTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        // Without the cast a negative char would be undefined behaviour in isalnum.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

}  // namespace testing_support
