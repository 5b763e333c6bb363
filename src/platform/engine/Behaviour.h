#pragma once
// Behaviour: a component with an enabled flag, the lifecycle steps and routines.
//
// Lifecycle (pinned by tests/platform/LifecycleTest.cpp):
//  - Awake runs once, when the object is first active in a loaded scene (also for a disabled
//    behaviour); OnEnable follows at once when the behaviour is enabled. Both run inside the call
//    that switched the object on, in hierarchy order, component by component.
//  - Start runs once, before the behaviour's first FixedUpdate or Update, at the next frame's
//    start phase.
//  - OnDisable runs when the object is switched off, the behaviour disabled or destroyed;
//    switching the object off (or destroying it) also stops the behaviour's routines.
//  - OnDestroy runs at the end of the frame in which Destroy was asked for, after OnDisable.
//  - A step the class does not override is never called: only overriding behaviours are ticked.
//  - An exception escaping any step is logged at error level with the type and object path.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it then resumes in the routine phase of the
    // frames that follow. It ends when the object is switched off or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

  private:
    friend class Lifecycle;
    friend class TickList;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    int tickSlots_[2] = {-1, -1};
};

}  // namespace engine
