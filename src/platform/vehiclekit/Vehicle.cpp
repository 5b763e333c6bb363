#include "platform/vehiclekit/Vehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehiclekit/GameController.h"

namespace engine {

namespace {
// Without an exit point the driver steps out this far to the vehicle's left.
constexpr float kDoorDistance = 2.0f;
// Rolling resistance with no pedal pressed, units/s².
constexpr float kCoastDeceleration = 1.5f;
constexpr float kDegToRad = 3.14159265f / 180.0f;

float Toward(float value, float target, float maxStep) {
    if (value < target)
        return std::min(target, value + maxStep);
    return std::max(target, value - maxStep);
}

Vector3 Heading(const Transform& transform) {
    Vector3 forward = transform.forward();
    forward.y = 0;
    const float length = forward.Magnitude();
    return length > 1e-6f ? forward / length : Vector3::forward();
}
}  // namespace

void Vehicle::Describe(Fields<Vehicle>& f) {
    f.Add("seat", &Vehicle::seat_)
        .Add("exitPoint", &Vehicle::exitPoint_)
        .Add("topSpeed", &Vehicle::topSpeed_)
        .Add("acceleration", &Vehicle::acceleration_)
        .Add("braking", &Vehicle::braking_)
        .Add("reverseSpeed", &Vehicle::reverseSpeed_)
        .Add("maxSteerAngle", &Vehicle::maxSteerAngle_)
        .Add("wheelBase", &Vehicle::wheelBase_);
}

Vector3 Vehicle::ExitPosition() const {
    if (Transform* exit = exitPoint_.Get())
        return exit->position();
    return transform().position() - transform().right() * kDoorDistance;
}

void Vehicle::OnEnable() {
    if (GameController* controller = GameController::Instance())
        controller->AddVehicle(*this);
}

Rigidbody* Vehicle::Body() const {
    if (!body_)
        body_ = GetComponent<Rigidbody>();
    return body_.Get();
}

float Vehicle::speed() const {
    const Rigidbody* body = Body();
    return body ? Vector3::Dot(body->velocity(), Heading(transform())) : 0.0f;
}

void Vehicle::SetModel(float topSpeed, float acceleration, float maxSteerAngle) {
    topSpeed_ = topSpeed;
    acceleration_ = acceleration;
    maxSteerAngle_ = maxSteerAngle;
}

const VehicleControls* Vehicle::ControlsNow() const {
    GameController* controller = GameController::Instance();
    if (controller && controller->drivenVehicle() == this)
        return &controller->controls();
    return ownControls_ ? &controls_ : nullptr;
}

void Vehicle::FixedUpdate() {
    Rigidbody* body = Body();
    const VehicleControls* controls = ControlsNow();
    if (!body || body->isKinematic() || !controls)
        return;
    const VehicleControls& c = *controls;
    const float dt = static_cast<float>(time().fixedDeltaTime());
    const float throttle = std::clamp(c.throttle, 0.0f, 1.0f);
    const float brake = std::clamp(c.brake, 0.0f, 1.0f);
    float v = speed();
    if (c.handbrake) {
        v = Toward(v, 0, braking_ * 1.5f * dt);
    } else if (brake > 0 && v > 0.1f) {
        v = Toward(v, 0, braking_ * brake * dt);
    } else if (brake > 0 && throttle == 0) {
        v = Toward(v, -reverseSpeed_, acceleration_ * brake * dt);
    } else if (throttle > 0) {
        v = v < 0 ? Toward(v, 0, braking_ * throttle * dt)
                  : Toward(v, topSpeed_, acceleration_ * throttle * dt);
    } else {
        v = Toward(v, 0, kCoastDeceleration * dt);
    }
    const float steer = std::clamp(c.steering, -1.0f, 1.0f) * maxSteerAngle_ * kDegToRad;
    if (std::fabs(v) > 1e-3f && std::fabs(steer) > 1e-4f && wheelBase_ > 0) {
        const float yaw = v / wheelBase_ * std::tan(steer) * dt / kDegToRad;
        transform().SetRotation(Quaternion::AngleAxis(yaw, Vector3::up()) * transform().rotation());
    }
    body->SetVelocity(Heading(transform()) * v);
}

}  // namespace engine
