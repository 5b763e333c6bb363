/*
 * Reads the game's own assets below BUSGAME_ASSETS_DIR: one root object out of a scene's JSON, or
 * the contents of its PNG sprites. Both functions return copies that a test may change.
 */
#include "support/ShippedScene.h"

#include <filesystem>
#include <stdexcept>

#include "platform/res/Assets.h"

namespace testing_support {

nlohmann::ordered_json ShippedSceneObject(const std::string& scene, const std::string& name) {
    const std::string path = std::string(BUSGAME_ASSETS_DIR) + "/scenes/" + scene + ".json";
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text)
        throw std::runtime_error(path + " cannot be read");
    const auto document = nlohmann::ordered_json::parse(*text);
    // Only the top level is searched, so a child's name does not match; of equal names the first
    // is returned.
    for (const auto& object : document["objects"]) {
        if (object.value("name", "") == name)
            return object;
    }
    throw std::runtime_error(path + " has no object " + name);
}

std::vector<std::pair<std::string, std::string>> ShippedSprites() {
    std::vector<std::pair<std::string, std::string>> sprites;
    const std::filesystem::path folder = std::filesystem::path(BUSGAME_ASSETS_DIR) / "sprites";
    // A missing folder gives an empty list; directory_iterator would throw for it.
    if (!std::filesystem::is_directory(folder))
        return sprites;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") {
            sprites.emplace_back("sprites/" + entry.path().filename().string(),
                                 engine::ReadFile(entry.path().string()).value());
        }
    }
    return sprites;
}

}  // namespace testing_support
