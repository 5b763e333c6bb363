/*
 * Keeps each object's local pose as the stored truth and derives the world pose from it on demand.
 * Setters write the local pose and then call Moved, which drops kept world poses here and below
 * and tells the engine if the transform is watched. Parents and children are reached through
 * GameObject, so the tree itself is not stored here.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"

namespace engine {

// The flag is cleared first, so one Watch gives at most one note.
void Transform::NoteMoved() {
    watched_ = false;
    if (Engine* engine = gameObject().engine())
        engine->NoteMoved(*this);
}

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

// Up the chain once, each parent's local pose applied in turn (not the parent's world pose, which
// would walk the rest of the chain again at every level, and round differently).
void Transform::WorkOutPose() const {
    Vector3 position = localPosition_;
    Quaternion rotation = localRotation_;
    for (const Transform* p = parent(); p; p = p->parent()) {
        // A child at local (1, 0, 0), under a root at (10, 0, 0) turned 180 degrees about y, turns
        // to (-1, 0, 0) and lands at (9, 0, 0).
        position = p->localRotation_ * position + p->localPosition_;
        rotation = p->localRotation_ * rotation;
    }
    worldPosition_ = position;
    worldRotation_ = rotation;
    poseKnown_ = true;
    // A marked transform has all those above it marked too, so the walk can stop at the first one.
    for (const Transform* t = this; t && !t->posesKept_; t = t->parent())
        t->posesKept_ = true;
}

void Transform::ForgetPosesBelow() {
    poseKnown_ = false;
    posesKept_ = false;
    // Children go through ForgetPoses, which returns at once for a subtree that keeps no pose.
    for (const auto& child : gameObject().children())
        child->transform().ForgetPoses();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* p = parent();
    // Undoes the parent's pose: for world (9, 0, 0) in the example above, the offset (-1, 0, 0)
    // turns back to local (1, 0, 0).
    localPosition_ = p ? p->rotation().Inverse() * (position - p->position()) : position;
    Moved();
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* p = parent();
    localRotation_ = p ? p->rotation().Inverse() * rotation : rotation;
    Moved();
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // Looking at one's own position leaves the rotation as it is.
    if (direction.SqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees) {
    // Multiplying on the right turns the object about its own axes, not the parent's.
    localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees);
    Moved();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (newParent == parent())
        return;
    // Starts at the new parent itself, so parenting to oneself is refused too; a loop would make
    // every walk up the chain endless.
    for (Transform* p = newParent; p; p = p->parent()) {
        if (p == this)
            throw std::invalid_argument("cannot parent " + self.Path() + " below itself");
    }
    // Notes the change of parent even when the local pose stays and no setter runs below.
    Moved();
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Hierarchy::SetParent(self, newParent ? &newParent->gameObject() : nullptr, [&] {
        // The local pose stays; the world pose below here is another.
        ForgetPoses();
        if (worldPositionStays) {
            SetPosition(worldPosition);
            SetRotation(worldRotation);
        }
    });
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform& Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
        throw std::out_of_range("child index " + std::to_string(index) + " out of range for " +
                                gameObject().Path() + " with " + std::to_string(children.size()) +
                                " children");
    }
    return children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* found = gameObject().FindChild(path);
    return found ? &found->transform() : nullptr;
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent())
        t = t->parent();
    // The walk is const, yet callers get a root they can change; a transform without a parent
    // returns itself.
    return const_cast<Transform&>(*t);
}

}  // namespace engine
