#include "platform/vehiclekit/Vehicle.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {
// Without an exit point the driver steps out this far to the vehicle's left.
constexpr float kDoorDistance = 2.0f;
}  // namespace

void Vehicle::Describe(Fields<Vehicle>& f) {
    f.Add("seat", &Vehicle::seat_).Add("exitPoint", &Vehicle::exitPoint_);
}

Vector3 Vehicle::ExitPosition() const {
    if (Transform* exit = exitPoint_.Get())
        return exit->position();
    return transform().position() - transform().right() * kDoorDistance;
}

}  // namespace engine
