/*
 * Turns activation, enabled flags and destroy requests into behaviour callbacks. Flags on each
 * behaviour record what it has been told, so a repeated request gives no second callback. Enable
 * queues a behaviour that has not started; RunPendingStarts starts it and puts it on the tick
 * lists that RunFixedUpdates and RunUpdates walk. Callbacks can switch off or destroy objects, so
 * passes over a subtree collect handles first and look each one up again before use. Queued
 * destruction waits for FlushDestroys, which runs the disable and destroy steps before anything is
 * freed.
 */
#include "platform/engine/Lifecycle.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace engine {

void ReportCallbackError(const Component& component, const char* step, std::exception_ptr error) {
    // Stays as the message when what was thrown is not a std::exception.
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    log().Error(component.TypeName() + "." + step + " threw on " + component.gameObject().Path() +
                ": " + what);
}

namespace {
// Lists an object's own behaviours before those of its children, so parents get their callbacks
// first. With onlyActive, an inactive object hides its whole subtree, even children that are
// active themselves.
void CollectBehaviours(GameObject& object, bool onlyActive, std::vector<Handle<Behaviour>>& out) {
    if (onlyActive && !object.activeSelf())
        return;
    for (auto& component : object.Components()) {
        if (component->type().isBehaviour)
            out.emplace_back(static_cast<Behaviour*>(component.get()));
    }
    for (auto& child : object.children())
        CollectBehaviours(*child, onlyActive, out);
}

void CollectBehavioursOfAll(GameObject& object, std::vector<Handle<Behaviour>>& out) {
    CollectBehaviours(object, false, out);
}
}  // namespace

std::vector<Handle<Behaviour>> Lifecycle::BehavioursBelow(GameObject& root) {
    std::vector<Handle<Behaviour>> behaviours;
    CollectBehaviours(root, true, behaviours);
    return behaviours;
}

// Awake and OnEnable run back to back for one behaviour before the next one is visited.
void Lifecycle::Activated(GameObject& root) {
    for (auto& handle : BehavioursBelow(root)) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour || !behaviour->gameObject().activeInHierarchy())
            continue;
        if (!behaviour->awoken_)
            Awake(*behaviour);
        // Awake may have destroyed the behaviour or switched its object off, so the handle and the
        // active state are read again before OnEnable.
        behaviour = handle.Get();
        if (!behaviour || !behaviour->gameObject().activeInHierarchy())
            continue;
        if (behaviour->enabled_ && !behaviour->enableNotified_)
            Enable(*behaviour);
    }
}

void Lifecycle::Deactivated(GameObject& root) {
    std::vector<Handle<Behaviour>> behaviours;
    // Inactive objects are collected too: the root is itself inactive by now, so an active-only
    // walk would stop there and find nothing.
    CollectBehavioursOfAll(root, behaviours);
    for (auto& handle : behaviours) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour || behaviour->gameObject().activeInHierarchy())
            continue;
        routines_.StopAll(*behaviour);
        if (behaviour->enableNotified_)
            Disable(*behaviour);
    }
}

void Lifecycle::Attached(Behaviour& behaviour) {
    Handle<Behaviour> handle(&behaviour);
    // On an inactive object nothing runs yet; Activated wakes the behaviour when the object is
    // switched on.
    if (!behaviour.gameObject().activeInHierarchy())
        return;
    Awake(behaviour);
    if (handle && behaviour.gameObject().activeInHierarchy() && behaviour.enabled_ &&
        !behaviour.enableNotified_) {
        Enable(behaviour);
    }
}

void Lifecycle::EnabledChanged(Behaviour& behaviour) {
    // Before Awake, or on an inactive object, a changed flag has no effect here; Activated reads
    // enabled_ later.
    if (!behaviour.awoken_ || !behaviour.gameObject().activeInHierarchy())
        return;
    if (behaviour.enabled_ && !behaviour.enableNotified_)
        Enable(behaviour);
    if (!behaviour.enabled_ && behaviour.enableNotified_)
        Disable(behaviour);
}

// Leaves pendingStarts_ alone: RunPendingStarts skips an entry that is not enabled when its turn
// comes.
void Lifecycle::Forget(Behaviour& behaviour) {
    fixedUpdates_.Remove(behaviour);
    updates_.Remove(behaviour);
}

void Lifecycle::Awake(Behaviour& behaviour) {
    // Set before the callback, so that an activation from inside Awake does not wake the behaviour
    // twice.
    behaviour.awoken_ = true;
    behaviour.lifecycle_ = this;
    Invoke(behaviour, "Awake", [&] { behaviour.Awake(); });
}

void Lifecycle::Enable(Behaviour& behaviour) {
    behaviour.enableNotified_ = true;
    const ComponentType& type = behaviour.type();
    // A behaviour that has started goes straight back on its tick lists. Otherwise it joins them
    // after Start, so no update comes before Start.
    if (behaviour.started_) {
        if (type.Overrides(kStepFixedUpdate))
            fixedUpdates_.Add(behaviour);
        if (type.Overrides(kStepUpdate))
            updates_.Add(behaviour);
    } else if (!behaviour.startQueued_ &&
               (type.steps & (kStepStart | kStepFixedUpdate | kStepUpdate)) != 0) {
        behaviour.startQueued_ = true;
        pendingStarts_.emplace_back(&behaviour);
    }
    Invoke(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
}

void Lifecycle::Disable(Behaviour& behaviour) {
    // Cleared before OnDisable, so a nested deactivation does not report it again.
    behaviour.enableNotified_ = false;
    Forget(behaviour);
    Invoke(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void Lifecycle::RunPendingStarts() {
    // Starts may switch on more objects; those join the queue and start in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* behaviour = pendingStarts_[i].Get();
        if (!behaviour)
            continue;
        // Cleared even if the entry is skipped below: a behaviour disabled while waiting must be
        // able to queue again at its next Enable.
        behaviour->startQueued_ = false;
        if (!behaviour->enableNotified_ || behaviour->started_)
            continue;
        behaviour->started_ = true;
        const ComponentType& type = behaviour->type();
        if (type.Overrides(kStepStart))
            Invoke(*behaviour, "Start", [&] { behaviour->Start(); });
        // Start may have disabled its own behaviour, which must then stay off the tick lists.
        if (!behaviour->enableNotified_)
            continue;
        if (type.Overrides(kStepFixedUpdate))
            fixedUpdates_.Add(*behaviour);
        if (type.Overrides(kStepUpdate))
            updates_.Add(*behaviour);
    }
    pendingStarts_.clear();
}

void Lifecycle::RunFixedUpdates() {
    fixedUpdates_.ForEach([](Behaviour& behaviour) {
        Invoke(behaviour, "FixedUpdate", [&] { behaviour.FixedUpdate(); });
    });
}

void Lifecycle::RunUpdates() {
    updates_.ForEach(
        [](Behaviour& behaviour) { Invoke(behaviour, "Update", [&] { behaviour.Update(); }); });
}

void Lifecycle::ApplicationQuit(const std::vector<GameObject*>& roots) {
    std::vector<Handle<Behaviour>> behaviours;
    for (GameObject* root : roots)
        CollectBehavioursOfAll(*root, behaviours);
    for (auto& handle : behaviours) {
        if (Behaviour* behaviour = handle.Get(); behaviour && behaviour->enableNotified_) {
            Invoke(*behaviour, "OnApplicationQuit", [&] { behaviour->OnApplicationQuit(); });
        }
    }
}

void Lifecycle::QueueDestroy(GameObject& object, double delaySeconds) {
    // The due time is in game time, and a negative delay counts as zero: at time 5, a delay of -1
    // gives 5 and a delay of 2 gives 7.
    queuedObjects_.push_back({&object, time_.time() + std::max(0.0, delaySeconds)});
}

void Lifecycle::QueueDestroy(Component& component) {
    queuedComponents_.emplace_back(&component);
}

// Ends the routines, then gives OnDisable if enabled and OnDestroy if it was ever awake. The
// component itself is removed by FlushDestroys.
void Lifecycle::RetireComponent(Behaviour& behaviour) {
    routines_.StopAll(behaviour);
    if (behaviour.enableNotified_)
        Disable(behaviour);
    if (behaviour.awoken_)
        Invoke(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
}

void Lifecycle::FlushDestroys() {
    DeliverDeferred();
    // Each round takes both queues before running callbacks, so what these queue lands in the next
    // round. The loop ends once a round finds nothing due.
    for (;;) {
        std::vector<Handle<Component>> components = std::move(queuedComponents_);
        queuedComponents_.clear();
        std::vector<Handle<GameObject>> objects;
        double now = time_.time();
        // Moves due objects to the back and keeps the order of both groups. With now at 5, due
        // times 7, 4.5, 5 become 7 | 4.5, 5, and the 7 stays queued.
        auto due = std::stable_partition(queuedObjects_.begin(), queuedObjects_.end(),
                                         [now](const QueuedObject& q) { return q.dueTime > now; });
        for (auto it = due; it != queuedObjects_.end(); ++it)
            objects.push_back(it->object);
        queuedObjects_.erase(due, queuedObjects_.end());
        if (components.empty() && objects.empty())
            return;

        // Components go before objects, so one queued along with its own object is already removed
        // when the object is retired and gets OnDestroy once.
        for (auto& handle : components) {
            Component* component = handle.Get();
            if (!component)
                continue;
            if (component->type().isBehaviour) {
                RetireComponent(*static_cast<Behaviour*>(component));
                DeliverDeferred();
            }
            // The destroy steps or the delivery may already have removed it, so the handle is
            // asked again.
            if (Component* still = handle.Get())
                still->gameObject().RemoveComponent(*still);
        }
        for (auto& handle : objects) {
            if (GameObject* object = handle.Get())
                DestroyNow(*object);
        }
    }
}

void Lifecycle::RetireObject(GameObject& object) {
    Hierarchy::MarkBeingDestroyed(object);
    // The list's storage is kept for the next object: a flush of many objects allocates once.
    std::vector<Handle<Behaviour>> behaviours = std::move(retiring_);
    behaviours.clear();
    CollectBehavioursOfAll(object, behaviours);
    // The whole subtree is disabled before the first OnDestroy runs in the next loop.
    for (auto& b : behaviours) {
        if (Behaviour* behaviour = b.Get()) {
            routines_.StopAll(*behaviour);
            if (behaviour->enableNotified_)
                Disable(*behaviour);
        }
    }
    for (auto& b : behaviours) {
        if (Behaviour* behaviour = b.Get(); behaviour && behaviour->awoken_) {
            Invoke(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
    }
    retiring_ = std::move(behaviours);
}

void Lifecycle::DestroyNow(GameObject& object) {
    Handle<GameObject> handle(&object);
    RetireObject(object);
    // Told while what goes away still exists, so that no callback meets a freed object.
    DeliverDeferred();
    // The callbacks or the delivery may have destroyed the object through a nested call; then
    // nothing is left to detach.
    GameObject* target = handle.Get();
    if (!target)
        return;
    std::unique_ptr<GameObject> owned = Hierarchy::Detach(*target);
    // `owned` deletes the object and everything below it here.
}

}  // namespace engine
