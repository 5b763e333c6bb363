#pragma once
// A loaded scene: it owns its root objects, in order. A released root leaves a hole that is
// closed (keeping the order) once holes are half the list or the roots are read, so that
// releasing every root one by one costs linear time.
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
    const std::vector<std::unique_ptr<GameObject>>& roots() const;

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
    void CloseHoles() const;

    // Mutable: reading the roots closes the holes first, which changes nothing a reader sees.
    mutable std::vector<std::unique_ptr<GameObject>> roots_;
    mutable std::size_t holes_ = 0;
};

}  // namespace engine
