/*
 * Follows a slash-separated path of names through scene JSON, one level of children per name, and
 * returns a reference into the caller's document.
 */
#include "support/SceneData.h"

#include <sstream>
#include <stdexcept>

namespace testing_support {

nlohmann::ordered_json& SceneObject(nlohmann::ordered_json& scene, const std::string& path) {
    nlohmann::ordered_json* list = &scene["objects"];
    nlohmann::ordered_json* found = nullptr;
    std::stringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        if (found)
            list = &(*found)["children"];
        found = nullptr;
        // The loop runs on after a match, so of siblings with equal names the last wins.
        for (auto& object : *list) {
            if (object.value("name", "") == name)
                found = &object;
        }
        if (!found)
            throw std::runtime_error("no object " + path + " in the scene data");
    }
    return *found;
}

}  // namespace testing_support
