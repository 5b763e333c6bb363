#pragma once
// Runs the real busgame executable with arguments and collects its exit status and output.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

RunResult RunBusgame(const std::vector<std::string>& args);

// The lines of a trace file, parsed.
std::vector<nlohmann::ordered_json> ReadTrace(const std::string& path);

}  // namespace testing_support
