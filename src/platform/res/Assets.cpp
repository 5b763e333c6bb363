/*
 * Builds paths under the root folder and reads what lies there. JSON goes through Document, which
 * parses a file on first request and then serves it from a map keyed by the exact path string;
 * LoadBuildList gets the scene list that way. Text resources skip that map and are read again on
 * each call. Unusable JSON throws LoadError, while an absent prefab or text resource is an
 * ordinary false or nullopt.
 */
#include "platform/res/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/JsonText.h"
#include "platform/base/LoadError.h"

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    // An empty file inserts no characters, which sets failbit on `text` and not on `file`, so the
    // result is an empty string rather than nullopt.
    text << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return text.str();
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name != "." && name != "..";
}

std::vector<std::string> Assets::LoadBuildList() const {
    const std::string path = PathOf("build.json");
    const auto& document = Document(path);
    // On JSON that is not an object, find returns end(), so this lookup may come before the
    // is_object check.
    auto scenes = document.find("scenes");
    if (!document.is_object() || scenes == document.end() || !scenes->is_array() ||
        scenes->empty()) {
        throw LoadError(path + ": expected {\"scenes\": [scene names]} with at least one scene");
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const auto& name = (*scenes)[i];
        if (!name.is_string() || !IsPlainName(name.get<std::string>())) {
            throw LoadError(path + ": scenes[" + std::to_string(i) + "]: expected a scene name");
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

std::string Assets::ScenePath(const std::string& sceneName) const {
    return PathOf("scenes/" + sceneName + ".json");
}

std::string Assets::PrefabPath(const std::string& prefabName) const {
    return PathOf("prefabs/" + prefabName + ".json");
}

bool Assets::HasPrefab(const std::string& prefabName) const {
    return IsPlainName(prefabName) && std::filesystem::is_regular_file(PrefabPath(prefabName));
}

const nlohmann::ordered_json& Assets::Document(const std::string& path) const {
    if (auto cached = documents_.find(path); cached != documents_.end())
        return cached->second;
    auto text = ReadFile(path);
    if (!text)
        throw LoadError(path + ": cannot be read");
    std::string error;
    auto document = ParseJson(*text, error);
    if (!document)
        throw LoadError(path + ": not valid JSON: " + error);
    // Map nodes do not move on later inserts, so references handed out earlier stay valid. A
    // failed load throws before this point and leaves no entry, so the next call tries the file
    // again.
    return documents_[path] = std::move(*document);
}

std::optional<std::string> Assets::LoadTextResource(const std::string& name) const {
    if (!IsPlainName(name))
        return std::nullopt;
    // The order matters: when both files exist, the .json one wins.
    for (const char* extension : {".json", ".txt"}) {
        if (auto text = ReadFile(PathOf("resources/" + name + extension)))
            return text;
    }
    return std::nullopt;
}

}  // namespace engine
