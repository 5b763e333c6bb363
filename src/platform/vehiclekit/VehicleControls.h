#pragma once
// What the on-screen controls (and the window's keys, and the autopilot) tell the vehicle kit:
// pedals and wheel for the vehicle being driven, a stick for the driver on foot.
#include "platform/base/Math.h"

namespace engine {

struct VehicleControls {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1; held at a stand it reverses
    float steering = 0;  // -1 (full left) .. 1 (full right)
    bool handbrake = false;
    bool horn = false;  // held down
    Vector3 walk;       // on foot: the direction to walk in, its length (at most 1) the pace

    bool operator==(const VehicleControls&) const = default;
};

}  // namespace engine
