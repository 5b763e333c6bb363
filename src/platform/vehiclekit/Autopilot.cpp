/*
 * Plays by writing controls into a GameController. The task calls only record a task and a goal;
 * Steer turns them into controls, walking to a vehicle's door on foot or following a planned lane
 * at the wheel. The planned_ flag ties the two together: SetTask clears it when the task or goal
 * changes enough, backing off clears it when done, and SteerVehicle plans again when it finds it
 * cleared.
 */
#include "platform/vehiclekit/Autopilot.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/RoadGraph.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

namespace {
// One flag per engine. Steer does not consult it.
struct Switch {
    bool on = false;
};
// A new plan when the goal has moved this far.
constexpr float kReplanDistance = 2.0f;
// Physics steps (0.02 s) of standing still with the throttle down before backing off, and of
// backing off.
constexpr int kStuckSteps = 100;
// That is 2 s of standing still, then 1.2 s of reversing, or 3.6 s for a run-down.
constexpr int kReverseSteps = 60;

// Drops the height, so that only distance along the ground counts.
Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

bool Autopilot::enabled(Engine& engine) {
    return engine.State<Switch>().on;
}

void Autopilot::SetEnabled(Engine& engine, bool on) {
    engine.State<Switch>().on = on;
}

void Autopilot::SetTask(Task task, Vector3 point) {
    // Measured from the goal last planned for, not the last one set, so small moves add up: a goal
    // creeping 0.3 at a time brings a new plan on the seventh move, at 2.1.
    if (task != task_ || (Flat(point) - Flat(plannedFor_)).Magnitude() > kReplanDistance)
        planned_ = false;
    task_ = task;
    point_ = point;
}

void Autopilot::Idle() {
    SetTask(Task::Idle, {});
}

void Autopilot::Enter(Vehicle& vehicle) {
    // Kept as well as the point, because SteerOnFoot reads the exit position afresh each time, in
    // case the vehicle moves.
    vehicle_ = &vehicle;
    SetTask(Task::Enter, vehicle.ExitPosition());
}

void Autopilot::LeaveVehicle() {
    SetTask(Task::Leave, {});
}

void Autopilot::DriveThrough(Vector3 point) {
    SetTask(Task::Drive, point);
}

void Autopilot::ParkAt(Vector3 point) {
    SetTask(Task::Park, point);
}

void Autopilot::RunDown(Transform& target) {
    target_ = &target;
    // The position is taken once per call, so following a moving target means calling this again.
    SetTask(Task::RunDown, target.position());
}

void Autopilot::Steer(GameController& controller) {
    Vehicle* vehicle = controller.drivenVehicle();
    // Handled first, so no driving controls are given while leaving. Once out, the task stays and
    // keeps the controls cleared.
    if (task_ == Task::Leave) {
        if (vehicle)
            controller.GetOutOfVehicle();
        controller.controls() = {};
        return;
    }
    if (vehicle) {
        SteerVehicle(controller, *vehicle);
    } else {
        SteerOnFoot(controller);
    }
}

void Autopilot::SteerOnFoot(GameController& controller) {
    VehicleControls controls;
    GameObject* driver = controller.driver();
    Vehicle* vehicle = vehicle_.Get();
    if (task_ == Task::Enter && driver && vehicle) {
        Vector3 to = Flat(vehicle->ExitPosition() - driver->transform().position());
        // Tried at every step of the walk; until it succeeds, the walking goes on.
        if (controller.GetInAtDoor(*vehicle)) {
            controller.controls() = {};
            return;
        }
        // Full length when far off, shorter within 1 of the door: 5 away gives length 1, 0.4 away
        // gives 0.4. The division happens only above 1, so never by zero.
        controls.walk = to.Magnitude() > 1 ? to / to.Magnitude() : to;
    }
    controller.controls() = controls;
}

void Autopilot::Plan(const Vehicle& vehicle) {
    const Transform& at = vehicle.transform();
    std::vector<Vector3> route{point_};
    // Without a road graph the route is the goal alone.
    if (const RoadGraph* roads = RoadGraph::Instance(vehicle.engine()))
        route = roads->Route(at.position(), at.forward(), point_);
    LaneDriver::Options options;
    options.cruise = task_ == Task::RunDown ? kHuntSpeed : kCruise;
    options.stopAtEnd = task_ == Task::Park;
    options.ignore = task_ == Task::RunDown ? target_.Get() : nullptr;
    options.turnPull = Vehicle::kMaxLateral * 0.8f;
    std::vector<Vector3> lane = RoadGraph::Lane(at.position(), route, kLaneOffset);
    // A target to run down is met where it stands, not in the lane beside it.
    if (task_ == Task::RunDown)
        lane.back() = point_;
    lane_.SetPath(std::move(lane), options);
    planned_ = true;
    plannedFor_ = point_;
}

void Autopilot::SteerVehicle(GameController& controller, Vehicle& vehicle) {
    // Neither task has anywhere to drive, so a vehicle already occupied is held on its handbrake.
    if (task_ == Task::Idle || task_ == Task::Enter) {
        controller.controls() = {};
        controller.controls().handbrake = true;
        return;
    }
    if (!planned_)
        Plan(vehicle);
    // Asked for while reversing too, as its steering is needed there.
    VehicleControls controls = lane_.Steer(vehicle);
    const float speed = vehicle.speed();
    if (reversing_ > 0) {
        --reversing_;
        const float steering = controls.steering;
        controls = {};
        controls.brake = 1;
        // Opposite lock in reverse swings the nose towards the side the lane asked for.
        controls.steering = -steering;
        // The car now stands somewhere else, so the next step plans from there.
        if (reversing_ == 0)
            planned_ = false;
    } else if (controls.throttle > 0 && speed < 0.3f) {
        // The steps must come in a row: one without throttle, or at a speed of 0.3 or more, starts
        // the count again. Reversing begins on the 101st.
        if (++stuck_ > kStuckSteps) {
            stuck_ = 0;
            // A run-down needs room to come back at speed.
            reversing_ = task_ == Task::RunDown ? kReverseSteps * 3 : kReverseSteps;
        }
    } else {
        stuck_ = 0;
    }
    controller.controls() = controls;
}

}  // namespace engine
