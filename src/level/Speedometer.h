#pragma once
// The HUD's speedometer: while the player drives, its panel shows the speed in km/h, the gear
// (D forwards, R backwards) and "HANDBRAKE" while the handbrake is on; on foot the panel hides.
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

class Speedometer : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<Speedometer>& f);

    void Update() override;

    engine::Handle<engine::Text> readout;
    engine::Handle<engine::GameObject> panel;
};
