/*
 * Runs a three-phase countdown and applies each phase to the lamp materials and the stop lines.
 * Update counts tmpTime down and, when it runs out, picks the next duration and hands the phase
 * now due to changeLightState, which also sets the stops. activeLight therefore names the lamp
 * that the next switch will light, not the one showing.
 */
#include "level/SignalController.h"

#include "platform/engine/Engine.h"

void SignalController::Describe(engine::Fields<SignalController>& fields) {
    fields.Add("redMat", &SignalController::redMat)
        .Add("redMatColorOn", &SignalController::redMatColorOn)
        .Add("redMatColorOff", &SignalController::redMatColorOff)
        .Add("yellowMat", &SignalController::yellowMat)
        .Add("yellowMatColorOn", &SignalController::yellowMatColorOn)
        .Add("yellowMatColorOff", &SignalController::yellowMatColorOff)
        .Add("greenMat", &SignalController::greenMat)
        .Add("greenMatColorOn", &SignalController::greenMatColorOn)
        .Add("greenMatColorOff", &SignalController::greenMatColorOff)
        .Add("redLightTime", &SignalController::redLightTime)
        .Add("yellowLightTime", &SignalController::yellowLightTime)
        .Add("greenLightTime", &SignalController::greenLightTime)
        .Add("greenStops", &SignalController::greenStops)
        .Add("redStops", &SignalController::redStops);
}

// Darkening all three first means the caller need not know which lamp was lit before.
void SignalController::changeLightState(SignalLightType cLType) {
    using engine::Material;
    redMat.SetColor(Material::kEmissionColor, redMatColorOff);
    yellowMat.SetColor(Material::kEmissionColor, yellowMatColorOff);
    greenMat.SetColor(Material::kEmissionColor, greenMatColorOff);
    SetStops(cLType);
    switch (cLType) {
        case SignalLightType::RED:
            redMat.SetColor(Material::kEmissionColor, redMatColorOn);
            break;
        case SignalLightType::YELLOW:
            yellowMat.SetColor(Material::kEmissionColor, yellowMatColorOn);
            break;
        case SignalLightType::GREEN:
            greenMat.SetColor(Material::kEmissionColor, greenMatColorOn);
            break;
    }
}

// Every line is set at each switch, whatever its state was, so nothing has to be remembered
// between switches. Empty handles in the lists are skipped.
void SignalController::SetStops(SignalLightType lit) {
    for (const auto& stop : greenStops) {
        if (stop)
            stop->SetOpen(lit == SignalLightType::GREEN);
    }
    for (const auto& stop : redStops) {
        if (stop)
            stop->SetOpen(lit == SignalLightType::RED);
    }
}

void SignalController::Start() {
    // The lamps keep their scene colours until the first switch.
    tmpTime = redLightTime;
    // The first switch lights this lamp. Until then the stop lines are left alone too, because
    // Start does not call changeLightState.
    activeLight = SignalLightType::RED;
}

void SignalController::Update() {
    tmpTime -= static_cast<float>(engine().time().deltaTime());
    if (tmpTime > 0)
        return;
    // The next lamp's time starts at the switch; the frame's overshoot is not carried over.
    const SignalLightType lit = activeLight;
    // `lit` holds the lamp due now while the switch moves activeLight on to the one after it. With
    // the default times, red lights at about 20 s, yellow at 22 s, green at 32 s and red again at
    // 52 s, a cycle of 32 s.
    switch (lit) {
        case SignalLightType::RED:
            tmpTime = yellowLightTime;
            activeLight = SignalLightType::YELLOW;
            break;
        case SignalLightType::YELLOW:
            tmpTime = greenLightTime;
            activeLight = SignalLightType::GREEN;
            break;
        case SignalLightType::GREEN:
            tmpTime = redLightTime;
            activeLight = SignalLightType::RED;
            break;
    }
    changeLightState(lit);
}
