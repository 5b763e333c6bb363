#pragma once
// Limits the player's punch: the punch collider starts off, and each time it is seen on it goes
// off again `time` seconds of game time later.
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"
#include "platform/physics/SphereCollider.h"

class DisableCOl : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<DisableCOl>& fields);

    void Start() override;
    void Update() override;
    // Switching off stops the pending switch-off; the next frame seen on starts a new one.
    void OnDisable() override { switchOffPending_ = false; }

    engine::Handle<engine::SphereCollider> PunchCOllider;
    float time = 3;

  private:
    engine::Routine SwitchOffLater();

    // One switch-off at a time: a fresh punch after it gets its full `time`.
    bool switchOffPending_ = false;
};
