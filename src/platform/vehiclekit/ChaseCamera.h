#pragma once
// The vehicle kit's chase camera: it moves its own object (the one with the scene's Camera) on a
// spring towards a place behind and above the player, the vehicle being driven or else the
// driver on foot, and looks at a point above the player a little ahead along its speed. The
// faster the vehicle goes, the farther back the camera pulls. It follows in physics steps, so
// where it stands depends on the game's steps and not on the frame rate: a headless run sees
// what a window would. It jumps straight to its place when the player changes (getting in or
// out) or when the player is suddenly far from it (a new level, a teleport).
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Transform;

class ChaseCamera : public Behaviour {
  public:
    static void Describe(Fields<ChaseCamera>& f);

    void Start() override;
    void FixedUpdate() override;

  private:
    struct Aim {
        Vector3 position;
        Vector3 lookAt;
    };
    // Where the camera wants to be, behind the player as it stands now; false with no player.
    bool Desired(Aim& aim) const;
    void Place(const Aim& aim);

    // Behind and above a vehicle being driven, in units.
    float distance_ = 13;
    float height_ = 5.5f;
    // Behind and above the driver on foot.
    float footDistance_ = 5;
    float footHeight_ = 2.5f;
    // How high above the player's feet the camera looks.
    float lookHeight_ = 1.5f;
    // Seconds of the vehicle's speed the look point leads by.
    float lookAhead_ = 0.5f;
    // Units pulled back per unit/s of the vehicle's speed.
    float pullBack_ = 0.25f;
    // How fast the spring closes the gap, per second.
    float stiffness_ = 4;
    // Farther than this from its place, the camera jumps there.
    float snapDistance_ = 60;

    Handle<Transform> followed_;
    Vector3 lookAt_;
};

}  // namespace engine
