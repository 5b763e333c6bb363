/*
 * Polls the driven vehicle each frame, matches the panel's visibility to it and rebuilds the
 * readout text. No controller counts the same as no driven vehicle.
 */
#include "level/Speedometer.h"

#include <cmath>

#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"

namespace {
// 3600 seconds an hour over 1000 metres a kilometre: 10 units a second read 36 km/h.
constexpr float kKmhPerUnit = 3.6f;  // a unit is a metre
}  // namespace

void Speedometer::Describe(engine::Fields<Speedometer>& f) {
    f.Add("readout", &Speedometer::readout).Add("panel", &Speedometer::panel);
}

void Speedometer::Update() {
    engine::GameController* controller = engine::GameController::Instance(engine());
    const engine::Vehicle* vehicle = controller ? controller->drivenVehicle() : nullptr;
    // SetActive is called only when the state has to change.
    if (engine::GameObject* shown = panel.Get();
        shown && shown->activeSelf() != (vehicle != nullptr))
        shown->SetActive(vehicle != nullptr);
    engine::Text* text = readout.Get();
    if (!vehicle || !text)
        return;
    const float speed = vehicle->speed();
    // The sign is dropped because the letter shows the direction: -5 while reversing reads "18
    // km/h  R".
    std::string line = std::to_string(std::lround(std::fabs(speed) * kKmhPerUnit)) + " km/h  " +
                       (vehicle->reversing() ? "R" : "D");
    // A vehicle was found, so controller cannot be null here.
    if (controller->controls().handbrake)
        line += "\nHANDBRAKE";
    text->SetText(std::move(line));
}
