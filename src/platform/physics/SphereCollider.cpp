/*
 * Registers the radius beside the fields shared by colliders and builds the sphere in world space,
 * for which rotation makes no difference.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/Fields.h"

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    DescribeCollider(f);
    f.Add("radius", &SphereCollider::radius_);
}

WorldShape SphereCollider::ShapeAround(Vector3 middle, Quaternion /*rotation*/) const {
    return WorldShape::Sphere(middle, radius_);
}

}  // namespace engine
