#pragma once
// A box collider: `size` along the object's own axes, turning with it.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    static void Describe(Fields<BoxCollider>& f);

    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) {
        size_ = size;
        ShapeChanged();
    }
    WorldShape ShapeAround(Vector3 middle, Quaternion rotation) const override;

  private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
