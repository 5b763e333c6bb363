/*
 * Builds the world sphere from a pose: the center offset turns with the object, while the rotation
 * leaves the radius alone.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/Fields.h"

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    DescribeCollider(f);
    f.Add("radius", &SphereCollider::radius_);
}

WorldShape SphereCollider::ShapeAt(Vector3 position, Quaternion rotation) const {
    return WorldShape::Sphere(position + rotation * center(), radius_);
}

}  // namespace engine
