/*
 * Turns the stored vehicle number into an index into `models`, then applies that entry's paint and
 * driving values to this bus.
 */
#include "level/ChosenBus.h"

#include "platform/base/Log.h"
#include "platform/vehiclekit/Vehicle.h"
#include "progress/PlayerPrefz.h"

void ChosenBus::Model::Describe(engine::Fields<Model>& f) {
    f.Add("paint", &Model::paint)
        .Add("topSpeed", &Model::topSpeed)
        .Add("acceleration", &Model::acceleration)
        .Add("maxSteerAngle", &Model::maxSteerAngle);
}

void ChosenBus::Describe(engine::Fields<ChosenBus>& f) {
    f.Add("models", &ChosenBus::models);
}

void ChosenBus::Awake() {
    // With no entries even index 0 would be out of range, so the bus keeps its own paint and
    // driving values.
    if (models.empty())
        return;
    const int stored = PlayerPrefz::GetSelectedVehicle(engine());
    // The result indexes `models` below without another check, so it must lie between 0 and size -
    // 1.
    chosen_ = PlayerPrefz::GetDrivableVehicle(engine(), static_cast<int>(models.size()));
    if (chosen_ != stored) {
        engine::log().Warning("ChosenBus: bus " + std::to_string(stored) + " on " +
                              gameObject().Path() + " is not one to drive, the first one drives");
    }
    // Visits every entry, so a paint the scene left on is switched off too.
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (engine::GameObject* paint = models[i].paint.Get())
            paint->SetActive(static_cast<int>(i) == chosen_);
    }
    const Model& model = models[static_cast<std::size_t>(chosen_)];
    if (auto* vehicle = GetComponent<engine::Vehicle>())
        vehicle->SetModel(model.topSpeed, model.acceleration, model.maxSteerAngle);
}
