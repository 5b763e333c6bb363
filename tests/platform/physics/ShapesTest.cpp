#include <gtest/gtest.h>

#include "platform/physics/Shapes.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::WorldShape;

WorldShape Cube(Vector3 center, Vector3 euler = {}) {
    return WorldShape::Box(center, Quaternion::Euler(euler), {0.5f, 0.5f, 0.5f});
}

struct ShapeCase {
    const char* name;
    WorldShape a, b;
    bool overlap;
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, OverlapIsExact) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(engine::Overlap(c.a, c.b), c.overlap);
    EXPECT_EQ(engine::Overlap(c.b, c.a), c.overlap);
    if (c.overlap) {
        EXPECT_TRUE(c.a.bounds().Overlaps(c.b.bounds())) << "bounds must hold the shapes";
    }
}

// The diagonal and crossed-edge cases are those where the bounds overlap but the shapes do not:
// a 45-degree diamond misses a cube off its corner; two cubes turned about z and x are apart
// only along y, the cross of their edges, for centres 1.414 to 1.915 apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(
        ShapeCase{"CubesApart", Cube({0, 0, 0}), Cube({1.01f, 0, 0}), false},
        ShapeCase{"CubesTouching", Cube({0, 0, 0}), Cube({1, 0, 0}), true},
        ShapeCase{"DiamondPastCorner", Cube({0, 0, 0}, {0, 45, 0}), Cube({0.9f, 0, 0.9f}), false},
        ShapeCase{"DiamondIntoFace", Cube({0, 0, 0}, {0, 45, 0}), Cube({1.15f, 0, 0}), true},
        ShapeCase{"CrossedEdgesApart", Cube({0, 0, 0}, {0, 0, 45}), Cube({0, 1.6f, 0}, {45, 0, 0}),
                  false},
        ShapeCase{"CrossedEdgesMeeting", Cube({0, 0, 0}, {0, 0, 45}),
                  Cube({0, 1.3f, 0}, {45, 0, 0}), true},
        ShapeCase{"SphereOffCorner", Cube({0, 0, 0}), WorldShape::Sphere({0.9f, 0.9f, 0}, 0.5f),
                  false},
        ShapeCase{"SphereOnCorner", Cube({0, 0, 0}), WorldShape::Sphere({0.8f, 0.8f, 0}, 0.5f),
                  true},
        ShapeCase{"SpheresApart", WorldShape::Sphere({0, 0, 0}, 0.5f),
                  WorldShape::Sphere({0, 1.01f, 0}, 0.5f), false},
        ShapeCase{"SpheresTouching", WorldShape::Sphere({0, 0, 0}, 0.5f),
                  WorldShape::Sphere({0, 0.99f, 0}, 0.5f), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
