#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactResolver.h"

namespace engine {

namespace {

Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// The behaviours that hear about a collider's contacts: those on its object and, for a child
// collider, those on its body's object, of the classes with a contact callback of their own.
// Taken before any of them runs, since they may change the objects' components.
void CollectListeners(Collider& collider, Rigidbody* body,
                      std::vector<Handle<Behaviour>>& listeners) {
    auto add = [&](GameObject& object) {
        for (auto& component : object.Components()) {
            const ComponentType& type = component->type();
            if (type.isBehaviour && type.Overrides(kStepContacts))
                listeners.emplace_back(static_cast<Behaviour*>(component.get()));
        }
    };
    add(collider.gameObject());
    if (body && &body->gameObject() != &collider.gameObject())
        add(body->gameObject());
}

template <class F>
void Tell(const std::vector<Handle<Behaviour>>& listeners, const Handle<Collider>& other,
          const char* step, F&& call) {
    for (const auto& handle : listeners) {
        Behaviour* behaviour = handle.Get();
        Collider* otherCollider = other.Get();
        if (!otherCollider)
            return;
        if (behaviour && behaviour->isActiveAndEnabled())
            Lifecycle::Invoke(*behaviour, step, [&] { call(*behaviour, *otherCollider); });
    }
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy_ >= 0)
        return;
    int slot = static_cast<int>(proxies_.size());
    if (!freeProxies_.empty()) {
        slot = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        proxies_.emplace_back();
        slotKeys_.push_back(0);
        listenersBySlot_.emplace_back();
    }
    Proxy& proxy = proxies_[static_cast<std::size_t>(slot)];
    proxy = Proxy{};
    proxy.collider = &collider;
    listenersBySlot_[static_cast<std::size_t>(slot)].componentsVersion = 0;
    slotKeys_[static_cast<std::size_t>(slot)] = nextKey_++;
    collider.proxy_ = slot;
    remeasure_.push_back(slot);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.proxy_ < 0)
        return;
    Proxy& proxy = proxies_[static_cast<std::size_t>(collider.proxy_)];
    const std::uint64_t key =
        std::exchange(slotKeys_[static_cast<std::size_t>(collider.proxy_)], 0);
    // The static grid holds no collider that is gone, so that a query need not ask.
    staticDirty_ = staticDirty_ || proxy.inStaticGrid;
    proxy.inStaticGrid = false;
    proxy.collider = nullptr;
    freeProxies_.push_back(collider.proxy_);
    collider.proxy_ = -1;

    // The collider's own object hears the exit while it stays (the collider was disabled or
    // destroyed alone); an object going away is told nothing more. The exits wait for the next
    // delivery point instead of running inside the call that switched the collider off.
    const bool ownSideHears =
        collider.gameObject().activeInHierarchy() && !collider.gameObject().isBeingDestroyed();
    const Handle<Collider> self(&collider);
    for (Contact& contact : contacts_) {
        if (contact.ended || (contact.key.first != key && contact.key.second != key))
            continue;
        contact.ended = true;
        if (contact.trigger) {
            const int side = contact.a == self ? 0 : 1;
            const Handle<Collider>& other = side == 0 ? contact.b : contact.a;
            if (contact.heard[1 - side])
                deferredExits_.push_back({other, self, contact.bodies[1 - side]});
            if (ownSideHears && contact.heard[side])
                deferredExits_.push_back({self, other, contact.bodies[side]});
        }
    }
}

void PhysicsWorld::DeliverDeferred() {
    // An exit told here may switch more colliders off: theirs are told in the same call.
    while (!deferredExits_.empty()) {
        std::vector<DeferredExit> exits;
        exits.swap(deferredExits_);
        for (const DeferredExit& exit : exits) {
            Collider* self = exit.self.Get();
            Collider* other = exit.other.Get();
            if (self && other) {
                TellTrigger(*self, *other, "OnTriggerExit", &Behaviour::OnTriggerExit,
                            exit.body.Get());
            }
        }
    }
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end())
        bodies_.emplace_back(&body);
    ++bodiesVersion_;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(bodies_, Handle<Rigidbody>(&body));
    ++bodiesVersion_;
}

void PhysicsWorld::PhysicsStep() {
    // Exits still pending from colliders switched off since the last delivery come before
    // anything of this step, so that a pair's exit never follows its next enter.
    DeliverDeferred();
    Move();
    UpdateProxies();
    FindOverlaps();
    Compare();
    Dispatch();
    PushApart();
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
    const float step = static_cast<float>(Engine::Current().time().fixedDeltaTime());
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 * kAhead < count)
            __builtin_prefetch(moving_[i + 3 * kAhead]);
        if (i + 2 * kAhead < count)
            __builtin_prefetch(&moving_[i + 2 * kAhead]->gameObject());
        if (i + kAhead < count)
            __builtin_prefetch(&moving_[i + kAhead]->transform());
        Rigidbody& body = *moving_[i];
        if (body.isKinematic() || body.velocity() == Vector3::zero())
            continue;
        Transform& transform = body.transform();
        transform.SetPosition(transform.position() + body.velocity() * step);
    }
}

void PhysicsWorld::UpdateProxies() {
    bodyParts_.clear();
    bodyBoxes_.clear();
    Engine& engine = Engine::Current();
    const float step = static_cast<float>(engine.time().fixedDeltaTime());
    for (const auto& handle : engine.TakeMoved()) {
        if (Transform* transform = handle.Get())
            RemeasureBelow(transform->gameObject());
    }
    // Colliders of bodies are looked at every step; static ones only when they joined, their
    // shape or a transform from theirs up changed, or the set of bodies did (which may give
    // any collider a body): so a step costs nothing per static collider that stays put.
    visit_.clear();
    if (measuredBodiesVersion_ != bodiesVersion_) {
        measuredBodiesVersion_ = bodiesVersion_;
        for (std::size_t slot = 0; slot < proxies_.size(); ++slot)
            visit_.push_back(static_cast<int>(slot));
    } else {
        visit_.swap(movers_);
        visit_.insert(visit_.end(), remeasure_.begin(), remeasure_.end());
    }
    movers_.clear();
    remeasure_.clear();
    ++visitStamp_;
    for (int slot : visit_) {
        Proxy& proxy = proxies_[static_cast<std::size_t>(slot)];
        if (slotKeys_[static_cast<std::size_t>(slot)] == 0 || proxy.visited == visitStamp_)
            continue;
        proxy.visited = visitStamp_;
        const Collider* collider = proxy.collider.Get();
        if (!collider) {
            // Deleted without being switched off: nothing is left to tell.
            staticDirty_ = staticDirty_ || proxy.inStaticGrid;
            proxy = Proxy{};
            slotKeys_[static_cast<std::size_t>(slot)] = 0;
            freeProxies_.push_back(slot);
            continue;
        }
        bool moved = RefreshChain(proxy, *collider);
        // A static in the grid is filed with its shape and trigger flag until the next rebuild.
        bool changed = false;
        if (moved || !proxy.measured || proxy.shapeVersion != collider->shapeVersion_) {
            Vector3 position = proxy.chain[0].position;
            Quaternion rotation = proxy.chain[0].rotation;
            for (std::size_t i = 1; i < proxy.chain.size(); ++i) {
                position = proxy.chain[i].rotation * position + proxy.chain[i].position;
                rotation = proxy.chain[i].rotation * rotation;
            }
            const WorldShape shape = collider->ShapeAt(position, rotation);
            changed = !(shape == proxy.shape);
            proxy.shape = shape;
            proxy.shapeVersion = collider->shapeVersion_;
            proxy.measured = true;
        }
        changed = changed || proxy.trigger != collider->isTrigger();
        proxy.trigger = collider->isTrigger();
        const Rigidbody* body = proxy.body.Get();
        proxy.bodyRaw = body;
        proxy.moving = body && !body->isKinematic();
        proxy.velocity = body ? body->velocity() : Vector3::zero();
        proxy.sweep = proxy.moving ? proxy.velocity * step : Vector3::zero();
        if (body) {
            movers_.push_back(slot);
        } else {
            for (GameObject* object = &collider->gameObject(); object; object = object->parent())
                object->transform().Watch();
        }
        // A collider at an infinite or undefined place touches nothing (and would upset sorting).
        const Bounds bounds = proxy.shape.bounds();
        const bool finite = bounds.Finite();
        if (body || !finite) {
            staticDirty_ = staticDirty_ || proxy.inStaticGrid;
            proxy.inStaticGrid = false;
        }
        if (!finite)
            continue;
        if (body) {
            Bounds swept = bounds;
            swept.min = Min(swept.min, swept.min - proxy.sweep);
            swept.max = Max(swept.max, swept.max - proxy.sweep);
            bodyBoxes_.push_back({swept, static_cast<int>(bodyParts_.size())});
            bodyParts_.push_back(PartOf(slot));
        } else if (!proxy.inStaticGrid || changed) {
            staticDirty_ = true;
        }
    }
}

void PhysicsWorld::Remeasure(const Collider& collider) {
    if (collider.proxy_ >= 0)
        remeasure_.push_back(collider.proxy_);
}

void PhysicsWorld::RemeasureBelow(GameObject& object) {
    for (Collider* collider : object.GetComponents<Collider>())
        Remeasure(*collider);
    for (auto& child : object.children())
        RemeasureBelow(*child);
}

// Walks up from the collider's object comparing with the chain of last time; true when an
// object or a local pose on the way changed.
bool PhysicsWorld::RefreshChain(Proxy& proxy, const Collider& collider) {
    bool sameObjects = true;
    bool samePoses = true;
    std::size_t depth = 0;
    for (const GameObject* object = &collider.gameObject(); object;
         object = object->parent(), ++depth) {
        const Transform& transform = object->transform();
        Proxy::Link link{object->Id(), transform.localPosition(), transform.localRotation()};
        if (depth == proxy.chain.size()) {
            sameObjects = false;
            proxy.chain.push_back(link);
            continue;
        }
        Proxy::Link& cached = proxy.chain[depth];
        sameObjects = sameObjects && cached.id == link.id;
        samePoses =
            samePoses && cached.position == link.position && cached.rotation == link.rotation;
        cached = link;
    }
    if (depth != proxy.chain.size()) {
        sameObjects = false;
        proxy.chain.resize(depth);
    }
    if (!sameObjects || proxy.bodiesVersion != bodiesVersion_) {
        proxy.body = collider.attachedRigidbody();
        proxy.bodiesVersion = bodiesVersion_;
    }
    return !sameObjects || !samePoses;
}

PhysicsWorld::Part PhysicsWorld::PartOf(int slot) const {
    const Proxy& proxy = proxies_[static_cast<std::size_t>(slot)];
    return {slot,          slotKeys_[static_cast<std::size_t>(slot)],
            proxy.bodyRaw, proxy.shape,
            proxy.sweep,   proxy.trigger,
            proxy.moving};
}

void PhysicsWorld::RebuildStaticGrid() {
    std::vector<SpatialGrid<Part>::Entry> entries;
    for (std::size_t slot = 0; slot < proxies_.size(); ++slot) {
        Proxy& proxy = proxies_[slot];
        proxy.inStaticGrid = false;
        if (slotKeys_[slot] == 0 || proxy.bodyRaw)
            continue;
        const Bounds bounds = proxy.shape.bounds();
        if (!bounds.Finite())
            continue;
        proxy.inStaticGrid = true;
        entries.push_back({bounds, PartOf(static_cast<int>(slot))});
    }
    staticGrid_.Build(entries);
    staticDirty_ = false;
}

void PhysicsWorld::FindOverlaps() {
    if (staticDirty_)
        RebuildStaticGrid();
    found_.clear();
    bodyGrid_.Build(bodyBoxes_);
    // The bodies in the grid's order, so that one query finds the statics of the last in the
    // caches. In a large world the rest rarely is: the cells of the bodies a few ahead are
    // asked for, and each body's statics are found one body before they are tested.
    const auto& bodies = bodyGrid_.entries();
    constexpr std::size_t kAhead = 4;
    std::vector<const Part*>& found = candidates_[0];
    std::vector<const Part*>& testing = candidates_[1];
    testing.clear();
    for (std::size_t i = 0; i <= bodies.size(); ++i) {
        found.clear();
        if (i + kAhead < bodies.size())
            staticGrid_.Prefetch(bodies[i + kAhead].bounds);
        if (i < bodies.size()) {
            staticGrid_.Query(bodies[i].bounds, [&](const Part& other) {
                __builtin_prefetch(&other);
                __builtin_prefetch(reinterpret_cast<const char*>(&other) + sizeof(Part) - 1);
                found.push_back(&other);
            });
        }
        if (i > 0) {
            const Part& body = bodyParts_[static_cast<std::size_t>(bodies[i - 1].value)];
            for (const Part* other : testing)
                Consider(body, *other);
        }
        found.swap(testing);
    }
    bodyGrid_.ForEachPair([&](int a, int b) {
        Consider(bodyParts_[static_cast<std::size_t>(a)], bodyParts_[static_cast<std::size_t>(b)]);
    });
    // Reported in key order, whatever order the grids found them in; solid pairs are pushed
    // apart in that order too.
    SortFound();
}

void PhysicsWorld::SortFound() {
    // Keys are handed out one by one as colliders join, so in any real world both keys of a pair
    // fit in one 64-bit number, and sorting by its bytes keeps the step linear in the pairs.
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 32;
    constexpr std::size_t kFewest = 64;  // below this, a comparison sort is as quick
    const std::size_t count = found_.size();
    if (count < kFewest || nextKey_ > kHalf) {  // every key so far is below nextKey_
        std::sort(found_.begin(), found_.end(),
                  [](const Found& x, const Found& y) { return x.key < y.key; });
        return;
    }
    constexpr int kDigits = 8;
    std::array<std::array<std::uint32_t, 256>, kDigits> counts{};
    ranked_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t key = found_[i].key.first << 32 | found_[i].key.second;
        ranked_[i] = {key, static_cast<std::uint32_t>(i)};
        for (int digit = 0; digit < kDigits; ++digit)
            ++counts[static_cast<std::size_t>(digit)][key >> (8 * digit) & 255];
    }
    rankedScratch_.resize(count);
    for (int digit = 0; digit < kDigits; ++digit) {
        auto& digitCounts = counts[static_cast<std::size_t>(digit)];
        const auto digitOf = [digit](const Ranked& r) { return r.key >> (8 * digit) & 255; };
        if (digitCounts[digitOf(ranked_[0])] == count)
            continue;  // the same in every key
        std::uint32_t start = 0;
        for (std::uint32_t& slot : digitCounts)
            start += std::exchange(slot, start);
        for (const Ranked& r : ranked_)
            rankedScratch_[digitCounts[digitOf(r)]++] = r;
        ranked_.swap(rankedScratch_);
    }
    sortedFound_.clear();
    for (const Ranked& r : ranked_)
        sortedFound_.push_back(found_[r.index]);
    found_.swap(sortedFound_);
}

void PhysicsWorld::Consider(const Part& a, const Part& b) {
    if (a.body && a.body == b.body)
        return;
    const bool trigger = a.trigger || b.trigger;
    if (!trigger && !a.moving && !b.moving)
        return;
    if (!Touch(a, b, trigger))
        return;
    const Part& first = a.key < b.key ? a : b;
    const Part& second = a.key < b.key ? b : a;
    Found& found = found_.emplace_back();
    found.key = {first.key, second.key};
    found.a = first.slot;
    found.b = second.slot;
    found.trigger = trigger;
    if (!trigger) {
        if (auto penetration = ContactResolver::Overlapping(first.shape, second.shape)) {
            found.pushes = true;
            found.penetration = *penetration;
        }
    }
}

void PhysicsWorld::PushApart() {
    // A slot that still holds its key keeps this step's proxy state.
    auto moved = [&](int slot) -> Rigidbody* {
        const Proxy& proxy = proxies_[static_cast<std::size_t>(slot)];
        Rigidbody* body = proxy.moving ? proxy.body.Get() : nullptr;
        return body && body->isActiveAndEnabled() ? body : nullptr;
    };
    for (const Found& found : found_) {
        if (!found.pushes || slotKeys_[static_cast<std::size_t>(found.a)] != found.key.first ||
            slotKeys_[static_cast<std::size_t>(found.b)] != found.key.second)
            continue;
        ContactResolver::Separate(found.penetration, moved(found.a), moved(found.b), found.began);
    }
}

bool PhysicsWorld::Touch(const Part& a, const Part& b, bool trigger) {
    if (Overlap(a.shape, b.shape))
        return true;
    if (!trigger || (a.sweep == Vector3::zero() && b.sweep == Vector3::zero()))
        return false;
    // Samples along the way, closer than the thinner shape is thick.
    auto thickness = [](const WorldShape& shape) {
        if (shape.kind == WorldShape::Kind::Sphere)
            return shape.radius;
        return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    };
    constexpr int kMaxSamples = 64;
    const float spacing = std::max(0.05f, std::min(thickness(a.shape), thickness(b.shape)));
    const float travel = (a.sweep - b.sweep).Magnitude();
    const int samples = std::min(kMaxSamples, static_cast<int>(std::ceil(travel / spacing)));
    WorldShape shapeA = a.shape;
    WorldShape shapeB = b.shape;
    for (int i = 1; i < samples; ++i) {
        const float back = 1.0f - static_cast<float>(i) / static_cast<float>(samples);
        shapeA.center = a.shape.center - a.sweep * back;
        shapeB.center = b.shape.center - b.sweep * back;
        if (Overlap(shapeA, shapeB))
            return true;
    }
    return false;
}

void PhysicsWorld::Compare() {
    std::vector<Contact>& next = nextContacts_;
    next.clear();
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        if (i < contacts_.size() && contacts_[i].ended) {
            ++i;  // ended by switching a collider off: its exits are told already
        } else if (j == found_.size() ||
                   (i < contacts_.size() && contacts_[i].key < found_[j].key)) {
            End(contacts_[i++]);
        } else if (i == contacts_.size() || found_[j].key < contacts_[i].key) {
            found_[j].began = true;
            Begin(found_[j++], next);
        } else if (contacts_[i].trigger != found_[j].trigger) {
            End(contacts_[i++]);
            Begin(found_[j++], next);
        } else {
            const Contact& kept = contacts_[i++];
            ++j;
            if (kept.trigger) {
                events_.push_back({EventType::Stay, kept.key, next.size(), kept.a, kept.b, {}, {}});
            }
            next.push_back(kept);
        }
    }
    contacts_.swap(next);
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& x, const Event& y) { return x.type < y.type; });
}

void PhysicsWorld::Begin(const Found& found, std::vector<Contact>& next) {
    const Proxy& a = proxies_[static_cast<std::size_t>(found.a)];
    const Proxy& b = proxies_[static_cast<std::size_t>(found.b)];
    events_.push_back({found.trigger ? EventType::Enter : EventType::CollisionEnter, found.key,
                       next.size(), a.collider, b.collider, a.velocity, b.velocity});
    next.push_back({found.key,
                    a.collider,
                    b.collider,
                    found.trigger,
                    {false, false},
                    {a.body, b.body},
                    false});
}

void PhysicsWorld::End(const Contact& contact) {
    if (contact.trigger) {
        events_.push_back({EventType::Exit,
                           contact.key,
                           0,
                           contact.a,
                           contact.b,
                           {},
                           {},
                           {contact.heard[0], contact.heard[1]},
                           {contact.bodies[0], contact.bodies[1]}});
    }
}

void PhysicsWorld::Dispatch() {
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& event : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? event.a : event.b).Get();
            Collider* other = (side == 0 ? event.b : event.a).Get();
            if (!self || !other)
                break;
            if (event.type == EventType::Exit) {
                if (event.heard[side])
                    Deliver(event, *self, *other, side);
                continue;
            }
            Contact& contact = contacts_[event.contact];
            if (contact.ended) {
                // A callback earlier in this pass ended the pair. When that was the first side
                // hearing of the enter, the second still hears of it, and of the end later,
                // with the other exits of colliders switched off.
                if (side == 1 && event.type != EventType::Stay) {
                    Deliver(event, *self, *other, side);
                    if (event.type == EventType::Enter)
                        deferredExits_.push_back(
                            {event.b, event.a, Handle<Rigidbody>(BodyOf(*self))});
                }
                break;
            }
            if (event.type == EventType::Stay && !contact.heard[side])
                continue;
            contact.heard[side] = true;
            Deliver(event, *self, *other, side);
        }
    }
    events.clear();
    events_.swap(events);
}

void PhysicsWorld::Deliver(const Event& event, Collider& self, Collider& other, int side) {
    switch (event.type) {
        case EventType::Exit:
            TellTrigger(self, other, "OnTriggerExit", &Behaviour::OnTriggerExit,
                        event.bodies[side].Get());
            break;
        case EventType::Enter:
            TellTrigger(self, other, "OnTriggerEnter", &Behaviour::OnTriggerEnter);
            break;
        case EventType::Stay:
            TellTrigger(self, other, "OnTriggerStay", &Behaviour::OnTriggerStay);
            break;
        case EventType::CollisionEnter: {
            Vector3 relative = event.velocityA - event.velocityB;
            TellCollision(self, other, side == 0 ? relative : -relative);
            break;
        }
    }
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) const {
    if (collider.proxy_ >= 0)
        return proxies_[static_cast<std::size_t>(collider.proxy_)].body.Get();
    return collider.attachedRigidbody();
}

template <class F>
void PhysicsWorld::TellSide(Collider& self, Rigidbody* body, Collider& other, const char* step,
                            F&& call) {
    // The list of the last call is reused; a callback that tells more makes one of its own.
    std::vector<Handle<Behaviour>> listeners;
    listeners.swap(listeners_);
    if (self.proxy_ >= 0) {
        const std::vector<Handle<Behaviour>>& known = ListenersOf(self.proxy_, self, body);
        listeners.assign(known.begin(), known.end());
    } else {
        CollectListeners(self, body, listeners);
    }
    Tell(listeners, Handle<Collider>(&other), step, call);
    listeners.clear();
    listeners_.swap(listeners);
}

// Kept by slot, since a large world's listeners lie all over memory and most colliders (a
// building, a checkpoint) have none.
const std::vector<Handle<Behaviour>>& PhysicsWorld::ListenersOf(int slot, Collider& collider,
                                                                Rigidbody* body) {
    Listeners& known = listenersBySlot_[static_cast<std::size_t>(slot)];
    const std::uint64_t version = Engine::Current().componentsVersion();
    if (known.componentsVersion != version || known.body.Get() != body) {
        known.behaviours.clear();
        CollectListeners(collider, body, known.behaviours);
        known.componentsVersion = version;
        known.body = body;
    }
    return known.behaviours;
}

void PhysicsWorld::TellTrigger(Collider& self, Collider& other, const char* step,
                               void (Behaviour::*callback)(Collider&), Rigidbody* body) {
    TellSide(self, body, other, step, [callback](Behaviour& b, Collider& o) { (b.*callback)(o); });
}

void PhysicsWorld::TellCollision(Collider& self, Collider& other, Vector3 relativeVelocity) {
    TellSide(self, BodyOf(self), other, "OnCollisionEnter", [&](Behaviour& b, Collider& o) {
        b.OnCollisionEnter(Collision{o, BodyOf(o), relativeVelocity});
    });
}

}  // namespace engine
