#pragma once
// What the 3D view's buffers hold: corners of triangles (in the world, or in an object's own space
// for a mesh drawn at many places) and the places and colours of the instances drawn of them.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Matrix4.h"

namespace engine {

struct Vertex3D {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
    float paint;     // 1: multiplied by the instance's colour
    float textured;  // 1: multiplied by the bound texture
};

struct Instance3D {
    Matrix4 model;
    float color[4];
    float glow;  // 1: drawn in its own colour, unlit (a lit lamp, a checkpoint)
};

// Every texture is drawn at this many of its pixels to a unit of the world.
constexpr float kTexelsPerUnit = 8;

// The faces of a box of `size` around its middle, turned and placed by `pose` (no scale), in
// `color`. With a texture of `tile` units (width, height), a flat box (under a unit high: a road,
// a pavement) takes it on its top, its picture's width along the longer side; a taller one (a
// building) on its sides, rows counted from the ground up. A zero tile means no texture.
void AppendBox(std::vector<Vertex3D>& out, const Matrix4& pose, Vector3 size, Color color,
               Vector2 tile = {0, 0});

// A mesh file of assets/meshes (see tools/art3d/generate). Throws std::runtime_error naming the
// file and what is wrong with it.
std::vector<Vertex3D> ReadMeshFile(const std::string& path);

}  // namespace engine
