#pragma once
// What the sound sources played, as the trace recorded it.
#include <string>
#include <vector>

namespace testing_support {

// "clip action" of every audio line recorded since the last call; the recorded trace is cleared.
std::vector<std::string> TakeHeard();

}  // namespace testing_support
