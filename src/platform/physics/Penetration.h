#pragma once
// How far two overlapping shapes reach into each other, measured on the ground plane: vehicles,
// walls and people stand on one floor, so contacts are pushed apart sideways, never up or down.
#include <optional>

#include "platform/physics/Shapes.h"

namespace engine {

struct Penetration {
    Vector3 normal;  // unit, horizontal, pointing from b towards a
    float depth = 0;
};

// The least horizontal move of `a` that separates it from `b`; nothing when they do not overlap
// or only touch.
std::optional<Penetration> FindPenetration(const WorldShape& a, const WorldShape& b);
// How far the shapes reach into each other up and down; 0 or less when they do not.
float VerticalOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine
