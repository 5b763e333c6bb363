#pragma once
// The vehicle kit's game controller: one per gameplay scene, reached through Instance(). It seats
// the driver in a vehicle (the driver's parent becomes the vehicle's seat) and takes the driver
// out of the vehicle being driven (the driver then stands on foot at the vehicle's exit, a root
// object). It drives one driver at a time.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

class GameObject;

class GameController : public Behaviour {
  public:
    static void Describe(Fields<GameController>& f);
    // The live controller of the loaded scenes; null when there is none. For immediate use.
    static GameController* Instance();

    // Seats `driver` in `vehicle`; whoever drives gets out first. Returns false (and logs why)
    // when the vehicle has no seat.
    bool GetInVehicle(GameObject& driver, Vehicle& vehicle);
    // Takes the driver out of the vehicle being driven; nothing when nobody drives.
    void GetOutOfVehicle();

    GameObject* driver() const { return driver_.Get(); }
    Vehicle* drivenVehicle() const { return driven_.Get(); }

    void Awake() override;

  private:
    static Handle<GameController> instance_;
    // Scene data: the driver, already seated when it starts under a vehicle's seat.
    Handle<GameObject> driver_;
    Handle<Vehicle> driven_;
};

}  // namespace engine
