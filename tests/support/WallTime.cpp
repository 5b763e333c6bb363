/*
 * Replaces the measured parts of a text with fixed words, so "after 2034 ms" becomes "after (wall
 * time)"; other text stays as it is.
 */
#include "support/WallTime.h"

#include <regex>

namespace testing_support {

std::string WithoutWallTime(const std::string& text) {
    static const std::regex speed(R"(in [\d.]+ s of wall time \(\d+x\), peak memory [\d.]+ MB)");
    static const std::regex refused(R"(after \d+ ms)");
    return std::regex_replace(std::regex_replace(text, speed, "in (wall time)"), refused,
                              "after (wall time)");
}

}  // namespace testing_support
