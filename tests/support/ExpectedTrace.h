#pragma once
// Checks a trace against an expected-lines file (JSON lines): each expected line must match, in
// order, a later trace line that has all of its keys with equal values; other keys and the lines
// between are not compared.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// The first expected line not found in order; nothing when every line was found.
std::optional<std::string> MissingExpectedLine(const std::vector<nlohmann::ordered_json>& trace,
                                               const std::string& expectedFile);

}  // namespace testing_support
