#pragma once
// Where the buses are placed: its children are the buses, child i for bus i, and it hands out
// the one of the stored chosen bus.
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"

class BusSelection : public engine::Behaviour {
  public:
    static engine::Handle<BusSelection>& Instance(engine::Engine& engine) {
        return engine::InstanceSlot<BusSelection>::Of(engine);
    }

    static void Describe(engine::Fields<BusSelection>&) {}

    void Awake() override;

    // The child of the stored chosen-bus number; null when there is no such child.
    engine::GameObject* ChangeVehicle() const;
};
