#pragma once
// What of a run's output is the machine's rather than the game's: the closing line's speed and
// memory, and how long a refused connection took (libcurl's "after N ms"). Runs that compare
// outputs line for line compare them without it.
#include <string>

namespace testing_support {

std::string WithoutWallTime(const std::string& text);

}  // namespace testing_support
