#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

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
    std::vector<Handle<GameObject>> adopted;
    for (auto& root : roots) {
        root->scene_ = this;
        root->parent_ = nullptr;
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

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& owned) { return owned.get() == &root; });
    if (it == roots_.end())
        return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    roots_.erase(it);
    released->scene_ = nullptr;
    return released;
}

}  // namespace engine
