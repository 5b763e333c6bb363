/*
 * Each physics step, works out where the camera should stand and look, then closes part of the
 * gap. Desired turns the player's pose and speed into an aim, FixedUpdate chooses between a jump
 * and a spring step, and Place writes the result to the transform. The spring's own state is
 * place_ and lookAt_, kept free of shake. WatchImpacts has to run before Place, which draws the
 * current offset from Shake.
 */
#include "platform/vehiclekit/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

void ChaseCamera::Describe(Fields<ChaseCamera>& f) {
    f.Add("distance", &ChaseCamera::distance_)
        .Add("height", &ChaseCamera::height_)
        .Add("footDistance", &ChaseCamera::footDistance_)
        .Add("footHeight", &ChaseCamera::footHeight_)
        .Add("lookHeight", &ChaseCamera::lookHeight_)
        .Add("lookAhead", &ChaseCamera::lookAhead_)
        .Add("pullBack", &ChaseCamera::pullBack_)
        .Add("stiffness", &ChaseCamera::stiffness_)
        .Add("snapDistance", &ChaseCamera::snapDistance_);
}

bool ChaseCamera::Desired(const GameController& controller, Aim& aim) const {
    const Vehicle* vehicle = controller.drivenVehicle();
    const GameObject* player = vehicle ? &vehicle->gameObject() : controller.driver();
    if (!player)
        return false;
    const Transform& at = player->transform();
    // Level with the ground, so that a tilted body does not tip the camera.
    Vector3 heading = at.rotation() * Vector3::forward();
    heading.y = 0;
    // A body pointing straight up or down leaves no length to normalize, so the world's forward
    // stands in.
    heading = heading.Magnitude() > 1e-4f ? heading.Normalized() : Vector3::forward();
    const float speed = vehicle ? vehicle->speed() : 0.0f;
    // With the defaults, 20 units/s puts the camera 13 + 0.25 * 20 = 18 units back and the look
    // point 10 ahead; a negative speed still pulls back but looks behind.
    const float back = vehicle ? distance_ + pullBack_ * std::abs(speed) : footDistance_;
    const float up = vehicle ? height_ : footHeight_;
    aim.position = at.position() - heading * back + Vector3::up() * up;
    aim.lookAt = at.position() + heading * (speed * lookAhead_) + Vector3::up() * lookHeight_;
    return true;
}

void ChaseCamera::Place(const Aim& aim) {
    place_ = aim.position;
    lookAt_ = aim.lookAt;
    shake_ = Shake();
    transform().SetPosition(place_ + shake_);
    // The same offset on both ends shifts the view without turning it.
    transform().LookAt(lookAt_ + shake_);
}

// A change of player only records the count, so hits a vehicle took earlier cause no shake. On
// foot the recorded count is 0, which keeps the null vehicle from being read.
void ChaseCamera::WatchImpacts(const Vehicle* vehicle, bool changed) {
    const int impacts = vehicle ? vehicle->impacts() : 0;
    if (!changed && impacts > impactsSeen_ && vehicle->impactSpeed() > kShakeAbove) {
        // A hit at 10 units/s gives 0.4 units; from 15 up the cap of 0.6 holds.
        shakeSize_ = std::min(kMaxShake, vehicle->impactSpeed() * kShakePerSpeed);
        shakeLeft_ = kShakeSeconds;
    }
    impactsSeen_ = impacts;
}

Vector3 ChaseCamera::Shake() {
    if (shakeLeft_ <= 0)
        return Vector3::zero();
    // A quick wobble across and up and down, dying away; the same steps shake the same.
    const float t = kShakeSeconds - shakeLeft_;
    // Fades in a straight line: half the size with 0.2 s left.
    const float size = shakeSize_ * shakeLeft_ / kShakeSeconds;
    shakeLeft_ -= static_cast<float>(engine().time().fixedDeltaTime());
    const Vector3 across = transform().rotation() * Vector3::right();
    return across * (size * std::sin(t * 90.0f)) + Vector3::up() * (size * std::sin(t * 70.0f));
}

void ChaseCamera::Start() {
    Aim aim;
    if (const GameController* controller = GameController::Instance(engine());
        controller && Desired(*controller, aim))
        Place(aim);
}

void ChaseCamera::FixedUpdate() {
    const GameController* controller = GameController::Instance(engine());
    Aim aim;
    if (!controller || !Desired(*controller, aim))
        return;
    const Vehicle* vehicle = controller->drivenVehicle();
    Transform* followed = vehicle ? &vehicle->transform() : &controller->driver()->transform();
    const bool changed = followed_.Get() != followed;
    const bool jump = changed || Vector3::Distance(place_, aim.position) > snapDistance_;
    followed_ = followed;
    WatchImpacts(vehicle, changed);
    if (jump) {
        Place(aim);
        return;
    }
    // The gap closes by the same share each step, whatever the distance: a damped spring.
    const float share =
        1.0f - std::exp(-stiffness_ * static_cast<float>(engine().time().fixedDeltaTime()));
    // At stiffness 4 and a 0.02 s step, the share is about 0.077.
    Place({place_ + (aim.position - place_) * share, lookAt_ + (aim.lookAt - lookAt_) * share});
}

}  // namespace engine
