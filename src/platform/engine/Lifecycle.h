#pragma once
// The lifecycle steps of behaviours: creation and enable on activation, the start queue, the
// per-frame tick lists, disable, and destruction deferred to one flush at the end of the frame.
// Every callback runs through Invoke, which logs an escaping exception and carries on.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TickList.h"

namespace engine {

class GameObject;
class RoutineScheduler;
class Time;

// Logs "Type.step threw on Object/Path: message" at error level.
void ReportCallbackError(const Component& component, const char* step, std::exception_ptr error);

class Lifecycle {
  public:
    Lifecycle(RoutineScheduler& routines, const Time& time) : routines_(routines), time_(time) {}

    template <class F>
    static void Invoke(Behaviour& behaviour, const char* step, F&& call) {
        try {
            call();
        } catch (...) {
            ReportCallbackError(behaviour, step, std::current_exception());
        }
    }

    RoutineScheduler& routines() { return routines_; }

    // `root` has just become active in a loaded scene: Awake and OnEnable below it.
    void Activated(GameObject& root);
    // `root` has just stopped being active: OnDisable below it and its routines end.
    void Deactivated(GameObject& root);
    // A behaviour was attached to an object, or its enabled flag changed.
    void Attached(Behaviour& behaviour);
    void EnabledChanged(Behaviour& behaviour);
    void Forget(Behaviour& behaviour);

    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void ApplicationQuit(const std::vector<GameObject*>& roots);

    // Called at each delivery point of the destroy steps: first thing in a flush, and after
    // each destroyed component or object ran its disable and destroy steps, before it is freed.
    // The engine delivers there what those steps deferred (trigger exits).
    void SetDeferredDelivery(std::function<void()> deliver) {
        deliverDeferred_ = std::move(deliver);
    }

    void QueueDestroy(GameObject& object, double delaySeconds = 0);
    void QueueDestroy(Component& component);
    // Destroys what was queued for now (and what those destroy steps queue in turn).
    void FlushDestroys();
    // Runs the disable and destroy steps below `object`, delivers what they deferred and
    // deletes it, at once.
    void DestroyNow(GameObject& object);

  private:
    void Awake(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void RetireComponent(Behaviour& behaviour);
    void RetireObject(GameObject& object);
    void DeliverDeferred() const {
        if (deliverDeferred_)
            deliverDeferred_();
    }
    static std::vector<Handle<Behaviour>> BehavioursBelow(GameObject& root);

    RoutineScheduler& routines_;
    const Time& time_;
    TickList fixedUpdates_{0};
    TickList updates_{1};
    std::vector<Handle<Behaviour>> pendingStarts_;
    struct QueuedObject {
        Handle<GameObject> object;
        double dueTime;
    };
    std::vector<QueuedObject> queuedObjects_;
    std::vector<Handle<Component>> queuedComponents_;
    std::function<void()> deliverDeferred_;
    std::vector<Handle<Behaviour>> retiring_;
};

}  // namespace engine
