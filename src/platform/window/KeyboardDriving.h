#pragma once
// The keyboard as the vehicle kit's on-screen controls: arrows or WASD are the pedals and the
// wheel (on foot, the stick), Space the brake (the handbrake while driving), E gets in at the
// nearest door or out, F punches, H is the horn. It writes the controls only while a driving key is
// held or has just been let go, so a scenario's `drive` step and the autopilot keep them otherwise.
// With a recorder it records what it did as the steps that do the same headless.
#include "platform/input/Input.h"

namespace engine {

class Engine;
class GameController;
class ScriptRecorder;
struct VehicleControls;

class KeyboardDriving {
  public:
    // Called once a frame, after the frame, with the engine's keys as they were in it.
    void Apply(Engine& engine);
    void SetRecorder(ScriptRecorder* recorder) { recorder_ = recorder; }
    // Whether the key is a pedal, the wheel, the brake or the horn.
    static bool Drives(KeyCode key);

  private:
    void GetInOrOut(GameController& controller);
    void SetControls(GameController& controller, const VehicleControls& controls);

    ScriptRecorder* recorder_ = nullptr;
    bool driving_ = false;
};

}  // namespace engine
