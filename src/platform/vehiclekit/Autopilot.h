#pragma once
// Plays the driver as a player would, through the same controls (no teleporting): it walks to a
// vehicle's door and presses get-in, drives along the road graph's lanes to a point (stopping for
// traffic and red lights), parks on a point and holds there, or runs a target down at full
// speed. Whoever knows the goal (the game's level) sets the task each frame; the game controller
// asks it for the controls on every physics step while the autopilot is on. A vehicle stuck
// against something backs off and tries again.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/LaneDriver.h"

namespace engine {

class GameController;
class Vehicle;

class Autopilot {
  public:
    // Lane offset from the road's middle; the cruise speed in the city and when hunting.
    static constexpr float kLaneOffset = 3.0f;
    static constexpr float kCruise = 12.0f;
    static constexpr float kHuntSpeed = 16.0f;

    // One switch for every scene of the engine's run (the `autopilot` step).
    static bool enabled(Engine& engine);
    static void SetEnabled(Engine& engine, bool on);

    void Idle();
    void Enter(Vehicle& vehicle);
    void LeaveVehicle();
    void DriveThrough(Vector3 point);
    void ParkAt(Vector3 point);
    void RunDown(Transform& target);

    // Sets the controller's controls for this physics step.
    void Steer(GameController& controller);

  private:
    enum class Task { Idle, Enter, Leave, Drive, Park, RunDown };

    void SetTask(Task task, Vector3 point);
    void SteerOnFoot(GameController& controller);
    void SteerVehicle(GameController& controller, Vehicle& vehicle);
    void Plan(const Vehicle& vehicle);

    Task task_ = Task::Idle;
    Vector3 point_;
    Handle<Vehicle> vehicle_;
    Handle<Transform> target_;
    LaneDriver lane_;
    bool planned_ = false;
    Vector3 plannedFor_;
    // Backing off: the steps left, and how long the vehicle has stood while it wanted to go.
    int reversing_ = 0;
    int stuck_ = 0;
};

}  // namespace engine
