/*
 * Makes the box's world shape, turning the centre offset with the object and halving size into
 * half extents.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/Fields.h"

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    DescribeCollider(f);
    f.Add("size", &BoxCollider::size_);
}

WorldShape BoxCollider::ShapeAt(Vector3 position, Quaternion rotation) const {
    return WorldShape::Box(position + rotation * center(), rotation, size_ * 0.5f);
}

}  // namespace engine
