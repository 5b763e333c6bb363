#pragma once
// A collider: a trigger volume or a solid shape at its object's world pose, offset by `center`.
// It takes part in physics while it is enabled and its object is active. A collider with no
// enabled Rigidbody on its object or above it is static: statics never touch each other, only
// colliders of bodies do. Switching a collider off (or its object, or destroying it) ends its
// overlaps at once; the exits are told later, at one of the engine's delivery points: see
// PhysicsWorld for when and who hears them.
#include <cstdint>

#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/physics/Shapes.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) {
        isTrigger_ = value;
        ShapeChanged();
    }
    Vector3 center() const { return center_; }

    // The nearest enabled Rigidbody on this object or a parent; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The shape for the object at this world pose.
    WorldShape ShapeAt(Vector3 position, Quaternion rotation) const {
        return ShapeAround(position + Offset(rotation), rotation);
    }
    // Where the shape's middle lies from the object's position, turned so.
    Vector3 Offset(Quaternion rotation) const { return rotation * center_; }
    // The shape with its middle here, turned so.
    virtual WorldShape ShapeAround(Vector3 middle, Quaternion rotation) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Setters of shape fields call this, so that the world measures the collider anew.
    void ShapeChanged();
    template <class T>
    static void DescribeCollider(Fields<T>& f) {
        f.Add("isTrigger", &T::isTrigger_).Add("center", &T::center_);
    }

  private:
    friend class BroadPhase;
    bool isTrigger_ = false;
    Vector3 center_;
    int proxy_ = -1;  // the world's slot while registered
    std::uint32_t shapeVersion_ = 0;
};

}  // namespace engine
