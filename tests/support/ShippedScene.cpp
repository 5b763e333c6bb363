#include "support/ShippedScene.h"

#include <stdexcept>

#include "platform/res/Assets.h"

namespace testing_support {

nlohmann::ordered_json ShippedSceneObject(const std::string& scene, const std::string& name) {
    const std::string path = std::string(BUSGAME_ASSETS_DIR) + "/scenes/" + scene + ".json";
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text)
        throw std::runtime_error(path + " cannot be read");
    const auto document = nlohmann::ordered_json::parse(*text);
    for (const auto& object : document["objects"]) {
        if (object.value("name", "") == name)
            return object;
    }
    throw std::runtime_error(path + " has no object " + name);
}

}  // namespace testing_support
