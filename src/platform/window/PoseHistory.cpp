/*
 * Remembers where tracked transforms stood after the last two physics steps and blends the two
 * poses for drawing, without changing the transforms. AfterStep shifts the poses along and must
 * follow each step; SetFraction then sets the blend that Drawn uses.
 */
#include "platform/window/PoseHistory.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace engine {

namespace {

// The index fills the upper 32 bits and the generation the lower: index 3, generation 1 gives
// 0x300000001.
std::uint64_t KeyOf(const Transform& transform) {
    const ObjectId id = transform.Id();
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// Rotations a step apart differ little, so a normalised blend is as good as a spherical one.
Quaternion Blend(const Quaternion& a, Quaternion b, float t) {
    // q and -q are the same rotation; flipping one when the dot product is negative makes the
    // blend turn the short way.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0)
        b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                 a.w + (b.w - a.w) * t};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return length > 1e-6f ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : b;
}

}  // namespace

void PoseHistory::Track(const Transform& transform) {
    auto [at, added] = entries_.try_emplace(KeyOf(transform));
    if (added)
        at->second.transform = const_cast<Transform*>(&transform);
}

void PoseHistory::AfterStep() {
    std::erase_if(entries_, [](const auto& item) { return !item.second.transform; });
    for (auto& [key, entry] : entries_) {
        const Transform& transform = *entry.transform;
        const Pose now{transform.position(), transform.rotation()};
        // The first step has no earlier pose, so both become the present one; Between waits for a
        // second step.
        entry.previous = entry.steps > 0 ? entry.current : now;
        entry.current = now;
        entry.steps = std::min(entry.steps + 1, 2);
    }
}

// The comparison is exact, so even a tiny move since the step counts as one. At fraction 0.25, a
// move from x 1 to x 2 is drawn at 1.25.
std::optional<Pose> PoseHistory::Between(const Transform& tracked, const Entry& entry) const {
    if (entry.steps < 2 || !(tracked.position() == entry.current.position) ||
        !(tracked.rotation() == entry.current.rotation))
        return std::nullopt;
    const float t = std::clamp(fraction_, 0.0f, 1.0f);
    return Pose{entry.previous.position + (entry.current.position - entry.previous.position) * t,
                Blend(entry.previous.rotation, entry.current.rotation, t)};
}

Pose PoseHistory::Drawn(const Transform& transform) const {
    const Pose actual{transform.position(), transform.rotation()};
    if (entries_.empty())
        return actual;
    // Only the nearest tracked object up the chain, starting with this one, decides; untracked
    // ones between are passed over.
    for (const Transform* up = &transform; up; up = up->parent()) {
        const auto entry = entries_.find(KeyOf(*up));
        if (entry == entries_.end())
            continue;
        const std::optional<Pose> moved = Between(*up, entry->second);
        if (!moved)
            return actual;
        if (up == &transform)
            return *moved;
        // A child keeps its place on its tracked parent.
        const Quaternion turn = moved->rotation * up->rotation().Inverse();
        return {moved->position + turn * (actual.position - up->position()),
                turn * actual.rotation};
    }
    return actual;
}

}  // namespace engine
