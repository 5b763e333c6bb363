#pragma once
// The keyboard as the vehicle kit's on-screen controls: arrows or WASD are the pedals and the
// wheel (on foot, the stick), Space the brake (the handbrake while driving), E gets in at the
// nearest door or out, F punches, H is the horn. It writes the controls only while a driving key is
// held or has just been let go, so a scenario's `drive` step and the autopilot keep them otherwise.
#include "platform/input/Input.h"

namespace engine {

class KeyboardDriving {
  public:
    // Called once a frame, after the frame, with the keys as they were in it.
    void Apply(const Input& input);

  private:
    bool driving_ = false;
};

}  // namespace engine
