/*
 * Keeps track of who drives what, and turns the stick into walking. A set driven_ means driver_ is
 * seated; GetInVehicle and GetOutOfVehicle change that pair together with the driver's parent and
 * its seated flag, while Awake takes it from the scene. The door methods add the checks for reach
 * and boarding, then hand over to GetInVehicle. In each physics step the autopilot, if on, writes
 * controls_ before Walk reads them.
 */
#include "platform/vehiclekit/GameController.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehiclekit/Driver.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

namespace {
// An object without a Driver component can still be seated; it just has no flag to set.
void TellDriver(GameObject& driver, bool seated) {
    if (auto* walker = driver.GetComponent<Driver>())
        walker->SetSeated(seated);
}
}  // namespace

void GameController::Describe(Fields<GameController>& f) {
    f.Add("driver", &GameController::driver_);
}

GameController* GameController::Instance(Engine& engine) {
    return InstanceSlot<GameController>::Find(engine);
}

GameObject* GameController::player() const {
    return driven_ ? &driven_->gameObject() : driver_.Get();
}

void GameController::Awake() {
    InstanceSlot<GameController>::Claim(*this);
    GameObject* driver = driver_.Get();
    // Only the handle and the flag are set here; the driver's place under the vehicle stays as the
    // scene has it.
    if (driver && driver->parent()) {
        driven_ = driver->GetComponentInParent<Vehicle>();
        if (driven_)
            TellDriver(*driver, true);
    }
}

// Both refusals come before anything changes, so a failed call leaves the present driver seated.
// Neither distance nor whether the vehicle is already driven is checked here; GetInAtDoor does
// that.
bool GameController::GetInVehicle(GameObject& driver, Vehicle& vehicle) {
    GameObject* seat = vehicle.seat();
    if (!seat) {
        log().Error("GameController: " + vehicle.gameObject().Path() + " has no seat");
        return false;
    }
    // Seating the vehicle (or what holds it) in its own seat would parent an object below itself.
    for (const Transform* above = &seat->transform(); above; above = above->parent()) {
        if (above == &driver.transform()) {
            log().Error("GameController: " + driver.Path() + " cannot drive " +
                        vehicle.gameObject().Path() + ", which it holds");
            return false;
        }
    }
    // Must come before driver_ is reassigned: it takes out whoever driver_ names, which may be
    // someone other than the new driver.
    GetOutOfVehicle();
    driver.transform().SetParent(&seat->transform(), false);
    driver.transform().SetLocalPosition(Vector3::zero());
    driver.transform().SetLocalRotation(Quaternion::identity());
    TellDriver(driver, true);
    driver_ = &driver;
    driven_ = &vehicle;
    return true;
}

namespace {
// How far the driver stands from the vehicle's door, on the ground.
float DoorDistance(const GameObject& driver, const Vehicle& vehicle) {
    Vector3 apart = driver.transform().position() - vehicle.ExitPosition();
    // Height is ignored: a door 3 units across and 5 up counts as 3 away.
    apart.y = 0;
    return apart.Magnitude();
}

bool CanBeBoarded(const Vehicle& vehicle) {
    return vehicle.enabled() && vehicle.gameObject().activeInHierarchy() && vehicle.seat() &&
           !vehicle.driven() && !vehicle.ownControls();
}
}  // namespace

bool GameController::GetInAtDoor(Vehicle& vehicle) {
    GameObject* driver = driver_.Get();
    if (!driver || driven_ || !CanBeBoarded(vehicle) || DoorDistance(*driver, vehicle) > kDoorReach)
        return false;
    return GetInVehicle(*driver, vehicle);
}

Vehicle* GameController::DoorInReach() const {
    const GameObject* driver = driver_.Get();
    if (!driver || driven_)
        return nullptr;
    Vehicle* nearest = nullptr;
    float best = kDoorReach;
    for (const Handle<Vehicle>& handle : vehicles_) {
        Vehicle* vehicle = handle.Get();
        if (!vehicle || !CanBeBoarded(*vehicle))
            continue;
        // Starting from kDoorReach with <= accepts a door at exactly 4 units, as GetInAtDoor does.
        // Of two equally near doors, the later in the list wins.
        if (const float d = DoorDistance(*driver, *vehicle); d <= best) {
            best = d;
            nearest = vehicle;
        }
    }
    return nearest;
}

void GameController::GetInOrOut() {
    if (driven_) {
        GetOutOfVehicle();
    } else if (Vehicle* vehicle = DoorInReach()) {
        GetInAtDoor(*vehicle);
    }
}

void GameController::Punch() {
    if (GameObject* driver = driver_.Get()) {
        if (auto* walker = driver->GetComponent<Driver>())
            walker->Punch();
    }
}

void GameController::AddVehicle(Vehicle& vehicle) {
    // Empty handles are cleared out as vehicles join, and the search below keeps a vehicle that is
    // enabled again from being listed twice.
    std::erase(vehicles_, Handle<Vehicle>());
    if (std::find(vehicles_.begin(), vehicles_.end(), Handle<Vehicle>(&vehicle)) == vehicles_.end())
        vehicles_.emplace_back(&vehicle);
}

void GameController::FixedUpdate() {
    if (Autopilot::enabled(engine()))
        autopilot_.Steer(*this);
    Walk();
}

void GameController::Walk() {
    // A seated driver does not walk: no need to look for its body.
    if (driven_)
        return;
    GameObject* driver = driver_.Get();
    auto* body = driver ? driver->GetComponent<Rigidbody>() : nullptr;
    if (!body || body->isKinematic())
        return;
    Vector3 stick{controls_.walk.x, 0, controls_.walk.z};
    const bool moving = stick.SqrMagnitude() > 1e-6f;
    // When the stick is released, walking_ is still true for one step, so that step goes on to set
    // a zero velocity and stop the driver; later steps return here.
    if (!moving && !walking_)
        return;  // the stick is left alone: the body keeps whatever moves it
    walking_ = moving;
    // A diagonal of (1, 1) has length 1.41 and is cut to 1, so it is no faster than straight
    // ahead; half tilt stays 0.5 and gives 2 units/s at the default speed.
    if (stick.SqrMagnitude() > 1)
        stick = stick / stick.Magnitude();
    const auto* walker = driver->GetComponent<Driver>();
    body->SetVelocity(stick * (walker ? walker->walkSpeed() : Driver::kDefaultWalkSpeed));
    // A zero stick has no direction to face, so a stopping driver keeps its last rotation.
    if (moving)
        driver->transform().SetRotation(Quaternion::LookRotation(stick));
}

void GameController::GetOutOfVehicle() {
    Vehicle* vehicle = driven_.Get();
    GameObject* driver = driver_.Get();
    // Cleared before the check, so that nobody counts as driving even when the vehicle or driver
    // no longer exists.
    driven_ = nullptr;
    if (!vehicle || !driver)
        return;
    // Pedals and wheel held while driving must not carry over to the next vehicle.
    controls_ = VehicleControls{};
    const Vector3 exit = vehicle->ExitPosition();
    driver->transform().SetParent(nullptr);
    // Set after unparenting, so the exit is not taken relative to the moving seat.
    driver->transform().SetPosition(exit);
    TellDriver(*driver, false);
}

}  // namespace engine
