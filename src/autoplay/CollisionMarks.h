#pragma once
// Put on the driven vehicle by the autoplay's report: notes where the vehicle was when it ran into
// something (not a resting contact with what it stands on).
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

class CollisionMarks : public engine::Behaviour {
  public:
    // Where the marks go; it outlives the vehicle.
    std::vector<engine::Vector3>* marks = nullptr;

    void OnCollisionEnter(const engine::Collision& collision) override;
};
