#pragma once
// A traffic light that cycles by the glow of three lamp materials. After `redLightTime` of game
// time from its start it lights red for `yellowLightTime`, yellow for `greenLightTime` and green
// for `redLightTime`, and repeats. No level rule reads the lights; the city's traffic does: each
// switch opens the stop lines of `greenStops` on green and those of `redStops` on red (the cross
// street of a junction), and closes all of them on yellow, so that the junction clears.
#include <vector>

#include "level/SignalInfo.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"
#include "platform/vehiclekit/TrafficStop.h"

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
    std::vector<engine::Handle<engine::TrafficStop>> greenStops;
    std::vector<engine::Handle<engine::TrafficStop>> redStops;

  private:
    void SetStops(SignalLightType lit);

    float tmpTime = 0;
    SignalLightType activeLight = SignalLightType::RED;
};
