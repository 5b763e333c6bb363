/*
 * Tests spheres against a perspective view volume and builds the projection matrix of that volume,
 * both from the same field of view, clip distances and aspect. Enabling puts the camera in
 * RenderWorld's list and disabling takes it out; Renderer goes through that list and calls Sees
 * with its bounding sphere.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderWorld.h"

namespace engine {

void Camera::Describe(Fields<Camera>& f) {
    f.Add("fieldOfView", &Camera::fieldOfView_)
        .Add("nearClipPlane", &Camera::nearClipPlane_)
        .Add("farClipPlane", &Camera::farClipPlane_)
        .Add("aspect", &Camera::aspect_);
}

bool Camera::Sees(Vector3 center, float radius) const {
    const Quaternion rotation = transform().rotation();
    const Vector3 forward = rotation * Vector3::forward();
    const Vector3 up = rotation * Vector3::up();
    const Vector3 right = rotation * Vector3::right();
    const Vector3 offset = center - transform().position();
    const float depth = Vector3::Dot(offset, forward);
    if (depth + radius < nearClipPlane_ || depth - radius > farClipPlane_)
        return false;
    // Each side plane passes through the camera; its inward normal leans towards forward.
    const float halfHeight = fieldOfView_ * 0.5f * std::numbers::pi_v<float> / 180.0f;
    // The aspect scales the tangent, not the angle: 60 degrees high at 16:9 gives atan(0.577 *
    // 1.778), about 45.7 degrees to each side, not 53.3.
    const float halfWidth = std::atan(std::tan(halfHeight) * aspect_);
    auto inside = [&](float halfAngle, Vector3 side) {
        const Vector3 normal = forward * std::sin(halfAngle) - side * std::cos(halfAngle);
        return Vector3::Dot(offset, normal) >= -radius;
    };
    // Negating the side vector mirrors the plane, so one test serves both edges of each pair.
    return inside(halfHeight, up) && inside(halfHeight, -up) && inside(halfWidth, right) &&
           inside(halfWidth, -right);
}

Matrix4 Camera::Projection() const {
    const float halfHeight = fieldOfView_ * 0.5f * std::numbers::pi_v<float> / 180.0f;
    const float f = 1.0f / std::tan(halfHeight);
    const float n = nearClipPlane_, d = farClipPlane_;
    Matrix4 p;
    p.at(0, 0) = f / aspect_;
    p.at(1, 1) = f;
    // With w = z from row 3, the near distance lands on -1 and the far one on +1 after the divide;
    // equal distances would divide by zero.
    p.at(2, 2) = (d + n) / (d - n);
    p.at(2, 3) = -2 * d * n / (d - n);
    p.at(3, 2) = 1;
    p.at(3, 3) = 0;
    return p;
}

void Camera::OnEnable() {
    engine().Module<RenderWorld>().Add(*this);
}

void Camera::OnDisable() {
    engine().Module<RenderWorld>().Remove(*this);
}

}  // namespace engine
