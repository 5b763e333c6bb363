#pragma once
// Tells the vehicle kit's autopilot, every frame while it is on, what the level asks of the
// player next: close the objective panel, walk to the mission's vehicle and get in (leaving a
// wrong one first), drive through the mission's checkpoints in order, then park on its parking
// point; in kill-enemy levels, run the next enemy down. The vehicle of a mission is its `Vname`
// entry, else its `CVehicle` entry, else the vehicle the driver sits in or the nearest one.
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace engine {
class GameObject;
class Vehicle;
}  // namespace engine

class Level;

class LevelAutopilot : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<LevelAutopilot>&) {}

    void Update() override;

  private:
    // Presses the objective panel's close button when the panel is up; true when it did.
    bool CloseObjective() const;
    engine::Vehicle* MissionVehicle(const Level& level, const engine::GameObject& driver) const;
    // The vehicle on `object` or above it.
    engine::Vehicle* VehicleAt(const engine::GameObject& object) const;

    // The vehicle last found on an object itself: while it lives it stays the first on that
    // object (components are only ever added after the others), so it is not looked for again.
    struct Found {
        engine::Handle<const engine::GameObject> object;
        engine::Handle<engine::Vehicle> vehicle;
    };
    mutable Found found_;
};
