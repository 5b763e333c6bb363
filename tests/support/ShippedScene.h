#pragma once
// Objects of the game's own scenes (assets/scenes), for tests that build a world around them.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// The root object named `name` of the shipped scene `scene` (e.g. "Splash"); throws
// std::runtime_error when there is none.
nlohmann::ordered_json ShippedSceneObject(const std::string& scene, const std::string& name);

// The game's sprites (assets/sprites/*.png) by their file names under "sprites/", for a test's
// assets folder.
std::vector<std::pair<std::string, std::string>> ShippedSprites();

}  // namespace testing_support
