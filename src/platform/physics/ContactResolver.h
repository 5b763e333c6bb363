#pragma once
// Keeps solid colliders apart: after a physics step has reported its contacts, every solid pair
// in which a non-kinematic body takes part is pushed apart along the least penetration (a body
// against a static or kinematic collider moves alone, two bodies share the move), and the speed
// with which a body drives into the other side is taken away; a contact that has just begun also
// halves what is left, so a vehicle hitting a wall loses its speed. A thin skin of overlap is
// left, so a body resting against a wall keeps one contact instead of touching anew every step.
// Pushes are sideways only: shapes that meet from above or below (a bus standing on a floor
// plate) are not pushed at all.
//
// Invariant: the pushes of a step are the solid pairs the broad phase measured as reaching into
// each other, in key order, each pushed once; a pair whose collider left the world or whose body a
// callback switched off since is left out.
#include <optional>
#include <vector>

#include "platform/physics/BroadPhase.h"
#include "platform/physics/Penetration.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shapes.h"

namespace engine {

class ContactResolver {
  public:
    static constexpr float kSkin = 0.01f;
    static constexpr float kImpactSpeedKept = 0.5f;

    // How far the shapes must be pushed apart; nothing when they overlap by the skin or less,
    // sideways or up and down.
    static std::optional<Penetration> Overlapping(const WorldShape& a, const WorldShape& b);
    // Pushes the moving sides apart by `penetration` (from Overlapping(a's shape, b's shape));
    // a null side stays where it is.
    static void Separate(const Penetration& penetration, Rigidbody* a, Rigidbody* b, bool began);
    // Pushes the step's solid pairs apart, after its callbacks (which still see the speeds of
    // the hit).
    static void PushApart(const std::vector<BroadPhase::Found>& found, const BroadPhase& broad);
};

}  // namespace engine
