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
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/VehicleControls.h"

namespace engine {

class Rigidbody;

class Vehicle : public Behaviour {
  public:
    static void Describe(Fields<Vehicle>& f);

    GameObject* seat() const { return seat_.Get(); }
    // Where a driver stands after getting out: the exit point, or beside the driver's door.
    Vector3 ExitPosition() const;
    // Signed speed along the heading, units/s.
    float speed() const;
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

  private:
    // The controls that drive it now; null when nobody does.
    const VehicleControls* ControlsNow() const;
    Rigidbody* Body() const;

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
    mutable Handle<Rigidbody> body_;
};

}  // namespace engine
