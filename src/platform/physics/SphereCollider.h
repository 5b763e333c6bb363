#pragma once
// A sphere collider of `radius` around the object's position plus `center`.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    static void Describe(Fields<SphereCollider>& f);

    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    WorldShape ShapeAround(Vector3 middle, Quaternion rotation) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
