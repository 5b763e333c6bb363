#pragma once
// A debugging aid: logs the name of every object that its object's collider starts touching.
#include "platform/engine/Behaviour.h"

class colliderTest : public engine::Behaviour {
  public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
