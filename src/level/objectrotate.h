#pragma once
// Spins a showcase object about its own up axis by `speed` degrees every frame (per frame, not per
// second), and puts the game at normal speed when it starts and whenever it is shown.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

class objectrotate : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<objectrotate>& fields);

    void OnEnable() override;
    void Start() override;
    void Update() override;

    float speed = 5;
};
