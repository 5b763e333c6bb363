#pragma once
// A loaded scene: it owns its root objects, in order.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex)
        : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The engine whose frames run this scene's objects.
    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    // Index in the build list; -1 for the scene of objects that survive loads.
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // A new active root object; nothing is on it yet but its Transform.
    GameObject& CreateObject(std::string name);
    // Takes built roots in; with `activate`, runs their creation and enable steps in order, after
    // all of them are in the scene.
    void Adopt(std::vector<std::unique_ptr<GameObject>> roots, bool activate = true);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);

  private:
    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
