#pragma once
// Reaching into scene data (JSON) before a test loads it.
#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

// The object of `scene` at the "Root/Child" names path; throws when there is none.
nlohmann::ordered_json& SceneObject(nlohmann::ordered_json& scene, const std::string& path);

}  // namespace testing_support
