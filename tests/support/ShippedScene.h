#pragma once
// Objects of the game's own scenes (assets/scenes), for tests that build a world around them.
#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

// The root object named `name` of the shipped scene `scene` (e.g. "Splash"); throws
// std::runtime_error when there is none.
nlohmann::ordered_json ShippedSceneObject(const std::string& scene, const std::string& name);

}  // namespace testing_support
