/*
 * Builds oriented boxes and spheres in world space and decides whether two of them meet. The two
 * factories fill a WorldShape with non-negative sizes, and Overlap picks one of three tests by the
 * kinds of the shapes it gets. Reach gives half the size of the axis-aligned box around a shape,
 * from which its bounds are made.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float HalfExtent(const WorldShape& box, int i) {
    return i == 0 ? box.halfExtents.x : (i == 1 ? box.halfExtents.y : box.halfExtents.z);
}

bool SphereSphere(const WorldShape& a, const WorldShape& b) {
    float reach = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() <= reach * reach;
}

bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
    // Clamping the centre's offset along each box axis gives the point of the box nearest the
    // sphere. With a half extent of 2, an offset of 5 becomes 2, leaving a gap of 3 that a radius
    // of 3 just closes. A centre inside the box is its own nearest point, at distance 0.
    Vector3 offset = sphere.center - box.center;
    Vector3 closest = box.center;
    for (int i = 0; i < 3; ++i) {
        float along =
            std::clamp(Vector3::Dot(offset, box.axes[i]), -HalfExtent(box, i), HalfExtent(box, i));
        closest += box.axes[i] * along;
    }
    return (sphere.center - closest).SqrMagnitude() <= sphere.radius * sphere.radius;
}

// Separating axis test over the 15 candidate axes of two oriented boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    // Parallel edges make the cross-product axes degenerate; the margin keeps them harmless.
    constexpr float kParallelMargin = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Row i holds the components of b's axes along a.axes[i], so the tests below work in
            // a's frame without further dot products.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallelMargin;
        }
    }
    Vector3 offset = b.center - a.center;
    float t[3] = {Vector3::Dot(offset, a.axes[0]), Vector3::Dot(offset, a.axes[1]),
                  Vector3::Dot(offset, a.axes[2])};
    float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(along) > ra + eb[j])
            return false;
    }
    // Axis a[i] x b[j].
    for (int i = 0; i < 3; ++i) {
        // The cross product is perpendicular to a[i] and b[j], so only the other two extents of
        // each box count: for i = 0 those are 1 and 2.
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(along) > ra + rb)
                return false;
        }
    }
    return true;
}

}  // namespace

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axes[0] = rotation * Vector3::right();
    shape.axes[1] = rotation * Vector3::up();
    shape.axes[2] = rotation * Vector3::forward();
    // SphereBox clamps between minus and plus the extent, which needs an extent that is not
    // negative.
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y),
                         std::fabs(halfExtents.z)};
    return shape;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape shape;
    shape.kind = Kind::Sphere;
    shape.center = center;
    shape.radius = std::fabs(radius);
    return shape;
}

Vector3 WorldShape::Reach() const {
    Vector3 reach{radius, radius, radius};
    if (kind == Kind::Box) {
        reach = {};
        for (int j = 0; j < 3; ++j) {
            float e = HalfExtent(*this, j);
            // Each box axis adds its share to each world axis. Turned 45 degrees about y, a box
            // with half extents of 1 reaches 0.707 + 0.707, about 1.414, along x.
            reach += Vector3{std::fabs(axes[j].x), std::fabs(axes[j].y), std::fabs(axes[j].z)} * e;
        }
    }
    return reach;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere)
        return SphereSphere(a, b);
    if (a.kind == Kind::Box && b.kind == Kind::Box)
        return BoxBox(a, b);
    // One of each kind is left here, and SphereBox takes the sphere first.
    return a.kind == Kind::Sphere ? SphereBox(a, b) : SphereBox(b, a);
}

}  // namespace engine
