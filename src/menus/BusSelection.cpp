/*
 * Awake publishes this object in the engine's instance slot, and ChangeVehicle reads the stored
 * choice afresh at each call.
 */
#include "menus/BusSelection.h"

#include "progress/PlayerPrefz.h"

void BusSelection::Awake() {
    Instance(engine()) = this;
}

engine::GameObject* BusSelection::ChangeVehicle() const {
    const int chosen = PlayerPrefz::GetSelectedVehicle(engine());
    const auto& buses = gameObject().children();
    // With three buses, 0 to 2 pass, while -1 or 3 gives null.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= buses.size())
        return nullptr;
    return buses[static_cast<std::size_t>(chosen)].get();
}
