#include "platform/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/ContactResolver.h"

namespace engine {

namespace {

Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace

int BroadPhase::Add(Collider& collider) {
    if (collider.proxy_ >= 0)
        return collider.proxy_;
    int slot = static_cast<int>(proxies_.size());
    if (!freeProxies_.empty()) {
        slot = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        proxies_.emplace_back();
        slotKeys_.push_back(0);
    }
    Proxy& proxy = proxies_[Index(slot)];
    proxy = Proxy{};
    proxy.collider = &collider;
    slotKeys_[Index(slot)] = nextKey_++;
    collider.proxy_ = slot;
    remeasure_.push_back(slot);
    return slot;
}

std::uint64_t BroadPhase::Remove(Collider& collider) {
    if (collider.proxy_ < 0)
        return 0;
    Proxy& proxy = proxies_[Index(collider.proxy_)];
    const std::uint64_t key = std::exchange(slotKeys_[Index(collider.proxy_)], 0);
    // The static grid holds no collider that is gone, so that a query need not ask.
    staticDirty_ = staticDirty_ || proxy.inStaticGrid;
    proxy.inStaticGrid = false;
    proxy.collider = nullptr;
    freeProxies_.push_back(collider.proxy_);
    collider.proxy_ = -1;
    return key;
}

Rigidbody* BroadPhase::MovingBodyOf(int slot) const {
    const Proxy& proxy = proxies_[Index(slot)];
    Rigidbody* body = proxy.moving ? proxy.body.Get() : nullptr;
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

void BroadPhase::Update(Engine& engine, float step) {
    bodyParts_.clear();
    bodyBoxes_.clear();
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
    for (int slot : visit_)
        Measure(slot, step);
}

// Walks up from the collider's object comparing with the chain of last time; true when an
// object or a local pose on the way changed.
inline bool BroadPhase::RefreshChain(Proxy& proxy, const Collider& collider) {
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

void BroadPhase::Measure(int slot, float step) {
    Proxy& proxy = proxies_[Index(slot)];
    if (slotKeys_[Index(slot)] == 0 || proxy.visited == visitStamp_)
        return;
    proxy.visited = visitStamp_;
    const Collider* collider = proxy.collider.Get();
    if (!collider) {
        // Deleted without being switched off: nothing is left to tell.
        staticDirty_ = staticDirty_ || proxy.inStaticGrid;
        proxy = Proxy{};
        slotKeys_[Index(slot)] = 0;
        freeProxies_.push_back(slot);
        return;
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
        // Moved without turning (a walker, a vehicle on a straight): the same shape, carried,
        // in place (only its middle can differ).
        if (proxy.measured && proxy.shapeVersion == collider->shapeVersion_ &&
            std::memcmp(&rotation, &proxy.rotation, sizeof rotation) == 0) {
            const Vector3 center = position + proxy.offset;
            changed = !(center == proxy.shape.center);
            proxy.shape.center = center;
        } else {
            proxy.rotation = rotation;
            proxy.offset = collider->Offset(rotation);
            const WorldShape shape = collider->ShapeAround(position + proxy.offset, rotation);
            proxy.reach = shape.Reach();
            changed = !(shape == proxy.shape);
            proxy.shape = shape;
        }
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
    const Bounds bounds = proxy.shape.Around(proxy.reach);
    const bool finite = bounds.Finite();
    if (body || !finite) {
        staticDirty_ = staticDirty_ || proxy.inStaticGrid;
        proxy.inStaticGrid = false;
    }
    if (!finite)
        return;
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

void BroadPhase::Remeasure(const Collider& collider) {
    if (collider.proxy_ >= 0)
        remeasure_.push_back(collider.proxy_);
}

void BroadPhase::RemeasureBelow(GameObject& object) {
    for (Collider* collider : object.GetComponents<Collider>())
        Remeasure(*collider);
    for (auto& child : object.children())
        RemeasureBelow(*child);
}

BroadPhase::Part BroadPhase::PartOf(int slot) const {
    const Proxy& proxy = proxies_[Index(slot)];
    return {slot,        slotKeys_[Index(slot)], proxy.bodyRaw, proxy.shape,
            proxy.sweep, proxy.trigger,          proxy.moving};
}

void BroadPhase::RebuildStaticGrid() {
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
    ++staticBuild_;
}

std::vector<BroadPhase::Found>& BroadPhase::FindOverlaps() {
    if (staticDirty_)
        RebuildStaticGrid();
    found_.clear();
    // A grid costs by its cells, a sweep along x by the bodies it passes: below this many
    // bodies the sweep is cheaper (a city's few dozen vehicles and walkers).
    constexpr std::size_t kGridFrom = 128;
    const bool gridded = bodyBoxes_.size() >= kGridFrom;
    if (gridded) {
        bodyGrid_.Build(bodyBoxes_);
    } else {
        // Along x, so that a box meets only those that start before it ends.
        std::sort(bodyBoxes_.begin(), bodyBoxes_.end(),
                  [](const auto& x, const auto& y) { return x.bounds.min.x < y.bounds.min.x; });
    }
    // The bodies in the grid's order, so that one query finds the statics of the last in the
    // caches. In a large world the rest rarely is: the cells of the bodies a few ahead are
    // asked for, and each body's statics are found one body before they are tested.
    const auto& bodies = gridded ? bodyGrid_.entries() : bodyBoxes_;
    constexpr std::size_t kAhead = 4;
    // Fewer statics than this stay in the caches between steps: asking ahead only costs.
    constexpr std::size_t kPrefetchFrom = 1024;
    const bool prefetch = staticGrid_.entries().size() >= kPrefetchFrom;
    // A small world keeps each body's nearby statics between steps; a large one would not keep
    // them in the caches, and asks ahead instead.
    if (!prefetch) {
        std::vector<const Part*>& near = candidates_[0];
        for (const auto& box : bodies) {
            const Part& body = bodyParts_[static_cast<std::size_t>(box.value)];
            near.clear();
            StaticsNear(body, box.bounds, near);
            for (const Part* other : near)
                Consider(body, *other);
        }
    }
    std::vector<const Part*>& found = candidates_[0];
    std::vector<const Part*>& testing = candidates_[1];
    testing.clear();
    for (std::size_t i = 0; prefetch && i <= bodies.size(); ++i) {
        found.clear();
        if (prefetch && i + kAhead < bodies.size())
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
    auto consider = [&](int a, int b) {
        Consider(bodyParts_[static_cast<std::size_t>(a)], bodyParts_[static_cast<std::size_t>(b)]);
    };
    if (gridded) {
        bodyGrid_.ForEachPair(consider);
    } else {
        for (std::size_t a = 0; a < bodyBoxes_.size(); ++a) {
            const Bounds& box = bodyBoxes_[a].bounds;
            for (std::size_t b = a + 1;
                 b < bodyBoxes_.size() && bodyBoxes_[b].bounds.min.x <= box.max.x; ++b) {
                if (box.Overlaps(bodyBoxes_[b].bounds))
                    consider(bodyBoxes_[a].value, bodyBoxes_[b].value);
            }
        }
    }
    // Reported in key order, whatever order the grids found them in; solid pairs are pushed
    // apart in that order too.
    SortFound();
    return found_;
}

void BroadPhase::StaticsNear(const Part& body, const Bounds& bounds,
                             std::vector<const Part*>& found) {
    // How much larger than the body's bounds the box asked about is: a car at city speed
    // crosses it in a few steps, a walker in a few dozen.
    constexpr float kMargin = 1.0f;
    Proxy& proxy = proxies_[Index(body.slot)];
    const bool inside =
        bounds.min.x >= proxy.nearBox.min.x && bounds.min.y >= proxy.nearBox.min.y &&
        bounds.min.z >= proxy.nearBox.min.z && bounds.max.x <= proxy.nearBox.max.x &&
        bounds.max.y <= proxy.nearBox.max.y && bounds.max.z <= proxy.nearBox.max.z;
    if (proxy.nearBuild != staticBuild_ || !inside) {
        const Vector3 margin{kMargin, kMargin, kMargin};
        proxy.nearBox = {bounds.min - margin, bounds.max + margin};
        proxy.nearBuild = staticBuild_;
        proxy.near.clear();
        staticGrid_.Query(proxy.nearBox, [&](const Part& other) {
            proxy.near.push_back({other.shape.bounds(), &other});
        });
    }
    for (const Proxy::Near& other : proxy.near) {
        if (other.bounds.Overlaps(bounds))
            found.push_back(other.part);
    }
}

void BroadPhase::SortFound() {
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

void BroadPhase::Consider(const Part& a, const Part& b) {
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

bool BroadPhase::Touch(const Part& a, const Part& b, bool trigger) {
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

}  // namespace engine
