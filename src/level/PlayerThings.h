#pragma once
// On each of the player's vehicles: counts the current mission's checkpoints in order as the
// vehicle touches them, fills the parking gauge while the vehicle stays in a parking area, and
// once it has stayed `parkingwait` seconds either hands over to the next mission (the driver gets
// out) or completes the level. Each vehicle keeps its own parking timer.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

class Level;

class PlayerThings : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<PlayerThings>& f);

    // The parked test.
    void FixedUpdate() override;
    // Checkpoints.
    void OnTriggerEnter(engine::Collider& other) override;
    // Parking.
    void OnTriggerStay(engine::Collider& other) override;
    // Leaving any trigger restarts the parking timer.
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void HandOver(Level& level);
    void ResetGauge() const;

    float parkingwait = 3;
    float stytime = 0;
    bool BusParked = false;
};
