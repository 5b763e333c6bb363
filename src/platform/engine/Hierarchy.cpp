/*
 * Changes the links of the object tree and keeps the cached engine pointers and the lifecycle in
 * step with them. SetActive and SetParent follow one pattern: record whether the object was
 * active, change the links, then let Notify compare and run the steps. The other link changes run
 * no steps themselves, so their callers answer for that.
 */
#include "platform/engine/Hierarchy.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

void Hierarchy::SetActive(GameObject& object, bool value) {
    if (object.activeSelf_ == value)
        return;
    // Must be read before the flag changes. Under an inactive parent it is false both before and
    // after, so Notify does nothing.
    const bool wasActive = object.activeInHierarchy();
    object.activeSelf_ = value;
    Notify(object, wasActive, object.scene());
}

void Hierarchy::SetParent(GameObject& object, GameObject* parent,
                          const std::function<void()>& settle) {
    const bool wasActive = object.activeInHierarchy();
    Scene* scene = object.scene();
    // Checked before anything is detached, so a throw leaves the tree as it was. A detached root
    // is refused, and so is a child of a detached tree that asks to become a root, as there is no
    // scene to take it.
    if ((!object.parent_ && !object.scene_) || (!parent && !scene))
        throw std::logic_error(object.Path() + " is not in a scene");
    std::unique_ptr<GameObject> owned = Detach(object);
    if (parent) {
        AppendChild(*parent, std::move(owned));
    } else {
        std::vector<std::unique_ptr<GameObject>> roots;
        roots.push_back(std::move(owned));
        scene->Adopt(std::move(roots), false);
    }
    // Before Notify, so that the enable or disable steps see the settled pose.
    settle();
    // What was active was in `scene`; what became active is in the scene it is in now.
    Notify(object, wasActive, scene ? scene : object.scene());
}

std::unique_ptr<GameObject> Hierarchy::Detach(GameObject& object) {
    if (GameObject* parent = object.parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& owned) { return owned.get() == &object; });
        // Happens for a child that has named its parent through NameParent but is not in its list
        // yet.
        if (it == siblings.end())
            return nullptr;
        // Ownership is taken out first; erasing the entry while it still held the object would
        // destroy it.
        std::unique_ptr<GameObject> released = std::move(*it);
        siblings.erase(it);
        released->parent_ = nullptr;
        Reach(*released, nullptr);
        return released;
    }
    if (object.scene_)
        return object.scene_->ReleaseRoot(object);
    return nullptr;
}

void Hierarchy::AppendChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->parent_ = &parent;
    Reach(*child, parent.engine_);
    parent.children_.push_back(std::move(child));
}

void Hierarchy::NameParent(GameObject& child, GameObject& parent) {
    child.parent_ = &parent;
    Reach(child, parent.engine_);
}

void Hierarchy::SetActiveFlag(GameObject& object, bool value) {
    object.activeSelf_ = value;
}

void Hierarchy::PlaceRoot(GameObject& root, Scene* scene, std::size_t index) {
    root.scene_ = scene;
    root.rootIndex_ = index;
    if (scene)
        root.parent_ = nullptr;
    Reach(root, scene ? &scene->engine() : nullptr);
}

std::size_t Hierarchy::RootIndex(const GameObject& root) {
    return root.rootIndex_;
}

void Hierarchy::SetRootIndex(GameObject& root, std::size_t index) {
    root.rootIndex_ = index;
}

void Hierarchy::MarkBeingDestroyed(GameObject& object) {
    object.beingDestroyed_ = true;
    for (auto& child : object.children_)
        MarkBeingDestroyed(*child);
}

void Hierarchy::Reach(GameObject& object, Engine* engine) {
    // Stopping here relies on the whole branch sharing one engine, so code that links a child must
    // call Reach on it. While a detached tree is built, null meets null and the walk ends at once.
    if (object.engine_ == engine)
        return;
    object.engine_ = engine;
    for (auto& child : object.children_)
        Reach(*child, engine);
}

void Hierarchy::Notify(GameObject& object, bool wasActive, Scene* scene) {
    const bool isActive = object.activeInHierarchy();
    // A move between two active parents ends here, with no disable and enable pair.
    if (wasActive == isActive || !scene)
        return;
    Lifecycle& lifecycle = scene->engine().lifecycle();
    if (isActive) {
        lifecycle.Activated(object);
    } else {
        lifecycle.Deactivated(object);
    }
}

}  // namespace engine
