#include "platform/physics/ContactResolver.h"

#include "platform/engine/Transform.h"
#include "platform/physics/Penetration.h"

namespace engine {

namespace {

void Push(Rigidbody& body, Vector3 move, Vector3 normal, bool began) {
    Transform& transform = body.transform();
    transform.SetPosition(transform.position() + move);
    Vector3 velocity = body.velocity();
    const float into = Vector3::Dot(velocity, normal);
    if (into < 0)
        velocity -= normal * into;
    if (began)
        velocity = velocity * ContactResolver::kImpactSpeedKept;
    body.SetVelocity(velocity);
}

}  // namespace

void ContactResolver::Resolve() {
    std::vector<Pair> pairs;
    pairs.swap(pairs_);
    for (const Pair& pair : pairs) {
        const Collider* colliderA = pair.colliderA.Get();
        const Collider* colliderB = pair.colliderB.Get();
        if (!colliderA || !colliderB || !colliderA->isActiveAndEnabled() ||
            !colliderB->isActiveAndEnabled())
            continue;
        Rigidbody* a = pair.a.Get();
        Rigidbody* b = pair.b.Get();
        if (a && !a->isActiveAndEnabled())
            a = nullptr;
        if (b && !b->isActiveAndEnabled())
            b = nullptr;
        if (!a && !b)
            continue;
        const auto penetration = FindPenetration(pair.shapeA, pair.shapeB);
        if (!penetration || penetration->depth <= kSkin)
            continue;
        const float distance = penetration->depth - kSkin;
        const Vector3 n = penetration->normal;
        if (a && b) {
            Push(*a, n * (distance * 0.5f), n, pair.began);
            Push(*b, n * (-distance * 0.5f), -n, pair.began);
        } else if (a) {
            Push(*a, n * distance, n, pair.began);
        } else {
            Push(*b, n * -distance, -n, pair.began);
        }
    }
}

}  // namespace engine
