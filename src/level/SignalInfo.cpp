/*
 * Shows one of three lamp objects by hiding them all and then switching on the one asked for.
 */
#include "level/SignalInfo.h"

namespace {

// An empty handle is skipped, so a light with fewer than three lamps still works.
void Show(const engine::Handle<engine::GameObject>& lamp, bool on) {
    if (engine::GameObject* object = lamp.Get())
        object->SetActive(on);
}

}  // namespace

void SignalInfo::Describe(engine::Fields<SignalInfo>& fields) {
    fields.Add("red", &SignalInfo::red)
        .Add("yellow", &SignalInfo::yellow)
        .Add("green", &SignalInfo::green);
}

void SignalInfo::onLight(SignalLightType sType) {
    // Hiding all three first means the previous lamp need not be remembered.
    Show(red, false);
    Show(yellow, false);
    Show(green, false);
    switch (sType) {
        case SignalLightType::RED:
            Show(red, true);
            break;
        case SignalLightType::YELLOW:
            Show(yellow, true);
            break;
        case SignalLightType::GREEN:
            Show(green, true);
            break;
    }
}
