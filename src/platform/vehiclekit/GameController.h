#pragma once
// The vehicle kit's game controller: one per gameplay scene, reached through Instance(). It seats
// the driver in a vehicle (the driver's parent becomes the vehicle's seat) and takes the driver
// out of the vehicle being driven (the driver then stands on foot at the vehicle's exit, a root
// object). It drives one driver at a time.
//
// It knows the vehicles of the loaded scenes (each joins while enabled), so that the one whose
// door the driver stands at is found without walking the scene: only a vehicle with a seat that
// nobody drives and that has no controls of its own (AI traffic never) can be got into.
//
// It holds the on-screen controls: the vehicle being driven follows their pedals and wheel (see
// Vehicle), and on foot the driver walks where their stick points, `Driver::walkSpeed` at full
// tilt. While the autopilot is on, it sets the controls each physics step before they are used.
//
// It holds where the player is to go next (the destination), which the game sets and a window's
// minimap and edge marker show.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/vehiclekit/Autopilot.h"
#include "platform/vehiclekit/Vehicle.h"
#include "platform/vehiclekit/VehicleControls.h"

namespace engine {

class GameObject;

class GameController : public Behaviour {
  public:
    // How near the vehicle's door the driver must stand to get in on foot.
    static constexpr float kDoorReach = 4.0f;

    static void Describe(Fields<GameController>& f);
    // The live controller of the loaded scenes; null when there is none. For immediate use.
    static GameController* Instance(Engine& engine);

    // Seats `driver` in `vehicle`; whoever drives gets out first. Returns false (and logs why)
    // when the vehicle has no seat.
    bool GetInVehicle(GameObject& driver, Vehicle& vehicle);
    // The get-in button: the controller's driver, on foot within kDoorReach of the vehicle's
    // door, gets in; false otherwise.
    bool GetInAtDoor(Vehicle& vehicle);
    // Takes the driver out of the vehicle being driven; nothing when nobody drives.
    void GetOutOfVehicle();
    // The get-in-or-out key: out of the vehicle being driven, else in at the door in reach.
    void GetInOrOut();
    // The driver punches; only on foot.
    void Punch();
    // The vehicle whose door the controller's driver, on foot, stands within kDoorReach of (the
    // nearest one); null while driving or with none in reach.
    Vehicle* DoorInReach() const;
    // Called by a vehicle as it is enabled; one disabled since or destroyed is passed over.
    void AddVehicle(Vehicle& vehicle);

    GameObject* driver() const { return driver_.Get(); }
    Vehicle* drivenVehicle() const { return driven_.Get(); }
    // The vehicle being driven, else the driver on foot; null with neither.
    GameObject* player() const;
    // Where the player is to go next; null when the game names nowhere.
    Transform* destination() const { return destination_.Get(); }
    void SetDestination(Transform* destination) { destination_ = destination; }
    VehicleControls& controls() { return controls_; }
    const VehicleControls& controls() const { return controls_; }
    Autopilot& autopilot() { return autopilot_; }
    // The driver on foot walked by the stick in the last physics step.
    bool walking() const { return walking_ && !driven_; }

    void Awake() override;
    void FixedUpdate() override;

  private:
    void Walk();

    // Scene data: the driver, already seated when it starts under a vehicle's seat.
    Handle<GameObject> driver_;
    Handle<Vehicle> driven_;
    Handle<Transform> destination_;
    std::vector<Handle<Vehicle>> vehicles_;
    VehicleControls controls_;
    bool walking_ = false;  // the stick moved the driver last step
    Autopilot autopilot_;
};

}  // namespace engine
