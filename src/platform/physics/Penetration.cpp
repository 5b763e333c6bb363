/*
 * Runs a separating-axis test limited to horizontal directions. CandidateAxes() gathers the
 * directions, Reach() gives each shape's half width along one, and FindPenetration() keeps the
 * direction of least depth or stops at the first gap. VerticalOverlap() applies the same measure
 * to the up axis alone.
 */
#include "platform/physics/Penetration.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

// Half the shape's width along the unit axis.
float Reach(const WorldShape& shape, Vector3 axis) {
    if (shape.kind == WorldShape::Kind::Sphere)
        return shape.radius;
    // Each half extent counts by how far its axis leans along the given one: extents 1 and 2 at 45
    // degrees reach 0.71 + 1.41 = 2.12.
    const float e[3] = {shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z};
    float reach = 0;
    for (int i = 0; i < 3; ++i)
        reach += e[i] * std::fabs(Vector3::Dot(shape.axes[i], axis));
    return reach;
}

// Separating axes on the ground plane: the boxes' horizontal face normals, and for a sphere the
// direction to the other shape's nearest point.
int CandidateAxes(const WorldShape& a, const WorldShape& b, Vector3 (&axes)[5]) {
    int count = 0;
    auto addFaces = [&](const WorldShape& box) {
        for (const Vector3& axis : box.axes) {
            Vector3 flat = Flat(axis);
            if (flat.SqrMagnitude() > 0.25f)
                axes[count++] = flat / flat.Magnitude();
        }
    };
    if (a.kind == WorldShape::Kind::Box)
        addFaces(a);
    if (b.kind == WorldShape::Kind::Box)
        addFaces(b);
    // With two boxes this points at b, and the kind test below then skips the sphere axis.
    const WorldShape* sphere = a.kind == WorldShape::Kind::Sphere ? &a : &b;
    const WorldShape& other = sphere == &a ? b : a;
    if (sphere->kind == WorldShape::Kind::Sphere) {
        Vector3 nearest = other.center;
        if (other.kind == WorldShape::Kind::Box) {
            const Vector3 offset = sphere->center - other.center;
            const float e[3] = {other.halfExtents.x, other.halfExtents.y, other.halfExtents.z};
            for (int i = 0; i < 3; ++i)
                nearest +=
                    other.axes[i] * std::clamp(Vector3::Dot(offset, other.axes[i]), -e[i], e[i]);
        }
        Vector3 flat = Flat(sphere->center - nearest);
        // A sphere centre inside the box is its own nearest point, which leaves no direction here;
        // the face normals decide alone.
        if (flat.SqrMagnitude() > 1e-8f)
            axes[count++] = flat / flat.Magnitude();
    }
    return count;
}

}  // namespace

float VerticalOverlap(const WorldShape& a, const WorldShape& b) {
    return Reach(a, Vector3::up()) + Reach(b, Vector3::up()) - std::fabs(a.center.y - b.center.y);
}

std::optional<Penetration> FindPenetration(const WorldShape& a, const WorldShape& b) {
    Vector3 axes[5];
    const int count = CandidateAxes(a, b, axes);
    // Height is dropped, so shapes far above one another still count as overlapping;
    // ContactResolver checks VerticalOverlap() first.
    const Vector3 offset = Flat(a.center - b.center);
    std::optional<Penetration> least;
    for (int i = 0; i < count; ++i) {
        const float along = Vector3::Dot(offset, axes[i]);
        const float depth = Reach(a, axes[i]) + Reach(b, axes[i]) - std::fabs(along);
        if (depth <= 0)
            return std::nullopt;
        // Unit cubes aligned with the axes, 0.75 apart in x and 0.25 in z, have depths 0.25 and
        // 0.75, so x wins. The sign makes the normal point towards a.
        if (!least || depth < least->depth)
            least = Penetration{along < 0 ? -axes[i] : axes[i], depth};
    }
    // Reached when no axis was found because the centres are within 0.0001 of each other on the
    // ground. Exactly coincident ones give no direction, hence no result.
    if (!least && offset.SqrMagnitude() > 0) {
        // Two spheres: along the line between their centres.
        const float depth = Reach(a, {}) + Reach(b, {}) - offset.Magnitude();
        if (depth > 0)
            least = Penetration{offset / offset.Magnitude(), depth};
    }
    return least;
}

}  // namespace engine
