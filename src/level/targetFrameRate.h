#pragma once
// Asks the platform for 300 frames a second when the scene starts.
#include "platform/engine/Behaviour.h"

class targetFrameRate : public engine::Behaviour {
  public:
    static constexpr int kFramesPerSecond = 300;

    void Start() override;
};
