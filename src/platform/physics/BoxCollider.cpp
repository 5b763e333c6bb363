/*
 * Describes a box collider's size field and builds its world shape.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/Fields.h"

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    DescribeCollider(f);
    f.Add("size", &BoxCollider::size_);
}

WorldShape BoxCollider::ShapeAround(Vector3 middle, Quaternion rotation) const {
    // Passes half extents: size (2, 4, 6) becomes (1, 2, 3).
    return WorldShape::Box(middle, rotation, size_ * 0.5f);
}

}  // namespace engine
