#pragma once
// A showcase vehicle of the vehicle selection panel: each time it is shown it runs at normal
// speed from its starting place, and it hides itself when the panel is no longer shown.
#include <optional>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

class vehicleResetMenu : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<vehicleResetMenu>& fields);

    void OnEnable() override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::GameObject> vehicleSelec;

  private:
    // Remembered at start; the first switch-on, before it, leaves the object where it is.
    std::optional<engine::Vector3> startPos;
};
