#pragma once
// What the sound sources played, as the trace recorded it.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace testing_support {

// "clip action" of every audio line the engine's trace recorded since the last call; the recorded
// lines are cleared.
std::vector<std::string> TakeHeard(engine::Engine& engine);

}  // namespace testing_support
