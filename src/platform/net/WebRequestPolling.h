#pragma once
// Moves the process's web transfers on once a frame, before routines look at them.
#include "platform/engine/Engine.h"

namespace engine {

class WebRequestPolling : public EngineModule {
  public:
    void BeforeRoutines() override;
};

}  // namespace engine
