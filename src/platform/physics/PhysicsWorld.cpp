#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/ContactResolver.h"

namespace engine {

void PhysicsWorld::Add(Collider& collider) {
    if (BroadPhase::SlotOf(collider) >= 0)
        return;
    pairs_.SlotJoined(broad_.Add(collider));
}

void PhysicsWorld::Remove(Collider& collider) {
    if (const std::uint64_t key = broad_.Remove(collider))
        pairs_.Left(collider, key);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end())
        bodies_.emplace_back(&body);
    broad_.BodiesChanged();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(bodies_, Handle<Rigidbody>(&body));
    broad_.BodiesChanged();
}

void PhysicsWorld::PhysicsStep() {
    // Exits still pending from colliders switched off since the last delivery come before
    // anything of this step, so that a pair's exit never follows its next enter.
    pairs_.DeliverDeferred();
    Move();
    broad_.Update(engine(), static_cast<float>(engine().time().fixedDeltaTime()));
    std::vector<BroadPhase::Found>& found = broad_.FindOverlaps();
    pairs_.Compare(found);
    pairs_.Dispatch();
    ContactResolver::PushApart(found, broad_);
}

void PhysicsWorld::Move() {
    // The handles first (dropping destroyed bodies), so that the pass that moves can ask for the
    // objects of the bodies ahead while it moves this one: in a large world they are rarely in
    // the caches, and each is reached through the last.
    moving_.clear();
    std::erase_if(bodies_, [&](const Handle<Rigidbody>& handle) {
        Rigidbody* body = handle.Get();
        if (body)
            moving_.push_back(body);
        return body == nullptr;
    });
    constexpr std::size_t kAhead = 4;
    const std::size_t count = moving_.size();
    const float step = static_cast<float>(engine().time().fixedDeltaTime());
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 * kAhead < count)
            __builtin_prefetch(moving_[i + 3 * kAhead]);
        if (i + 2 * kAhead < count)
            __builtin_prefetch(&moving_[i + 2 * kAhead]->gameObject());
        if (i + kAhead < count)
            __builtin_prefetch(&moving_[i + kAhead]->gameObject().transform());
        Rigidbody& body = *moving_[i];
        if (body.isKinematic() || body.velocity() == Vector3::zero())
            continue;
        Transform& transform = body.gameObject().transform();
        transform.SetPosition(transform.position() + body.velocity() * step);
    }
}

}  // namespace engine
