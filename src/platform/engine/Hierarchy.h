#pragma once
// The one owner of the object tree's links: each object's parent, ordered children and own active
// flag, and which scene holds a root and where. Its invariants are kept here and nowhere else:
//  - an object sits in one place at most: among its parent's children, as a root of its scene
//    (the scene is noted on roots only, with the root's index in the scene's list), or detached;
//  - a change that switches an object's activeInHierarchy on or off (its own flag, a new parent)
//    runs the lifecycle's creation and enable steps, or the disable steps, below it, inside the
//    call that made the change.
#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class Engine;
class GameObject;
class Scene;

class Hierarchy {
  public:
    // Switches the object's own flag, with the steps of what becomes active or inactive.
    static void SetActive(GameObject& object, bool value);
    // Moves the object under `parent` (null: to the roots of its scene), then runs `settle` (the
    // transform's pose kept in the world), then the steps of what becomes active or inactive.
    // Throws std::logic_error for an object in no scene.
    static void SetParent(GameObject& object, GameObject* parent,
                          const std::function<void()>& settle);
    // Takes the object out of its parent's children or its scene's roots; null when detached.
    static std::unique_ptr<GameObject> Detach(GameObject& object);

    // For building objects that are in no scene yet, where no step runs.
    static void AppendChild(GameObject& parent, std::unique_ptr<GameObject> child);
    // A child being built names its parent, for its path, before the parent takes it in.
    static void NameParent(GameObject& child, GameObject& parent);
    static void SetActiveFlag(GameObject& object, bool value);

    // For Scene, which keeps the list of its roots: where a root sits (scene null: taken out).
    static void PlaceRoot(GameObject& root, Scene* scene, std::size_t index);
    static std::size_t RootIndex(const GameObject& root);
    static void SetRootIndex(GameObject& root, std::size_t index);

    // From the moment its destroy steps begin, for the object and all below it.
    static void MarkBeingDestroyed(GameObject& object);

  private:
    // Gives the object and everything below it the engine their root is in (null: none). Below
    // an object that has it already, every object has it too.
    static void Reach(GameObject& object, Engine* engine);
    // Runs the steps below `object`, by the engine of `scene`, if its activeInHierarchy is no
    // longer `wasActive`.
    static void Notify(GameObject& object, bool wasActive, Scene* scene);
};

}  // namespace engine
