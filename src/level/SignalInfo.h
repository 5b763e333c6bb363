#pragma once
// A traffic light made of three lamp objects, one shown at a time.
#include <utility>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

class SignalInfo : public engine::Behaviour {
  public:
    enum class SignalLightType { RED = 0, YELLOW = 1, GREEN = 2 };

    static void Describe(engine::Fields<SignalInfo>& fields);

    // Shows the lamp of `sType` alone; any other value leaves all three hidden.
    void onLight(SignalLightType sType);

    engine::Handle<engine::GameObject> red;
    engine::Handle<engine::GameObject> yellow;
    engine::Handle<engine::GameObject> green;
};

template <>
struct engine::EnumNames<SignalInfo::SignalLightType> {
    static constexpr std::pair<const char*, SignalInfo::SignalLightType> values[] = {
        {"RED", SignalInfo::SignalLightType::RED},
        {"YELLOW", SignalInfo::SignalLightType::YELLOW},
        {"GREEN", SignalInfo::SignalLightType::GREEN}};
};
