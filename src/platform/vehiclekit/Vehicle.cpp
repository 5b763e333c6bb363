#include "platform/vehiclekit/Vehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/PedestrianController.h"

namespace engine {

namespace {
// Without an exit point the driver steps out this far to the vehicle's left.
constexpr float kDoorDistance = 2.0f;
// Rolling resistance with no pedal pressed, units/s².
constexpr float kCoastDeceleration = 1.5f;
constexpr float kDegToRad = 3.14159265f / 180.0f;
// The player's wheel: from straight to full lock in 1 / kSteerRate s.
constexpr float kSteerRate = 3.0f;
// Share of the sideways pull taken off the speed per second.
constexpr float kTurnScrub = 0.12f;
// A hit on something that does not move, faster than this, may bounce the bus back.
constexpr float kBounceAbove = 3.0f;
// Head on is when less than this share of the hit's speed is left along the heading.
constexpr float kHeadOnKept = 0.3f;
// The bounce: this share of the hit's speed, backwards, at most kMaxBounce.
constexpr float kBounce = 0.15f;
constexpr float kMaxBounce = 2.5f;
// A slide along a wall: the body moves at least kSlideFrom and off its heading by more than
// acos(kAligned), yet less than acos(kGlancing); the heading turns kTurnAlongWall of the way
// each step.
constexpr float kSlideFrom = 0.5f;
constexpr float kAligned = 0.999f;
constexpr float kGlancing = 0.2f;
constexpr float kTurnAlongWall = 0.5f;

float Toward(float value, float target, float maxStep) {
    if (value < target)
        return std::min(target, value + maxStep);
    return std::max(target, value - maxStep);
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
    if (GameController* controller = GameController::Instance(engine()))
        controller->AddVehicle(*this);
}

Rigidbody* Vehicle::FindBody() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    body_ = body;
    return body;
}

Vector3 Vehicle::HeadingOf(const Quaternion& rotation) const {
    Vector3 forward = rotation * Vector3::forward();
    forward.y = 0;
    const float length = forward.Magnitude();
    heading_ = {true, rotation, length > 1e-6f ? forward / length : Vector3::forward()};
    return heading_.heading;
}

void Vehicle::SetModel(float topSpeed, float acceleration, float maxSteerAngle) {
    topSpeed_ = topSpeed;
    acceleration_ = acceleration;
    maxSteerAngle_ = maxSteerAngle;
}

const VehicleControls* Vehicle::ControlsNow(Engine& engine) const {
    GameController* controller = GameController::Instance(engine);
    if (controller && controller->drivenVehicle() == this)
        return &controller->controls();
    return ownControls_ ? &controls_ : nullptr;
}

float Vehicle::SpeedAfterContacts(Rigidbody& body) {
    Vector3 moving = body.velocity();
    moving.y = 0;
    const Vector3 ahead = heading();
    float v = Vector3::Dot(moving, ahead);
    const float hit = bounceFrom_;
    bounceFrom_ = 0;
    // Head on: the wall took nearly all the speed; the bus comes back off it a little.
    if (hit > 0 && std::fabs(v) < kHeadOnKept * hit)
        return -std::min(kBounce * hit, kMaxBounce);
    // Glancing: a contact turned the body's way from the heading; the bus turns along the wall
    // and keeps what speed the wall left it.
    const float movingSpeed = moving.Magnitude();
    if (movingSpeed < kSlideFrom || std::fabs(v) >= kAligned * movingSpeed ||
        std::fabs(v) < kGlancing * movingSpeed)
        return v;
    const Vector3 way = (v < 0 ? moving * -1.0f : moving) / movingSpeed;
    const float off = std::atan2(Vector3::Cross(ahead, way).y, Vector3::Dot(ahead, way));
    transform().SetRotation(Quaternion::AngleAxis(off * kTurnAlongWall / kDegToRad, Vector3::up()) *
                            transform().rotation());
    return Vector3::Dot(moving, heading());
}

float Vehicle::SteerAngle(const VehicleControls& c, float v, float dt, bool player) {
    const float wanted = std::clamp(c.steering, -1.0f, 1.0f);
    if (!player)
        return wanted * maxSteerAngle_ * kDegToRad;
    // The wheel turns at steerRate; at speed the lock narrows so that a turn pulls no more than
    // maxLateral sideways.
    steer_ = Toward(steer_, wanted, kSteerRate * dt);
    float angle = steer_ * maxSteerAngle_ * kDegToRad;
    if (std::fabs(v) > 0.5f && wheelBase_ > 0) {
        const float lock = std::atan(Vehicle::kMaxLateral * wheelBase_ / (v * v));
        angle = std::clamp(angle, -lock, lock);
    }
    return angle;
}

void Vehicle::OnCollisionEnter(const Collision& collision) {
    impactSpeed_ = collision.relativeSpeed();
    ++impacts_;
    // Walls bounce; a pedestrian, though it has no body either, is run down.
    if (!collision.rigidbody && impactSpeed_ > kBounceAbove &&
        !collision.gameObject().GetComponent<PedestrianController>())
        bounceFrom_ = impactSpeed_;
}

void Vehicle::FixedUpdate() {
    Rigidbody* body = Body();
    Engine& engine = this->engine();
    const VehicleControls* controls = ControlsNow(engine);
    if (!body || body->isKinematic() || !controls)
        return;
    const VehicleControls& c = *controls;
    const bool player = controls != &controls_;
    const float dt = static_cast<float>(engine.time().fixedDeltaTime());
    const float throttle = std::clamp(c.throttle, 0.0f, 1.0f);
    const float brake = std::clamp(c.brake, 0.0f, 1.0f);
    float v = player ? SpeedAfterContacts(*body) : speed();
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
    const float steer = SteerAngle(c, v, dt, player);
    if (std::fabs(v) > 1e-3f && std::fabs(steer) > 1e-4f && wheelBase_ > 0) {
        const float turn = std::tan(steer) / wheelBase_;
        const float yaw = v * turn * dt / kDegToRad;
        transform().SetRotation(Quaternion::AngleAxis(yaw, Vector3::up()) * transform().rotation());
        // Tyres scrub in a turn: the harder it pulls sideways, the more speed it costs.
        if (player)
            v = Toward(v, 0, kTurnScrub * v * v * std::fabs(turn) * dt);
    }
    body->SetVelocity(heading() * v);
}

}  // namespace engine
