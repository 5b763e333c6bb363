#pragma once
// The HUD's guide: a line that says what to do now ("Get in the bus", "Checkpoint 2 of 3",
// "Park in the bay", "Knock down the enemies (1 of 3)") with the distance to the arrow's target,
// and the prompt "Press E to get in" while the driver stands at a door that can be opened, with
// the door marker standing at that door (hidden otherwise). It reads the level, the arrow and the
// game controller every frame and writes its two texts.
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

class HudGuide : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<HudGuide>& f);

    void Update() override;

    // The line for the engine's level as it stands now; empty outside a level.
    static std::string ObjectiveLine(engine::Engine& engine);
    // The prompt for the engine's driver as it stands now; empty when there is nothing to press.
    static std::string Prompt(engine::Engine& engine);

    engine::Handle<engine::Text> objectiveLine;
    engine::Handle<engine::Text> prompt;
    engine::Handle<engine::GameObject> doorMarker;
};
