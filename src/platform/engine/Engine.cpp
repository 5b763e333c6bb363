/*
 * Builds one engine's parts, drives them through a frame and takes them down again. Frame passes
 * control from input and time to the pending scene load, the lifecycle, the modules and the
 * routines, and leaves queued destroys for the end. The free functions find the engine through the
 * object or component they are given, except Instantiate and Find, which are handed one.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Transform.h"

namespace engine {

Engine::Engine(const Clock& clock, Settings settings)
    : ownTrace_(settings.trace ? nullptr : std::make_unique<TraceOutput>()),
      trace_(settings.trace ? *settings.trace : *ownTrace_,
             [this] {
                 // Reads time_ through `this` at each stamp, because time_ is declared after
                 // trace_ and does not exist yet here; no stamp can be taken before it is built.
                 return Trace::Stamp{time_.frameCount(), time_.time()};
             }),
      assets_(settings.assetsDir),
      time_(clock),
      routines_(time_),
      lifecycle_(routines_, time_),
      app_(AppSettings::Load(assets_.PathOf("app.json")), trace_),
      random_(settings.seed),
      loader_(assets_),
      scenes_(*this, assets_, loader_, lifecycle_) {
    scenes_.SetBuildList(assets_.LoadBuildList());
    lifecycle_.SetDeferredDelivery([this] {
        // By index: a module's delivery may add a module.
        for (std::size_t i = 0; i < modules_.size(); ++i)
            modules_[i]->DeliverDeferred();
    });
}

Engine::~Engine() {
    DropPending();
    scenes_.UnloadAll();
    DropPending();
    while (!modules_.empty()) {
        std::unique_ptr<EngineModule> newest = std::move(modules_.back());
        modules_.pop_back();
        // The cache may still hold the pointer of the module about to go; emptied before reset(),
        // it makes a lookup from that destructor search the shortened list.
        moduleLookups_.clear();
        newest.reset();
    }
    // After the last module, because a module's destructor may still call State().
    states_.clear();
}

void Engine::DropPending() {
    routines_.StopEverything();
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->DropPending();
}

std::vector<Handle<Transform>> Engine::TakeMoved() {
    // Leaves the list empty, so that a transform noted while the caller works through this batch
    // lands in the next one.
    return std::exchange(moved_, {});
}

void Engine::NoteMoved(Transform& transform) {
    moved_.emplace_back(&transform);
}

std::size_t Engine::NextStateSlot() {
    // One counter serves every engine in the process, hence atomic. The first type asked for gets
    // 0, the next 1; an engine that uses only slot 1 holds two entries, the first null.
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::size_t Engine::NextModuleSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Engine::Frame() {
    input_.BeginFrame();
    int physicsSteps = time_.BeginFrame();
    scenes_.ProcessPendingLoad();
    lifecycle_.RunPendingStarts();
    for (int i = 0; i < physicsSteps; ++i) {
        time_.SetInFixedStep(true);
        lifecycle_.RunFixedUpdates();
        for (auto& module : modules_)
            module->PhysicsStep();
        time_.SetInFixedStep(false);
    }
    lifecycle_.RunUpdates();
    for (auto& module : modules_)
        module->BeforeRoutines();
    routines_.ResumeReady();
    for (auto& module : modules_)
        module->EndOfFrame();
    lifecycle_.FlushDestroys();
    input_.EndFrame();
}

Engine& EngineOf(const GameObject& object) {
    Engine* joined = object.engine();
    if (!joined)
        throw std::logic_error(object.name() + " is in no scene, so it has no engine");
    return *joined;
}

void Destroy(GameObject& object, double delaySeconds) {
    EngineOf(object).lifecycle().QueueDestroy(object, delaySeconds);
}

void Destroy(Component& component) {
    // Refused in the caller's own call, so that the mistake shows where it was made and not later,
    // when RemoveComponent would throw.
    if (&component == &component.transform()) {
        throw std::logic_error("the Transform of " + component.gameObject().Path() +
                               " cannot be destroyed; destroy the object");
    }
    component.engine().lifecycle().QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject& object) {
    EngineOf(object).scenes().DontDestroyOnLoad(object);
}

GameObject& Instantiate(Engine& engine, const std::string& prefabName, Transform* parent) {
    auto built = engine.loader().BuildPrefab(prefabName);
    GameObject& object = *built;
    Scene* scene = engine.scenes().activeScene();
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(std::move(built));
    // Built as a root so that it is switched on once, where it lands.
    bool active = object.activeSelf();
    // No step runs here, as the object is in no scene yet. A prefab built active goes true, false,
    // true, and its creation steps run in the last call, under the final parent; for one built
    // inactive, both calls return at once.
    object.SetActive(false);
    scene->Adopt(std::move(roots));
    if (parent)
        object.transform().SetParent(parent, false);
    object.SetActive(active);
    return object;
}

GameObject* Find(Engine& engine, const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos)
        return FindObject(engine.scenes(), nameOrPath, Inactive::Excluded);
    std::function<GameObject*(GameObject&)> search = [&](GameObject& object) -> GameObject* {
        // Skips the whole branch. The search comes down from a root, so whatever it reaches has
        // active parents and its own flag is enough.
        if (!object.activeSelf())
            return nullptr;
        if (object.name() == nameOrPath)
            return &object;
        for (auto& child : object.children()) {
            if (GameObject* found = search(*child))
                return found;
        }
        return nullptr;
    };
    for (GameObject* root : engine.scenes().Roots()) {
        if (GameObject* found = search(*root))
            return found;
    }
    return nullptr;
}

}  // namespace engine
