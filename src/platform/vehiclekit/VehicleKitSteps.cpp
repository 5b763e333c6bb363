/*
 * Adds named steps to a scenario's step table, each as a function that turns the step's JSON
 * arguments into an ActionStep. Arguments are read and checked while the step is made, and the
 * values are copied into the action. Objects and the GameController are looked up only when the
 * action runs, so a path may name something that does not exist yet when the step is made. Bad
 * arguments go to args.Fail; an object, component or controller that cannot be found ends the
 * action early, with a trace line written through Problem.
 */
#include "platform/vehiclekit/VehicleKitSteps.h"

#include "platform/base/JsonText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/vehiclekit/Autopilot.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

namespace {
// Returns void so that an action can report and leave in one statement, as "return Problem(...)".
void Problem(Engine& engine, const std::string& step, const std::string& problem) {
    engine.trace().Write("script", {{"step", step}, {"problem", problem}});
}

// A null result has already been reported when it comes back, so callers just stop and add no
// trace line of their own.
GameObject* FindOrReport(Engine& engine, const std::string& step, const std::string& path) {
    GameObject* object = Find(engine, path);
    if (!object)
        Problem(engine, step, "no active object at " + path);
    return object;
}

// Checks the whole shape before converting anything. For [1, 2] the size test makes ok false, so
// the loop body never runs and raw[2] is not touched; for [1, "a", 3] the loop stops at index 1.
Vector3 ReadVector(const StepArgs& args, const std::string& key) {
    const auto& raw = args.Raw(key);
    bool ok = raw.is_array() && raw.size() == 3;
    for (std::size_t i = 0; ok && i < 3; ++i)
        ok = IsFloatNumber(raw[i]);
    if (!ok)
        args.Fail("\"" + key + "\" must be a list of 3 numbers, got " + JsonPreview(raw));
    // Relies on Fail not returning: past this point raw is known to hold exactly three numbers.
    return {raw[0].get<float>(), raw[1].get<float>(), raw[2].get<float>()};
}
}  // namespace

void AddVehicleKitSteps(ScenarioSteps& steps) {
    steps.Add("enter_vehicle", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"driver", "vehicle"});
        std::string driverPath = args.Text("driver"), vehiclePath = args.Text("vehicle");
        // The paths are captured by value, because args is gone by the time the action runs.
        return std::make_unique<ActionStep>([driverPath, vehiclePath](Engine& engine) {
            GameController* controller = GameController::Instance(engine);
            if (!controller)
                return Problem(engine, "enter_vehicle", "no GameController in the scene");
            // Both paths are looked up before either result is tested, so a step with two wrong
            // paths writes two trace lines.
            GameObject* driver = FindOrReport(engine, "enter_vehicle", driverPath);
            GameObject* vehicleObject = FindOrReport(engine, "enter_vehicle", vehiclePath);
            if (!driver || !vehicleObject)
                return;
            auto* vehicle = vehicleObject->GetComponent<Vehicle>();
            if (!vehicle)
                return Problem(engine, "enter_vehicle", vehiclePath + " is not a Vehicle");
            controller->GetInVehicle(*driver, *vehicle);
        });
    });
    steps.Add("exit_vehicle", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({});
        return std::make_unique<ActionStep>([](Engine& engine) {
            GameController* controller = GameController::Instance(engine);
            if (!controller)
                return Problem(engine, "exit_vehicle", "no GameController in the scene");
            // Tested before getting out, so that a step with nobody at the wheel leaves a line in
            // the trace.
            if (!controller->drivenVehicle())
                return Problem(engine, "exit_vehicle", "nobody drives");
            controller->GetOutOfVehicle();
        });
    });
    steps.Add("punch", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({});
        return std::make_unique<ActionStep>([](Engine& engine) {
            GameController* controller = GameController::Instance(engine);
            if (!controller)
                return Problem(engine, "punch", "no GameController in the scene");
            controller->Punch();
        });
    });
    steps.Add("teleport", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"object", "position", "to"});
        std::string path = args.Text("object");
        // The two answers are equal when both keys are given or neither is, and both cases are
        // refused; past this line exactly one of them is present.
        if (args.Has("position") == args.Has("to"))
            args.Fail("needs either \"position\" or \"to\"");
        bool toObject = args.Has("to");
        std::string targetPath = toObject ? args.Text("to") : "";
        // "position" is read only when "to" is absent, since ReadVector fails on anything but a
        // list.
        Vector3 position = toObject ? Vector3{} : ReadVector(args, "position");
        return std::make_unique<ActionStep>([=](Engine& engine) {
            GameObject* object = FindOrReport(engine, "teleport", path);
            if (!object)
                return;
            Vector3 destination = position;
            if (toObject) {
                GameObject* target = FindOrReport(engine, "teleport", targetPath);
                if (!target)
                    return;
                // Read when the step runs, so a target that has moved since the script was loaded
                // is met where it stands now. Only the position is taken; the object keeps its own
                // rotation.
                destination = target->transform().position();
            }
            object->transform().SetPosition(destination);
        });
    });
    steps.Add("autopilot", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"on"});
        const auto& on = args.Raw("on");
        // Only a real JSON boolean passes, so 1 or "true" is refused here rather than failing in
        // get<bool>().
        if (!on.is_boolean())
            args.Fail("\"on\" must be true or false, got " + on.dump());
        const bool enabled = on.get<bool>();
        return std::make_unique<ActionStep>(
            [enabled](Engine& engine) { Autopilot::SetEnabled(engine, enabled); });
    });
    steps.Add("drive", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"throttle", "brake", "steering", "handbrake", "horn", "walk"});
        VehicleControls controls;
        // A key left out gives 0, the released position. Both bounds are allowed: a steering of -1
        // passes, -1.01 fails. The value is compared as a double, before it is narrowed to float.
        auto number = [&](const char* key, float low, float high) {
            if (!args.Has(key))
                return 0.0f;
            const double value = args.Number(key);
            if (value < low || value > high) {
                args.Fail(std::string("\"") + key + "\" must lie in " + std::to_string(low) + ".." +
                          std::to_string(high));
            }
            return static_cast<float>(value);
        };
        controls.throttle = number("throttle", 0, 1);
        controls.brake = number("brake", 0, 1);
        controls.steering = number("steering", -1, 1);
        // As with the numbers, a missing flag means released.
        auto flag = [&](const char* key) {
            if (!args.Has(key))
                return false;
            if (!args.Raw(key).is_boolean())
                args.Fail(std::string("\"") + key + "\" must be true or false");
            return args.Raw(key).get<bool>();
        };
        controls.handbrake = flag("handbrake");
        controls.horn = flag("horn");
        if (args.Has("walk"))
            controls.walk = ReadVector(args, "walk");
        return std::make_unique<ActionStep>([controls](Engine& engine) {
            GameController* controller = GameController::Instance(engine);
            if (!controller)
                return Problem(engine, "drive", "no GameController in the scene");
            // Replaces the whole set of controls instead of merging into it. After {"throttle":
            // 1}, a step with {"steering": -0.5} steers with the throttle back at 0, so a script
            // must repeat whatever it wants held.
            controller->controls() = controls;
        });
    });
    steps.Add("set_velocity", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"object", "velocity"});
        std::string path = args.Text("object");
        Vector3 velocity = ReadVector(args, "velocity");
        return std::make_unique<ActionStep>([=](Engine& engine) {
            GameObject* object = FindOrReport(engine, "set_velocity", path);
            if (!object)
                return;
            // The search goes up from the named object, so a path to a part of a vehicle can reach
            // the body that carries it.
            auto* body = object->GetComponentInParent<Rigidbody>();
            if (!body)
                return Problem(engine, "set_velocity", path + " has no Rigidbody");
            body->SetVelocity(velocity);
        });
    });
}

}  // namespace engine
