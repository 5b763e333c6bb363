/*
 * Keeps a scene's root objects in order, each knowing its own index. Releasing a root leaves an
 * empty slot instead of shifting the rest, so removing many stays cheap. The slots are closed when
 * they outnumber the remaining roots or when roots() is read, so callers of roots() meet no null.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(GameObject::CreateDetached(std::move(name)));
    GameObject& object = *roots.back();
    Adopt(std::move(roots));
    return object;
}

void Scene::Adopt(std::vector<std::unique_ptr<GameObject>> roots, bool activate) {
    // All roots are placed before the first is activated, so callbacks see the full set. Handles
    // are kept because a callback may destroy a root still to come.
    std::vector<Handle<GameObject>> adopted;
    for (auto& root : roots) {
        Hierarchy::PlaceRoot(*root, this, roots_.size());
        adopted.emplace_back(root.get());
        roots_.push_back(std::move(root));
    }
    if (!activate)
        return;
    for (auto& handle : adopted) {
        if (GameObject* root = handle.Get(); root && root->activeInHierarchy()) {
            engine_.lifecycle().Activated(*root);
        }
    }
}

const std::vector<std::unique_ptr<GameObject>>& Scene::roots() const {
    CloseHoles();
    return roots_;
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
    const std::size_t index = Hierarchy::RootIndex(root);
    // A root that is not in this scene's slot gives null and changes nothing.
    if (index >= roots_.size() || roots_[index].get() != &root)
        return nullptr;
    std::unique_ptr<GameObject> released = std::move(roots_[index]);
    Hierarchy::PlaceRoot(*released, nullptr, 0);
    ++holes_;
    // Of 4 slots, 2 holes are kept and a third closes them.
    if (holes_ * 2 > roots_.size())
        CloseHoles();
    return released;
}

void Scene::CloseHoles() const {
    if (holes_ == 0)
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (!roots_[i])
            continue;
        // The stored index must follow the move, or ReleaseRoot would miss the root.
        Hierarchy::SetRootIndex(*roots_[i], kept);
        if (i != kept)
            roots_[kept] = std::move(roots_[i]);
        ++kept;
    }
    roots_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
