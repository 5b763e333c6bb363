#include "platform/vehiclekit/GameController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/Driver.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

Handle<GameController> GameController::instance_;

namespace {
void TellDriver(GameObject& driver, bool seated) {
    if (auto* walker = driver.GetComponent<Driver>())
        walker->SetSeated(seated);
}
}  // namespace

void GameController::Describe(Fields<GameController>& f) {
    f.Add("driver", &GameController::driver_);
}

GameController* GameController::Instance() {
    if (!instance_)
        instance_ = FindObjectOfType<GameController>();
    return instance_.Get();
}

void GameController::Awake() {
    if (!instance_)
        instance_ = this;
    GameObject* driver = driver_.Get();
    if (driver && driver->parent()) {
        driven_ = driver->GetComponentInParent<Vehicle>();
        if (driven_)
            TellDriver(*driver, true);
    }
}

bool GameController::GetInVehicle(GameObject& driver, Vehicle& vehicle) {
    GameObject* seat = vehicle.seat();
    if (!seat) {
        log().Error("GameController: " + vehicle.gameObject().Path() + " has no seat");
        return false;
    }
    GetOutOfVehicle();
    driver.transform().SetParent(&seat->transform(), false);
    driver.transform().SetLocalPosition(Vector3::zero());
    driver.transform().SetLocalRotation(Quaternion::identity());
    TellDriver(driver, true);
    driver_ = &driver;
    driven_ = &vehicle;
    return true;
}

void GameController::GetOutOfVehicle() {
    Vehicle* vehicle = driven_.Get();
    GameObject* driver = driver_.Get();
    driven_ = nullptr;
    if (!vehicle || !driver)
        return;
    const Vector3 exit = vehicle->ExitPosition();
    driver->transform().SetParent(nullptr);
    driver->transform().SetPosition(exit);
    TellDriver(*driver, false);
}

}  // namespace engine
