#pragma once
// Collider shapes in world space and the exact overlap tests between them. Boxes are oriented
// (they turn with their object), so a bus at 45 degrees touches what it really covers.
#include <cmath>

#include "platform/base/Math.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 min, max;

    // Bitwise and: all six comparisons without branches, which mispredict in tree walks.
    bool Overlaps(const Bounds& other) const {
        return (min.x <= other.max.x) & (max.x >= other.min.x) & (min.y <= other.max.y) &
               (max.y >= other.min.y) & (min.z <= other.max.z) & (max.z >= other.min.z);
    }
    Vector3 Center() const { return (min + max) * 0.5f; }
    bool Finite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) &&
               std::isfinite(max.x) && std::isfinite(max.y) && std::isfinite(max.z);
    }
    bool operator==(const Bounds&) const = default;
};

struct WorldShape {
    enum class Kind { Box, Sphere };

    static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static WorldShape Sphere(Vector3 center, float radius);

    Kind kind = Kind::Sphere;
    Vector3 center;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // boxes: unit axes
    Vector3 halfExtents;                                                      // boxes
    float radius = 0;                                                         // spheres

    Bounds bounds() const { return Around(Reach()); }
    // How far the shape reaches from its middle along each world axis.
    Vector3 Reach() const;
    // Its bounds for this reach.
    Bounds Around(Vector3 reach) const { return {center - reach, center + reach}; }
    bool operator==(const WorldShape&) const = default;
};

// True when the shapes touch or overlap; shapes that only touch at their surfaces count.
bool Overlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine
