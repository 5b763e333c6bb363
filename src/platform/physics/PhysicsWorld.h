#pragma once
// The physics module. Each physics step, after the behaviours' FixedUpdate:
//  1. movement: every enabled, non-kinematic Rigidbody moves by velocity * fixed step;
//  2. overlaps: every pair of enabled colliders on active objects is tested when at least one of
//     them is on a body and they are not on the same body. A grid of the static colliders (see
//     SpatialGrid) is rebuilt only when one of them is added, removed or moves (give anything
//     that code moves often a kinematic body), and a static collider is looked at only when it
//     joins, its shape or a transform from its own up changes, or bodies come or go; body
//     colliders are filed in a grid of their own every step, so a step costs the same per body
//     however large the city grows;
//  3. callbacks, once every overlap of the step is known, to each active and enabled behaviour on
//     a collider's object and, for a child collider of a body, on the body's object, with the
//     other collider: OnTriggerEnter on the first step of a pair where either is a trigger,
//     OnTriggerStay on each later step together, OnTriggerExit on the first step apart;
//     OnCollisionEnter once when two solid colliders begin to touch and one of them is on a
//     non-kinematic body. Exits come first, then enters, then stays; pairs in the order their
//     colliders joined (scene file order for a loaded scene), the earlier one's side first.
// A collider switched off, deactivated or destroyed while overlapping ends its pairs at once,
// but their exits are not told inside that call: they wait for the next delivery point, the
// start of the next physics step or the destroy flush at the end of the frame (for a destroyed
// collider, after its object's disable and destroy steps and before it is freed), whichever
// comes first, in the order the pairs ended. The other side hears OnTriggerExit; its own side
// hears it only when the collider alone was disabled or destroyed and its object stays active
// (an object going away is told nothing more). With time scale 0 no step runs, so nothing moves
// and nothing is reported but those exits.
// A moving body is swept against triggers: a pair it passed through within the step counts as
// overlapping on that step, so a fast vehicle cannot skip a checkpoint. Solid pairs with a
// moving body are then pushed apart (see ContactResolver), after the step's callbacks, which
// still see the speeds of the hit.
// The world is its three parts, each keeping its own invariants: the broad phase (BroadPhase:
// the colliders' slots, their measured shapes and the pairs that touch), the contact pairs and
// their events (ContactPairs) and the push-out resolver (ContactResolver).
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactPairs.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

class PhysicsWorld : public EngineModule {
  public:
    void PhysicsStep() override;
    // Tells the exits of pairs ended by switching colliders off (see above).
    void DeliverDeferred() override { pairs_.DeliverDeferred(); }

    // Colliders and bodies join while enabled on an active object.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // The collider's shape fields changed: it is measured anew in the next step.
    void Remeasure(const Collider& collider) { broad_.Remeasure(collider); }

  private:
    void Move();

    BroadPhase broad_;
    ContactPairs pairs_{broad_};
    std::vector<Handle<Rigidbody>> bodies_;
    std::vector<Rigidbody*> moving_;  // Move's scratch: this step's bodies
};

}  // namespace engine
