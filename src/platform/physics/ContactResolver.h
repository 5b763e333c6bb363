#pragma once
// Keeps solid colliders apart: after a physics step has reported its contacts, every solid pair
// in which a non-kinematic body takes part is pushed apart along the least penetration (a body
// against a static or kinematic collider moves alone, two bodies share the move), and the speed
// with which a body drives into the other side is taken away; a contact that has just begun also
// halves what is left, so a vehicle hitting a wall loses its speed. A thin skin of overlap is
// left, so a body resting against a wall keeps one contact instead of touching anew every step.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shapes.h"

namespace engine {

class ContactResolver {
  public:
    static constexpr float kSkin = 0.01f;
    static constexpr float kImpactSpeedKept = 0.5f;

    struct Pair {
        // The sides that move: null for a static collider or a kinematic body.
        Handle<Rigidbody> a, b;
        Handle<Collider> colliderA, colliderB;
        WorldShape shapeA, shapeB;
        bool began = false;
    };

    void Clear() { pairs_.clear(); }
    void Add(Pair pair) { pairs_.push_back(std::move(pair)); }
    // Applies the pushes and speed cuts of the collected pairs; bodies destroyed or switched
    // off since, or whose collider a callback switched off, are left out.
    void Resolve();

  private:
    std::vector<Pair> pairs_;
};

}  // namespace engine
