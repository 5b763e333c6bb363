/*
 * Reads the held and newly pressed keys once per call and turns them into actions and control
 * values for the game controller. E and F act at once on the press; the driving keys are gathered
 * into a full set of controls, written while one is held and once more after the last is released.
 * Both paths tell the recorder, if there is one, only about what was done.
 */
#include "platform/window/KeyboardDriving.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runner/ScriptRecorder.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

namespace {

bool Held(const Input& input, KeyCode a, KeyCode b) {
    return input.GetKey(a) || input.GetKey(b);
}

}  // namespace

// E and F are left out, since they are single presses and do not keep the controls in use.
bool KeyboardDriving::Drives(KeyCode key) {
    switch (key) {
        case KeyCode::UpArrow:
        case KeyCode::W:
        case KeyCode::DownArrow:
        case KeyCode::S:
        case KeyCode::LeftArrow:
        case KeyCode::A:
        case KeyCode::RightArrow:
        case KeyCode::D:
        case KeyCode::Space:
        case KeyCode::H:
            return true;
        default:
            return false;
    }
}

void KeyboardDriving::Apply(Engine& engine) {
    const Input& input = engine.input();
    GameController* controller = GameController::Instance(engine);
    if (!controller)
        return;
    if (input.GetKeyDown(KeyCode::E))
        GetInOrOut(*controller);
    if (input.GetKeyDown(KeyCode::F)) {
        controller->Punch();
        if (recorder_)
            recorder_->Record({{"step", "punch"}});
    }
    const bool up = Held(input, KeyCode::UpArrow, KeyCode::W);
    const bool down = Held(input, KeyCode::DownArrow, KeyCode::S);
    const bool left = Held(input, KeyCode::LeftArrow, KeyCode::A);
    const bool right = Held(input, KeyCode::RightArrow, KeyCode::D);
    const bool brake = input.GetKey(KeyCode::Space);
    const bool horn = input.GetKey(KeyCode::H);
    const bool any = up || down || left || right || brake || horn;
    // When the last key is released, `any` is false but `driving_` is still true, so one more pass
    // writes neutral controls. After that `driving_` is false and the controls are left to others.
    if (!any && !driving_)
        return;
    driving_ = any;
    VehicleControls controls;
    controls.throttle = up ? 1.0f : 0.0f;
    controls.brake = down ? 1.0f : 0.0f;
    // Left and right together cancel to 0, as up and down do in `walk`. Throttle and brake do not
    // cancel: both can be 1.
    controls.steering = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    controls.handbrake = brake;
    controls.horn = horn;
    Vector3 walk{controls.steering, 0, (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
    // Scaled to length 1 so that a diagonal is no faster: up and right give (1, 0, 1), which
    // becomes about (0.71, 0, 0.71). The zero test avoids dividing by 0, and Space stops the walk
    // altogether.
    controls.walk = brake || walk.Magnitude() == 0 ? Vector3::zero() : walk / walk.Magnitude();
    SetControls(*controller, controls);
}

// Compares the driven vehicle before and after the call to learn what happened, so a press that
// changes nothing is not recorded.
void KeyboardDriving::GetInOrOut(GameController& controller) {
    // The driver's path before it is seated (seated, it lies below the seat).
    const GameObject* driver = controller.driver();
    const std::string driverPath = driver ? driver->Path() : "";
    const Vehicle* before = controller.drivenVehicle();
    controller.GetInOrOut();
    const Vehicle* after = controller.drivenVehicle();
    if (!recorder_ || after == before)
        return;
    // A vehicle now means the driver got in, and the step names both by path; none means it got
    // out, which needs no names.
    if (after) {
        recorder_->Record({{"step", "enter_vehicle"},
                           {"driver", driverPath},
                           {"vehicle", after->gameObject().Path()}});
    } else {
        recorder_->Record({{"step", "exit_vehicle"}});
    }
}

void KeyboardDriving::SetControls(GameController& controller, const VehicleControls& controls) {
    // A reference into the controller, so the comparison has to come before the assignment
    // overwrites the old values.
    VehicleControls& current = controller.controls();
    // Only a change is a step: a `drive` step's controls stay until the next one.
    const bool changed = current != controls;
    current = controls;
    if (!recorder_ || !changed)
        return;
    recorder_->Record({{"step", "drive"},
                       {"throttle", controls.throttle},
                       {"brake", controls.brake},
                       {"steering", controls.steering},
                       {"handbrake", controls.handbrake},
                       {"horn", controls.horn},
                       {"walk", {controls.walk.x, controls.walk.y, controls.walk.z}}});
}

}  // namespace engine
