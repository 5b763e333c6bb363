#pragma once
// A camera: it sees what lies in its view volume, from its object's position along its forward
// direction, within its vertical field of view (the horizontal one follows from the aspect
// ratio), between the near and the far clip distances. Only enabled cameras on active objects
// see anything. A window draws through the same volume (Projection), so what the game counts as
// seen is what a player would see.
#include "platform/base/Math.h"
#include "platform/base/Matrix4.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Camera : public Behaviour {
  public:
    static void Describe(Fields<Camera>& f);

    float fieldOfView() const { return fieldOfView_; }
    float farClipPlane() const { return farClipPlane_; }
    float nearClipPlane() const { return nearClipPlane_; }
    float aspect() const { return aspect_; }
    // A window's own shape, so that its picture is not stretched.
    void SetAspect(float ratio) { aspect_ = ratio; }

    // Whether any part of the sphere lies in the view volume.
    bool Sees(Vector3 center, float radius) const;
    // The perspective of the view volume, from view space (x right, y up, z forward) to OpenGL's
    // clip space.
    Matrix4 Projection() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    float aspect_ = 16.0f / 9.0f;  // a landscape phone screen
};

}  // namespace engine
