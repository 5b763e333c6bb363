#pragma once
namespace engine {

class ScenarioSteps;

// enter_vehicle {"driver": path, "vehicle": path}, exit_vehicle {},
// teleport {"object": path, "position": [x, y, z]} or {"object": path, "to": path},
// set_velocity {"object": path, "velocity": [x, y, z]} (the object's or its parent's body),
// autopilot {"on": bool}, drive {"throttle", "brake", "steering", "handbrake", "walk": [x, y, z]}
// (the on-screen controls, held until the next drive step; left out means released).
// A step that finds nothing to act on writes a "script" trace line saying why.
void AddVehicleKitSteps(ScenarioSteps& steps);

}  // namespace engine
