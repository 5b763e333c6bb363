#pragma once
// The frame-rate readout: every 0.6 s of game time it shows "FPS :" and the rounded rate of the
// last frame, or "Pause" whenever the game does not run at normal speed. Its waits are in game
// time, so after a pause the figure comes back once the pending wait is over.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"
#include "platform/render/GuiLabels.h"

class fps3 : public engine::Behaviour {
  public:
    // Drawn under labels of lower depth.
    static constexpr int kDepth = 2;

    static void Describe(engine::Fields<fps3>& fields);

    void Start() override;
    void Update() override;

    std::string label;
    float count = 0;
    engine::Rect recc{5, 40, 100, 25};
    engine::GuiStyle gui1;

  private:
    engine::Routine Measure();
};
