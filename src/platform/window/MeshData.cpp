/*
 * Builds triangle corners for the 3D view, either computed for a box or read from a JSON mesh
 * file. Both routes finish each triangle with Orient, which makes the winding agree with the
 * normal, so neither has to supply corners in a set order. Box corners come out already placed by
 * the pose, take a plain colour and may be textured; file corners stay as written, may take the
 * instance's colour and are never textured.
 */
#include "platform/window/MeshData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

// `w` is 1 for a point, which takes the translation in column 3, and 0 for a direction, which must
// only be turned.
Vector3 Apply(const Matrix4& m, Vector3 p, float w) {
    return {m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3) * w,
            m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3) * w,
            m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3) * w};
}

Vertex3D Corner(Vector3 p, Vector3 n, Color c, float u, float v, bool textured) {
    return {{p.x, p.y, p.z},       {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {u, v}, 0,
            textured ? 1.0f : 0.0f};
}

// Every triangle faces the way its normal points when its corners turn counter-clockwise about
// it; the view culls the other side.
void Orient(Vertex3D* corners) {
    auto at = [&](int i) {
        return Vector3{corners[i].position[0], corners[i].position[1], corners[i].position[2]};
    };
    const Vector3 n{corners[0].normal[0], corners[0].normal[1], corners[0].normal[2]};
    // A negative dot product means the corners turn clockwise about the normal; swapping two of
    // them reverses that. Only the first corner's normal is looked at.
    if (Vector3::Dot(Vector3::Cross(at(1) - at(0), at(2) - at(0)), n) < 0)
        std::swap(corners[1], corners[2]);
}

}  // namespace

void AppendBox(std::vector<Vertex3D>& out, const Matrix4& pose, Vector3 size, Color color,
               Vector2 tile) {
    const Vector3 h = size * 0.5f;
    const bool flat = size.y < 1;
    const bool hasTexture = tile.x > 0 && tile.y > 0;
    // Each face: its normal and two edge axes (u, v) with their half lengths.
    struct Face {
        Vector3 normal, u, v;
        float hu, hv;
        bool textured;
    };
    // The top's u axis follows the longer side, so a road's picture runs the same way whether the
    // road lies along x or z.
    const bool longX = size.x >= size.z;
    const Face faces[] = {
        {{0, 1, 0},
         longX ? Vector3{1, 0, 0} : Vector3{0, 0, 1},
         longX ? Vector3{0, 0, 1} : Vector3{1, 0, 0},
         longX ? h.x : h.z,
         longX ? h.z : h.x,
         flat},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, h.x, h.z, false},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, h.z, h.y, !flat},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, h.z, h.y, !flat},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, h.x, h.y, !flat},
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, h.x, h.y, !flat},
    };
    for (const Face& face : faces) {
        // Half the box's size along the normal: for a half size of (2, 3, 4), the bottom face
        // gives 3.
        const float depth = std::abs(Vector3::Dot(face.normal, h));
        const bool textured = hasTexture && face.textured;
        const Vector3 n = Apply(pose, face.normal, 0);
        Vertex3D quad[4];
        const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
            const Vector3 local =
                face.normal * depth + face.u * (su[k] * face.hu) + face.v * (sv[k] * face.hv);
            // From the face's first corner: a texture starts at a road's edge, a floor's foot.
            const float u = (su[k] + 1) * face.hu / (tile.x > 0 ? tile.x : 1);
            // Tile sizes of 0 are replaced by 1 to avoid dividing by 0. A top 20 units long with a
            // tile 4 wide has u from 0 to 5, so the picture repeats five times.
            const float along = (sv[k] + 1) * face.hv / (tile.y > 0 ? tile.y : 1);
            // On a side, v is 1 at the foot and falls with height: a wall 12 high with a tile 4
            // high runs from 1 to -2, so a whole picture starts at the ground.
            const float v = face.normal.y == 0 ? 1 - along : along;
            quad[k] = Corner(Apply(pose, local, 1), n, color, u, v, textured);
        }
        // Two triangles share the diagonal from corner 0 to corner 2. On some faces, such as +x, u
        // and v turn against the normal, so Orient has to swap corners in both.
        Vertex3D tris[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
        Orient(tris);
        Orient(tris + 3);
        out.insert(out.end(), tris, tris + 6);
    }
}

std::vector<Vertex3D> ReadMeshFile(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so fails
    // the check below.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    constexpr std::size_t kPerCorner = 10;
    if (!doc.is_object() || !doc.contains("vertices") || !doc["vertices"].is_array())
        throw std::runtime_error(path + ": not a mesh (an object with a \"vertices\" list)");
    const nlohmann::json& numbers = doc["vertices"];
    // A triangle takes 30 numbers: 60 make two triangles and 45 are refused. An empty list passes
    // and gives no corners.
    if (numbers.size() % (3 * kPerCorner) != 0)
        throw std::runtime_error(path + ": \"vertices\" holds " + std::to_string(numbers.size()) +
                                 " numbers, not whole triangles of 3 x 10");
    std::vector<Vertex3D> out;
    out.reserve(numbers.size() / kPerCorner);
    for (std::size_t i = 0; i < numbers.size(); i += kPerCorner) {
        float f[kPerCorner];
        for (std::size_t k = 0; k < kPerCorner; ++k) {
            if (!numbers[i + k].is_number())
                throw std::runtime_error(path + ": \"vertices\"[" + std::to_string(i + k) +
                                         "] is not a number");
            f[k] = numbers[i + k].get<float>();
        }
        // Ten numbers in order: position, normal, red, green and blue, then the paint flag, where
        // anything but 0 counts as 1. Alpha is fixed at 1.
        out.push_back({{f[0], f[1], f[2]},
                       {f[3], f[4], f[5]},
                       {f[6], f[7], f[8], 1},
                       {0, 0},
                       f[9] != 0 ? 1.0f : 0.0f,
                       0});
        // Runs once a triangle's third corner is in.
        if (out.size() % 3 == 0)
            Orient(&out[out.size() - 3]);
    }
    return out;
}

}  // namespace engine
