#pragma once
// The engine: one per run (and one per test world). Engines alive side by side in one process do
// not see each other: an object and its behaviours reach the engine whose scene they joined, a
// module the engine it was installed in; there is no process-wide "current" engine. It owns time,
// the lifecycle, routines, scenes, input, the application and random numbers, plus modules
// (physics, audio, web requests ...) that hook into the frame.
//
// Frame order:
//  1. a scene load asked for last frame completes (old scene destroyed, survivors kept, the new
//     one built and its active objects created and enabled in file order);
//  2. pending Start steps;
//  3. physics steps owed by the accumulator (0.02 s each, at most 0.3333 s of game time a
//     frame): FixedUpdate of every behaviour, then each module's PhysicsStep;
//  4. Update of every behaviour;
//  5. modules' BeforeRoutines, then routines whose waits are over;
//  6. modules' EndOfFrame, then destroys: the destroy flush.
//
// Trigger exits of pairs ended by switching a collider off, deactivating its object or
// destroying it are never told inside that call. They are told at the next delivery point: the
// start of a physics step (before anything of that step), or the destroy flush, whichever comes
// first. The flush delivers first thing, and again after each destroyed component or object has
// run its disable and destroy steps and before it is freed (also for the objects of a scene
// unloaded in step 1), so that the other side still meets the collider it hears of.
//
// Lifecycle rules (pinned by tests/platform/LifecycleTest.cpp):
//  - Awake runs once, when the object is first active in a loaded scene (also for a disabled
//    behaviour); OnEnable follows at once when the behaviour is enabled and its object is still
//    active (an Awake that switches its own object off gets no OnEnable). Both run inside the call
//    that switched the object on, in hierarchy order, component by component.
//  - Start runs once, before the behaviour's first FixedUpdate or Update, in the next frame's
//    start step; a behaviour disabled (or switched off) in its own Start is never ticked.
//  - A behaviour added or switched on during a pass is not ticked in that pass: it starts in the
//    next start step. Likewise a routine started during the routine step first resumes in the
//    next frame's.
//  - OnDisable runs when the object stops being active in the hierarchy (switched off, or moved
//    under an inactive parent), the behaviour is disabled or destroyed; switching the object off
//    (or destroying it) also stops the behaviour's routines.
//  - OnDestroy runs at the end of the frame in which Destroy was asked for, after OnDisable; a
//    destroy asked for by a destroy step runs in the same flush.
//  - A step the class does not override is never called: only overriding behaviours are ticked.
//  - Trigger callbacks of one physics step: every exit, then every enter, then every stay;
//    exits deferred from switching colliders off come before all of them.
//  - An exception escaping any step is logged at error level with the type and object path.
//
// Teardown order (pinned by tests/platform/EngineTeardownTest.cpp): routines and the modules'
// queued events are dropped first; then every scene is unloaded, its steps still seeing every
// module; then what that queued is dropped too; then the modules go, newest first, each taken
// off the list before it is destroyed, so that a lookup from any destructor finds only modules
// that still stand (and a destroyed one never).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/base/Handle.h"
#include "platform/base/Trace.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/res/Assets.h"

namespace engine {

class Clock;
class GameObject;
class Transform;

class EngineModule {
  public:
    virtual ~EngineModule() = default;
    // The engine it is installed in: a module reaches time, scenes and the other modules of its
    // own run through it.
    Engine& engine() const { return *engine_; }
    virtual void PhysicsStep() {}
    virtual void BeforeRoutines() {}
    virtual void EndOfFrame() {}
    // At each delivery point of the destroy flush (see Lifecycle::SetDeferredDelivery): tells
    // what switching components off deferred.
    virtual void DeliverDeferred() {}
    // Teardown, while every module still stands: drop what waits to run later. A queued
    // closure may hold the last reference to something whose destructor looks a module up.
    virtual void DropPending() {}

  private:
    friend class Engine;
    Engine* engine_ = nullptr;
};

class Engine {
  public:
    struct Settings {
        std::string assetsDir;
        std::uint32_t seed = 1;
        // The run's trace, which outlives the engine (a run may make another): null gives the
        // engine one of its own, which writes no file until opened (tests record in memory).
        TraceOutput* trace = nullptr;
    };

    // Reads app.json and the build list; throws LoadError for bad data.
    Engine(const Clock& clock, Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Frame();

    Time& time() { return time_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    const SceneLoader& loader() const { return loader_; }
    Input& input() { return input_; }
    Application& app() { return app_; }
    Random& random() { return random_; }
    const Assets& assets() const { return assets_; }
    // Lines stamped with this engine's frame and game time.
    Trace& trace() { return trace_; }

    // Transforms whose watched pose changed since the last call (see Transform::Watch).
    std::vector<Handle<Transform>> TakeMoved();
    void NoteMoved(Transform& transform);
    // Changes whenever a component is added to or removed from an object in a scene, so that
    // what was gathered from objects' components can tell whether it still holds.
    std::uint64_t componentsVersion() const { return componentsVersion_; }
    void NoteComponentsChanged() { ++componentsVersion_; }

    // What a run changes that is no module's and no scene's (a kind of component's live one, the
    // list a class of components keeps): one T per engine, made on first use and gone with the
    // engine, after its scenes and modules. Nothing of a run lives in a static.
    template <class T>
    T& State() {
        const std::size_t slot = StateSlot<T>();
        if (slot < states_.size() && states_[slot]) [[likely]]
            return *static_cast<T*>(states_[slot].get());
        return MakeState<T>(slot);
    }

    template <class M>
    M& AddModule(std::unique_ptr<M> module) {
        M& added = *module;
        static_cast<EngineModule&>(added).engine_ = this;
        modules_.push_back(std::move(module));
        moduleLookups_.clear();
        return added;
    }
    // The installed module of type M; throws std::logic_error naming M when there is none.
    template <class M>
    M& Module() const {
        if (M* found = TryModule<M>())
            return *found;
        throw std::logic_error("no " + TypeNameOf(typeid(M)) + " module is installed");
    }
    // The same, null when there is none: for a caller that does without it.
    template <class M>
    M* TryModule() const {
        const std::size_t slot = ModuleSlot<M>();
        if (slot < moduleLookups_.size() && moduleLookups_[slot].known)
            return static_cast<M*>(moduleLookups_[slot].module);
        M* found = nullptr;
        for (auto& module : modules_) {
            if ((found = dynamic_cast<M*>(module.get())))
                break;
        }
        if (slot >= moduleLookups_.size())
            moduleLookups_.resize(slot + 1);
        moduleLookups_[slot] = {found, true};
        return found;
    }

  private:
    // A number per type of state, the same in every engine.
    static std::size_t NextStateSlot();
    template <class T>
    static std::size_t StateSlot() {
        static const std::size_t slot = NextStateSlot();
        return slot;
    }
    // Out of line, so that the look-up of a state that exists is inlined where it is asked for.
    template <class T>
    [[gnu::noinline]] T& MakeState(std::size_t slot) {
        if (slot >= states_.size())
            states_.resize(slot + 1);
        states_[slot] = std::make_shared<T>();
        return *static_cast<T*>(states_[slot].get());
    }
    // A number per type a module is looked up as (a module's class or one of its bases).
    static std::size_t NextModuleSlot();
    template <class M>
    static std::size_t ModuleSlot() {
        static const std::size_t slot = NextModuleSlot();
        return slot;
    }
    // Every routine and every module's queued events.
    void DropPending();

    // First, so that it outlives whatever writes to it while the rest is torn down.
    std::unique_ptr<TraceOutput> ownTrace_;
    Trace trace_;
    Assets assets_;
    Time time_;
    RoutineScheduler routines_;
    Lifecycle lifecycle_;
    Application app_;
    Input input_;
    Random random_;
    SceneLoader loader_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    // What each type's lookup found, null included, so that a lookup in a frame's work is an
    // index instead of a cast over every module; forgotten whenever the modules change.
    struct ModuleLookup {
        void* module = nullptr;
        bool known = false;
    };
    mutable std::vector<ModuleLookup> moduleLookups_;
    std::vector<Handle<Transform>> moved_;
    std::uint64_t componentsVersion_ = 1;
    std::vector<std::shared_ptr<void>> states_;
};

// The engine the object joined; throws std::logic_error for an object in no scene.
Engine& EngineOf(const GameObject& object);

// Destroyed at the end of this frame (or once `delaySeconds` of game time have passed).
void Destroy(GameObject& object, double delaySeconds = 0);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);
// Builds a prefab under `parent` (or as a root of the engine's active scene) and switches it on.
GameObject& Instantiate(Engine& engine, const std::string& prefabName, Transform* parent = nullptr);
// The engine's first active object with this name, in hierarchy order; or, for a name with a '/',
// the active object at that path from a root (FindObject without inactive objects).
GameObject* Find(Engine& engine, const std::string& nameOrPath);

template <class T>
T* FindObjectOfType(Engine& engine, bool includeInactive = false) {
    for (GameObject* root : engine.scenes().Roots()) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

}  // namespace engine
