#pragma once
// The game's data folder: the scene list, scene and prefab files, packaged text resources.
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct Texture;

class Assets {
  public:
    explicit Assets(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    std::string PathOf(const std::string& relative) const { return root_ + "/" + relative; }

    // The build list of assets/build.json: scene names, index 0 first. Throws LoadError.
    std::vector<std::string> LoadBuildList() const;
    std::string ScenePath(const std::string& sceneName) const;
    std::string PrefabPath(const std::string& prefabName) const;
    bool HasPrefab(const std::string& prefabName) const;
    // Parsed JSON of a file under the root, cached; throws LoadError naming the file.
    const nlohmann::ordered_json& Document(const std::string& path) const;
    // Starts reading and parsing these files on threads of their own, each file's Document()
    // then waiting for its parse: the same document or the same error, at the same call.
    void Prefetch(const std::vector<std::string>& paths) const;

    // A packaged text resource by name (resources/<name>.json or .txt).
    std::optional<std::string> LoadTextResource(const std::string& name) const;

    // The pictures read so far, by path: a picture file is read once a run (see LoadPicture).
    std::map<std::string, std::shared_ptr<const Texture>>& pictures() const { return pictures_; }
    // What a layer above made of the asset file at `path` (a material's shared properties), kept
    // for the run so that every user of the asset shares it; null until something is kept.
    std::shared_ptr<void>& Kept(const std::string& path) const { return kept_[path]; }

  private:
    // A file's document, or what was wrong with it.
    struct ParsedFile {
        std::optional<nlohmann::ordered_json> document;
        std::string error;
    };
    static ParsedFile Parse(const std::string& path);

    std::string root_;
    mutable std::map<std::string, nlohmann::ordered_json> documents_;
    mutable std::map<std::string, std::future<ParsedFile>> prefetched_;
    mutable std::map<std::string, std::shared_ptr<const Texture>> pictures_;
    mutable std::map<std::string, std::shared_ptr<void>> kept_;
};

// Asset names become file names: a plain name cannot climb out of its folder.
bool IsPlainName(const std::string& name);
// Reads a whole regular file (a link to one is followed); nothing when it cannot be read, with
// `problem`, when given, saying why. A named pipe or a device is refused before any read, which
// could block for ever or never end.
std::optional<std::string> ReadFile(const std::string& path, std::string* problem = nullptr);

}  // namespace engine
