#pragma once
// On the player's bus in a level: makes it the bus chosen in the vehicle selection (the stored
// current-vehicle number). Each entry of `models` is one bus of the selection: its paint (a child
// of the bus's body shown only for that bus) and how it drives. A number without an entry, or of
// a bus still locked, keeps the first bus, and says so in the log.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class ChosenBus : public engine::Behaviour {
  public:
    struct Model {
        static void Describe(engine::Fields<Model>& f);
        engine::Handle<engine::GameObject> paint;
        float topSpeed = 18;
        float acceleration = 5;
        float maxSteerAngle = 35;
    };

    static void Describe(engine::Fields<ChosenBus>& f);

    void Awake() override;
    int chosen() const { return chosen_; }

    std::vector<Model> models;

  private:
    int chosen_ = 0;
};
