#pragma once
// Position and rotation, local to the parent and in the world, and the ordered children.
#include "platform/base/Math.h"
#include "platform/engine/Component.h"

namespace engine {

class GameObject;

class Transform : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = rotation;
        Moved();
    }

    Vector3 position() const {
        KnowPose();
        return worldPosition_;
    }
    void SetPosition(Vector3 position);
    Quaternion rotation() const {
        KnowPose();
        return worldRotation_;
    }
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    // Turns so that forward points at the target's position.
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up());
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void Rotate(Vector3 eulerDegrees);

    Transform* parent() const;
    // Moves the object under `parent` (null: to the root of its scene). With worldPositionStays
    // the world position and rotation are kept; otherwise the local ones are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;
    // Child by name, or "a/b" path.
    Transform* Find(const std::string& path) const;
    Transform& root() const;

    // The next change of this transform's local pose or parent is noted by its engine (see
    // Engine::TakeMoved), once: what watches it must watch it again after looking.
    void Watch() { watched_ = true; }

  private:
    friend class SceneLoader;
    void Moved() {
        ForgetPoses();
        if (watched_)
            NoteMoved();
    }
    void NoteMoved();
    // The world pose is worked out on the first read after a change of this transform or of one
    // above it, and kept: a frame reads the same poses many times, each a walk up the chain.
    void KnowPose() const {
        if (!poseKnown_)
            WorkOutPose();
    }
    void WorkOutPose() const;
    // Drops the kept pose of this transform and of every one below it.
    void ForgetPoses() {
        if (posesKept_)
            ForgetPosesBelow();
    }
    void ForgetPosesBelow();

    Vector3 localPosition_;
    Quaternion localRotation_;
    bool watched_ = false;
    mutable bool poseKnown_ = false;
    // This transform or one below it keeps a pose: set on every transform above a kept one, so
    // that forgetting passes over the subtrees that keep none.
    mutable bool posesKept_ = false;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
};

}  // namespace engine
