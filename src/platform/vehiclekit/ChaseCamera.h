#pragma once
// The vehicle kit's chase camera: it moves its own object (the one with the scene's Camera) on a
// spring towards a place behind and above the player, the vehicle being driven or else the
// driver on foot, and looks at a point above the player a little ahead along its speed. The
// faster the vehicle goes, the farther back the camera pulls. It follows in physics steps, so
// where it stands depends on the game's steps and not on the frame rate: a headless run sees
// what a window would. It jumps straight to its place when the player changes (getting in or
// out) or when the player is suddenly far from it (a new level, a teleport). An impact of the
// vehicle being driven shakes it for a moment, the harder the hit the more (the shake rides on
// the spring's place and never moves the spring itself).
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class GameController;
class Transform;
class Vehicle;

class ChaseCamera : public Behaviour {
  public:
    static void Describe(Fields<ChaseCamera>& f);

    void Start() override;
    void FixedUpdate() override;
    // Where the shake puts the camera off the spring's place now; zero while none goes on.
    Vector3 shake() const { return shake_; }

    // Impacts slower than this (relative speed, units/s) do not shake the camera.
    static constexpr float kShakeAbove = 2.0f;
    static constexpr float kShakeSeconds = 0.4f;
    // The largest offset, units, and how much a unit/s of impact speed gives.
    static constexpr float kMaxShake = 0.6f, kShakePerSpeed = 0.04f;

  private:
    struct Aim {
        Vector3 position;
        Vector3 lookAt;
    };
    // Where the camera wants to be, behind the controller's player as it stands now; false with
    // no player.
    bool Desired(const GameController& controller, Aim& aim) const;
    void Place(const Aim& aim);
    // Starts a shake for a new impact of the vehicle; the offset of the shake going on now.
    void WatchImpacts(const Vehicle* vehicle, bool changed);
    Vector3 Shake();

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
    Vector3 place_;  // where the spring has the camera, before any shake
    Vector3 lookAt_;
    int impactsSeen_ = 0;  // of the vehicle followed
    float shakeLeft_ = 0;  // seconds
    float shakeSize_ = 0;  // units
    Vector3 shake_;
};

}  // namespace engine
