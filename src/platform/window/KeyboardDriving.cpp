#include "platform/window/KeyboardDriving.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/Driver.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

namespace {

bool Held(const Input& input, KeyCode a, KeyCode b) {
    return input.GetKey(a) || input.GetKey(b);
}

}  // namespace

void KeyboardDriving::Apply(const Input& input) {
    GameController* controller = GameController::Instance();
    if (!controller)
        return;
    if (input.GetKeyDown(KeyCode::E))
        controller->GetInOrOut();
    if (input.GetKeyDown(KeyCode::F)) {
        if (GameObject* driver = controller->driver()) {
            if (auto* walker = driver->GetComponent<Driver>())
                walker->Punch();
        }
    }
    const bool up = Held(input, KeyCode::UpArrow, KeyCode::W);
    const bool down = Held(input, KeyCode::DownArrow, KeyCode::S);
    const bool left = Held(input, KeyCode::LeftArrow, KeyCode::A);
    const bool right = Held(input, KeyCode::RightArrow, KeyCode::D);
    const bool brake = input.GetKey(KeyCode::Space);
    const bool horn = input.GetKey(KeyCode::H);
    const bool any = up || down || left || right || brake || horn;
    if (!any && !driving_)
        return;
    driving_ = any;
    VehicleControls controls;
    controls.throttle = up ? 1.0f : 0.0f;
    controls.brake = down ? 1.0f : 0.0f;
    controls.steering = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    controls.handbrake = brake;
    controls.horn = horn;
    Vector3 walk{controls.steering, 0, (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
    controls.walk = brake || walk.Magnitude() == 0 ? Vector3::zero() : walk / walk.Magnitude();
    controller->controls() = controls;
}

}  // namespace engine
