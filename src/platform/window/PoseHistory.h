#pragma once
// Where the window draws what moves: physics moves things in steps of 0.02 s while frames come at
// the display's rate, so a moving thing drawn where it stands would stand still in some frames
// and jump in others. The history keeps the poses of the tracked objects (bodies and cameras)
// after each of the last two physics steps, and a drawing places them between the two by how far
// the game has run past the last step; their children ride along. An object that code moved
// since the last step (a teleport, a kinematic walker) is drawn where it stands.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace engine {

class Transform;

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

class PoseHistory {
  public:
    // Follows this object's pose from the next physics step on.
    void Track(const Transform& transform);
    // After every physics step: the tracked objects' poses of that step; those gone are dropped.
    void AfterStep();
    // Called once a drawing begins: the share of a step run since the last one (0 to 1).
    void SetFraction(float fraction) { fraction_ = fraction; }
    // Where to draw the object: between the last two steps for a tracked object or a child of
    // one, else where it stands.
    Pose Drawn(const Transform& transform) const;

  private:
    struct Entry {
        Handle<Transform> transform;
        Pose previous, current;
        int steps = 0;
    };
    // The drawn pose of a tracked object; nothing when it does not stand where the last step
    // left it.
    std::optional<Pose> Between(const Transform& tracked, const Entry& entry) const;

    std::unordered_map<std::uint64_t, Entry> entries_;
    float fraction_ = 1;
};

}  // namespace engine
