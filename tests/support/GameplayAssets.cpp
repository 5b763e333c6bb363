/*
 * Copies the gameplay fixture into the folder, moves its scene under scenes/ with the extra
 * objects appended, then adds the game's resources, its identity and two stub scenes. The copies
 * do not overwrite, so the folder should be fresh: a file that already exists makes fs::copy
 * throw.
 */
#include "support/GameplayAssets.h"

#include <nlohmann/json.hpp>

#include "platform/res/Assets.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace testing_support {

void WriteGameplayAssets(const TempDir& assets, const fs::path& extraObjects) {
    const fs::path fixture = fs::path(BUSGAME_TEST_FIXTURES) / "gameplay";
    fs::copy(fixture, assets.path(), fs::copy_options::recursive);
    fs::create_directories(fs::path(assets.path()) / "scenes");
    Json scene = Json::parse(*engine::ReadFile((fixture / "Gameplay.json").string()));
    if (auto extra =
            extraObjects.empty() ? std::nullopt : engine::ReadFile(extraObjects.string())) {
        for (const Json& object : Json::parse(*extra))
            scene["objects"].push_back(object);
    }
    // The recursive copy also put the unmerged scene at the root; only the merged one under
    // scenes/ is kept.
    fs::remove(fs::path(assets.path()) / "Gameplay.json");
    assets.Write("scenes/Gameplay.json", scene.dump());
    fs::copy(fs::path(BUSGAME_ASSETS_DIR) / "resources", fs::path(assets.path()) / "resources",
             fs::copy_options::recursive);
    assets.Write("app.json", *engine::ReadFile(std::string(BUSGAME_ASSETS_DIR) + "/app.json"));
    assets.Write("build.json", R"({"scenes": ["Splash", "MainMenu", "Gameplay"]})");
    for (const char* name : {"Splash", "MainMenu"}) {
        // For "Splash" this writes {"objects": [{"name": "Splash"}]}, a scene with one bare
        // object.
        assets.Write(std::string("scenes/") + name + ".json",
                     std::string(R"({"objects": [{"name": ")") + name + R"("}]})");
    }
}

}  // namespace testing_support
