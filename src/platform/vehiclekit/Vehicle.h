#pragma once
// A drivable vehicle. While someone drives it, the driver's parent is the seat object, which
// sits two levels below the vehicle's object (vehicle / body / seat), so the vehicle is three
// levels up from the driver. Car seats are tagged "car"; the vehicle's object is tagged
// "Vehicle" and carries the Rigidbody that moves it.
//
// Each physics step it drives by a kinematic bicycle model: the pedals change its speed along
// its heading (up to `topSpeed`, `reverseSpeed` backwards), the wheel turns it by
// speed / wheelBase * tan(steering angle), and the body's velocity is set along the new heading.
// Its speed is read back from the body first, so a contact that cut the body's speed slows it.
// The vehicle the game controller's driver sits in follows the controller's controls; one given
// controls of its own (AI traffic) follows those; any other is left to its body.
//
// Driven by the controller (the player or the autopilot), it handles like a bus: the wheel turns
// in over a third of a second, the lock narrows with speed so that a turn pulls at most about
// 0.6 g, and a turn scrubs speed. A glancing hit on a wall turns it along the wall with the speed
// the wall left it; a head-on hit stops it with a small bounce back.
#include <array>
#include <bit>
#include <cstdint>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehiclekit/VehicleControls.h"

namespace engine {

class Vehicle : public Behaviour {
  public:
    // The most a turn of the controller's vehicle may pull sideways at speed, units/s² (about
    // 0.6 g): its lock narrows to keep within it.
    static constexpr float kMaxLateral = 6.0f;

    static void Describe(Fields<Vehicle>& f);

    GameObject* seat() const { return seat_.Get(); }
    // Where a driver stands after getting out: the exit point, or beside the driver's door.
    Vector3 ExitPosition() const;
    // Signed speed along the heading, units/s.
    float speed() const {
        const Rigidbody* body = Body();
        return body ? Vector3::Dot(body->velocity(), heading()) : 0.0f;
    }
    // Where it points on the ground, a unit vector (forward when it points straight up or down).
    // Traffic asks several times a step of every vehicle near it: the rotation is compared, bit
    // for bit, with the one last asked about, and the heading worked out only when it differs.
    Vector3 heading() const {
        const Quaternion rotation = gameObject().transform().rotation();
        if (heading_.known &&
            std::bit_cast<RotationBits>(rotation) == std::bit_cast<RotationBits>(heading_.rotation))
            return heading_.heading;
        return HeadingOf(rotation);
    }
    // Moving backwards; a bus rolling back a hair (under 0.2 units/s) is not reversing.
    bool reversing() const { return speed() < -0.2f; }
    float topSpeed() const { return topSpeed_; }
    float braking() const { return braking_; }
    float maxSteerAngle() const { return maxSteerAngle_; }
    void SetModel(float topSpeed, float acceleration, float maxSteerAngle);
    // Someone drives it: the game controller's driver sits here, or it has controls of its own.
    bool driven() const { return ControlsNow() != nullptr; }
    // AI traffic: it drives by controls of its own.
    bool ownControls() const { return ownControls_; }
    // The controls used while the game controller's driver does not sit here.
    void SetControls(const VehicleControls& controls) {
        controls_ = controls;
        ownControls_ = true;
    }

    // Joins the game controller's vehicles.
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Solid contacts begun so far, and the relative speed of the last one: for the sounds and
    // the camera of whoever listens.
    int impacts() const { return impacts_; }
    float impactSpeed() const { return impactSpeed_; }

  private:
    // The controls that drive it now; null when nobody does.
    const VehicleControls* ControlsNow() const { return ControlsNow(engine()); }
    const VehicleControls* ControlsNow(Engine& engine) const;
    // Asked for several times a step by the vehicle and by traffic around it: the body kept
    // is used while it lives.
    Rigidbody* Body() const {
        Rigidbody* body = body_.Get();
        return body ? body : FindBody();
    }
    Rigidbody* FindBody() const;
    // The speed along the heading after last step's contacts, turning along a wall or bouncing
    // off one.
    float SpeedAfterContacts(Rigidbody& body);
    float SteerAngle(const VehicleControls& controls, float speed, float dt, bool player);
    // Works out the heading of this rotation and keeps it.
    Vector3 HeadingOf(const Quaternion& rotation) const;
    using RotationBits = std::array<std::uint64_t, 2>;

    Handle<GameObject> seat_;
    Handle<Transform> exitPoint_;
    float topSpeed_ = 20;
    float acceleration_ = 5;
    float braking_ = 12;
    float reverseSpeed_ = 5;
    float maxSteerAngle_ = 35;
    float wheelBase_ = 4;
    VehicleControls controls_;
    bool ownControls_ = false;
    float steer_ = 0;       // where the player's wheel is, -1..1
    float bounceFrom_ = 0;  // the speed of a hit on something fixed, until the next step
    int impacts_ = 0;
    float impactSpeed_ = 0;
    mutable Handle<Rigidbody> body_;
    // The heading of the last rotation asked about: a vehicle that stands or drives straight
    // asks about the same rotation again, several times a step.
    struct Known {
        bool known = false;
        Quaternion rotation;
        Vector3 heading;
    };
    mutable Known heading_;
};

}  // namespace engine
