#pragma once
// A panel that closes itself: each time it is shown it runs at normal speed and switches its
// object off on the first frame after 2.49 s of game time.
#include "platform/engine/Behaviour.h"

class scriptToClose : public engine::Behaviour {
  public:
    void OnEnable() override;
    void Update() override;
    void closeFunction();

  private:
    float timeMax = 2.49f;
    float currentTime = 0;
};
