/*
 * Holds the build list and two scenes, and replaces the active scene in two steps: LoadScene only
 * records an index, and ProcessPendingLoad later builds, unloads and swaps. Roots moved to the
 * persistent scene are left alone by that swap and go only in UnloadAll. Objects are destroyed
 * through Lifecycle, root by root.
 */
#include "platform/engine/SceneManager.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Transform.h"
#include "platform/res/Assets.h"

namespace engine {

// Both scenes exist from the start and are only ever replaced by another, so neither pointer is
// null while the manager lives.
SceneManager::SceneManager(Engine& engine, const Assets& assets, const SceneLoader& loader,
                           Lifecycle& lifecycle)
    : engine_(engine),
      assets_(assets),
      loader_(loader),
      lifecycle_(lifecycle),
      active_(std::make_unique<Scene>(engine, "Untitled", -1)),
      persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

// With a name listed twice, the first index is returned.
int SceneManager::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

void SceneManager::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0)
        throw std::invalid_argument("scene \"" + name + "\" is not in the build list");
    // A second request before the load is taken up replaces the first.
    pending_ = index;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        throw std::invalid_argument("scene index " + std::to_string(buildIndex) +
                                    " is not in the build list of " +
                                    std::to_string(buildList_.size()) + " scenes");
    }
    pending_ = buildIndex;
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_)
        return;
    int index = *pending_;
    // Cleared before any object code runs, so a load requested during the unload or by the new
    // objects stays pending for the next call.
    pending_.reset();
    const std::string& name = buildList_[static_cast<std::size_t>(index)];
    // Built before the old scene is touched: if the data is bad, this throws and the active scene
    // stays as it was.
    auto roots = loader_.BuildScene(assets_.ScenePath(name));
    Unload(*active_);
    active_ = std::make_unique<Scene>(engine_, name, index);
    engine_.trace().Write("scene", {{"name", name}, {"index", index}});
    // Comes last, so the new objects' creation steps already find their scene as the active one.
    active_->Adopt(std::move(roots));
}

void SceneManager::Unload(Scene& scene) {
    // Destroying a root changes the scene's list and may take other roots with it, so the loop
    // runs over handles and skips those that no longer resolve.
    std::vector<Handle<GameObject>> roots;
    for (auto& root : scene.roots())
        roots.emplace_back(root.get());
    for (auto& handle : roots) {
        if (GameObject* root = handle.Get())
            lifecycle_.DestroyNow(*root);
    }
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    Scene* scene = root.scene();
    // An object in no scene, or already in the persistent one, is left alone.
    if (!scene || scene == persistent_.get())
        return;
    std::vector<std::unique_ptr<GameObject>> moved;
    moved.push_back(scene->ReleaseRoot(root));
    // Passing false keeps the move from running the creation and enable steps.
    persistent_->Adopt(std::move(moved), false);
}

std::vector<GameObject*> SceneManager::Roots() const {
    std::vector<GameObject*> roots;
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        for (auto& root : scene->roots())
            roots.push_back(root.get());
    }
    return roots;
}

void SceneManager::UnloadAll() {
    pending_.reset();
    Unload(*active_);
    Unload(*persistent_);
}

void SceneManager::PrefetchBuildList() const {
    std::vector<std::string> later;
    // Starts at 1 because the caller's thread takes the first scene itself.
    for (std::size_t i = 1; i < buildList_.size(); ++i)
        later.push_back(assets_.ScenePath(buildList_[i]));
    assets_.Prefetch(later);
}

void SceneManager::ValidateBuildList() const {
    // The scenes after the first are parsed on threads of their own while those before them are
    // built, the first on this one: parsing is most of the check. Scenes already being parsed are
    // not parsed again.
    PrefetchBuildList();
    // Each result is dropped at once; the first scene that fails throws and ends the check.
    for (const std::string& name : buildList_)
        loader_.BuildScene(assets_.ScenePath(name));
}

}  // namespace engine
