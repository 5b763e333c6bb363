#pragma once
// A 4 x 4 matrix of floats in column order, as OpenGL reads it: poses (rotation, scale and place),
// a camera's view and its perspective. The world's axes are x right, y up and z forward, and a
// view looks along its z, so nothing is mirrored between the world and the screen.
#include <array>

#include "platform/base/Math.h"

namespace engine {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }

    Matrix4 operator*(const Matrix4& o) const {
        Matrix4 r;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                float sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += at(row, k) * o.at(k, column);
                r.at(row, column) = sum;
            }
        }
        return r;
    }

    // Scales by `scale`, then turns by `rotation`, then moves to `position`.
    static Matrix4 Pose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::one()) {
        Matrix4 r;
        const Vector3 axes[3] = {rotation * Vector3::right() * scale.x,
                                 rotation * Vector3::up() * scale.y,
                                 rotation * Vector3::forward() * scale.z};
        for (int c = 0; c < 3; ++c) {
            r.at(0, c) = axes[c].x;
            r.at(1, c) = axes[c].y;
            r.at(2, c) = axes[c].z;
        }
        r.at(0, 3) = position.x;
        r.at(1, 3) = position.y;
        r.at(2, 3) = position.z;
        return r;
    }

    // From the world into the space of a viewer standing at `position`, turned by `rotation`.
    static Matrix4 View(Vector3 position, Quaternion rotation) {
        const Quaternion inverse = rotation.Inverse();
        const Vector3 moved = inverse * (position * -1.0f);
        return Pose(moved, inverse);
    }
};

}  // namespace engine
