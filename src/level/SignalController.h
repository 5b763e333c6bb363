#pragma once
// A traffic light that cycles by the glow of three lamp materials. After `redLightTime` of game
// time from its start it lights red for `yellowLightTime`, yellow for `greenLightTime` and green
// for `redLightTime`, and repeats. Scenery only: no level rule reads the lights.
#include "level/SignalInfo.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"

class SignalController : public engine::Behaviour {
  public:
    using SignalLightType = SignalInfo::SignalLightType;

    static void Describe(engine::Fields<SignalController>& fields);

    // Darkens all three lamps, then lights the one of `cLType` (none for any other value).
    void changeLightState(SignalLightType cLType);

    void Start() override;
    void Update() override;

    engine::Material redMat;
    engine::Color redMatColorOn;
    engine::Color redMatColorOff;
    engine::Material yellowMat;
    engine::Color yellowMatColorOn;
    engine::Color yellowMatColorOff;
    engine::Material greenMat;
    engine::Color greenMatColorOn;
    engine::Color greenMatColorOff;
    float redLightTime = 20;
    float yellowLightTime = 2;
    float greenLightTime = 10;

  private:
    float tmpTime = 0;
    SignalLightType activeLight = SignalLightType::RED;
};
