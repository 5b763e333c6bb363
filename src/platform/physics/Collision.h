#pragma once
// What OnCollisionEnter receives: the other side of a contact that has just begun. The references
// are valid for the call only; keep a Handle to hold on to the other collider.
#include "platform/base/Math.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {

class Rigidbody;

struct Collision {
    Collider& collider;    // the other collider
    Rigidbody* rigidbody;  // the other collider's body; null for a static collider
    // This side's body velocity minus the other's, at the step the contact began.
    Vector3 relativeVelocity;

    float relativeSpeed() const { return relativeVelocity.Magnitude(); }
    GameObject& gameObject() const { return collider.gameObject(); }
};

}  // namespace engine
