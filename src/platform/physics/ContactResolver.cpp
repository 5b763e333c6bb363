#include "platform/physics/ContactResolver.h"

#include "platform/engine/Transform.h"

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

std::optional<Penetration> ContactResolver::Overlapping(const WorldShape& a, const WorldShape& b) {
    // Pushes are sideways only, so shapes that meet from above or below by no more than the
    // skin rest on each other (a bus on a floor plate) and stay where they are; pushed, the bus
    // would be thrown out to the plate's nearest edge.
    if (VerticalOverlap(a, b) <= kSkin)
        return std::nullopt;
    auto penetration = FindPenetration(a, b);
    if (!penetration || penetration->depth <= kSkin)
        return std::nullopt;
    return penetration;
}

void ContactResolver::Separate(const Penetration& penetration, Rigidbody* a, Rigidbody* b,
                               bool began) {
    const float distance = penetration.depth - kSkin;
    const Vector3 n = penetration.normal;
    if (a && b) {
        Push(*a, n * (distance * 0.5f), n, began);
        Push(*b, n * (-distance * 0.5f), -n, began);
    } else if (a) {
        Push(*a, n * distance, n, began);
    } else if (b) {
        Push(*b, n * -distance, -n, began);
    }
}

void ContactResolver::PushApart(const std::vector<BroadPhase::Found>& found,
                                const BroadPhase& broad) {
    for (const BroadPhase::Found& pair : found) {
        // A slot that still holds its key keeps this step's state.
        if (!pair.pushes || !broad.Holds(pair.a, pair.key.first) ||
            !broad.Holds(pair.b, pair.key.second))
            continue;
        Separate(pair.penetration, broad.MovingBodyOf(pair.a), broad.MovingBodyOf(pair.b),
                 pair.began);
    }
}

}  // namespace engine
