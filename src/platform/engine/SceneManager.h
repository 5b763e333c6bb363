#pragma once
// The build list and the loaded scenes: the active one and the one of objects that survive
// loads. A load asked for during a frame is taken up at the start of the next one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"

namespace engine {

class Engine;
class GameObject;
class Lifecycle;
class SceneLoader;
class Assets;

class SceneManager {
  public:
    SceneManager(Engine& engine, const Assets& assets, const SceneLoader& loader,
                 Lifecycle& lifecycle);
    ~SceneManager();

    void SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    // -1 when the name is not in the build list.
    int BuildIndexOf(const std::string& name) const;

    // Throws std::invalid_argument for a scene that is not in the build list.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    bool HasPendingLoad() const { return pending_.has_value(); }
    // Frame step 1: unloads the active scene (survivors stay) and builds the requested one.
    void ProcessPendingLoad();

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() const { return *persistent_; }
    // Moves the object's root to the scene of objects that survive loads.
    void DontDestroyOnLoad(GameObject& object);
    // Roots of the active scene, then of the persistent one.
    std::vector<GameObject*> Roots() const;
    // Destroys everything, running the disable and destroy steps.
    void UnloadAll();

    // Builds every scene of the build list and throws it away: bad data shows before start-up,
    // the first bad scene in the list's order. The documents stay parsed for the scenes' loads.
    void ValidateBuildList() const;
    // Starts parsing the scenes after the first on threads of their own, as the check does, so
    // that a caller can have those threads made before it does anything else.
    void PrefetchBuildList() const;

  private:
    void Unload(Scene& scene);

    Engine& engine_;
    const Assets& assets_;
    const SceneLoader& loader_;
    Lifecycle& lifecycle_;
    std::vector<std::string> buildList_;
    std::optional<int> pending_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
};

}  // namespace engine
