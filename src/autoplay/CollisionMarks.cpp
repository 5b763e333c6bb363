#include "autoplay/CollisionMarks.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"

namespace {
// Slower than this along the ground is touching, not running into.
constexpr float kImpactSpeed = 1;
}  // namespace

void CollisionMarks::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Vector3 v = collision.relativeVelocity;
    if (marks && v.x * v.x + v.z * v.z >= kImpactSpeed * kImpactSpeed)
        marks->push_back(transform().position());
}
