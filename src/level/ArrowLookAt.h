#pragma once
// The 3D navigation arrow: it rides `height` above the player (the driver on foot, the vehicle
// the driver sits in) and turns to the next checkpoint, the parking point or the next enemy
// (its Target) while the current mission's checkpoints show; otherwise it turns to the vehicle to
// enter, or switches itself off when the mission names none. Switched off, it stays off until
// the level turns it on again.
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Transform.h"

class ArrowLookAt : public engine::Behaviour {
  public:
    // The arrow created last; null once its scene is unloaded.
    static engine::Handle<ArrowLookAt>& instance(engine::Engine& engine) {
        return engine::InstanceSlot<ArrowLookAt>::Of(engine);
    }
    // Makes `target` the engine's live arrow's Target; nothing when there is no arrow.
    static void Aim(engine::Engine& engine, engine::Transform* target);

    static void Describe(engine::Fields<ArrowLookAt>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
    void TurnOnArrow();
    // What the arrow points at now: its Target while the mission's checkpoints show, else the
    // vehicle to enter; null when there is neither.
    engine::Transform* CurrentTarget() const;

    engine::Handle<engine::Transform> Target;
    float height = 6;
};
