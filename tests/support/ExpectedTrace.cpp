/*
 * Goes through the trace once with a cursor that never moves back, looking for one expected line
 * at a time. An unreadable file is reported through the same optional as a missing line, so it
 * also counts as a failure.
 */
#include "support/ExpectedTrace.h"

#include <fstream>

namespace testing_support {

namespace {

bool Matches(const nlohmann::ordered_json& expected, const nlohmann::ordered_json& line) {
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (!line.contains(it.key()) || line[it.key()] != it.value())
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> MissingExpectedLine(const std::vector<nlohmann::ordered_json>& trace,
                                               const std::string& expectedFile) {
    std::ifstream expectedLines(expectedFile);
    if (!expectedLines)
        return "cannot read " + expectedFile;
    std::size_t next = 0;
    for (std::string text; std::getline(expectedLines, text);) {
        if (text.empty())
            continue;
        const auto expected = nlohmann::ordered_json::parse(text);
        while (next < trace.size() && !Matches(expected, trace[next]))
            ++next;
        if (next == trace.size())
            return text;
        // A matched trace line is used up, so two equal expected lines need two trace lines.
        ++next;
    }
    return std::nullopt;
}

}  // namespace testing_support
