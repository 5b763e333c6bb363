#pragma once
// The sounds of the drive, each on a source of its own so that none cuts another short: the
// engine (a loop whose pitch and volume rise with speed and throttle), the horn (while the
// controls hold it, or a honk for a press of H), impacts by their strength, the reverse beeper
// (while the pedal backs the vehicle),
// the door as the player gets in or out, and footsteps while the player walks. They sound only
// while the sound manager's effects switch is on; switched off, they stop at once.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/vehiclekit/Vehicle.h"

class DriveSounds : public engine::Behaviour {
  public:
    // Impacts slower than the first (relative speed, units/s) make no sound; each further one
    // picks the next, stronger clip of `impactClips`.
    static constexpr float kImpactSpeeds[] = {1.5f, 5.0f, 10.0f};
    // The engine at a stand with the pedal up, and at top speed with it down.
    static constexpr float kIdlePitch = 0.8f, kTopPitch = 2.0f, kThrottlePitch = 0.2f;
    static constexpr float kIdleVolume = 0.3f;

    static void Describe(engine::Fields<DriveSounds>& f);

    void Update() override;

    engine::Handle<engine::AudioSource> engineSound;  // its clip loops
    engine::Handle<engine::AudioSource> horn;
    engine::Handle<engine::AudioSource> impact;
    engine::Handle<engine::AudioSource> reverseBeeper;  // its clip loops
    engine::Handle<engine::AudioSource> door;
    engine::Handle<engine::AudioSource> footsteps;  // its clip loops
    // Light to heavy.
    std::vector<std::shared_ptr<const engine::AudioClip>> impactClips;

  private:
    void RunEngine(const engine::Vehicle* vehicle, float throttle);
    void Horn(bool held, bool pressed);
    void Impact(const engine::Vehicle& vehicle, bool on);

    bool started_ = false;
    engine::Handle<engine::Vehicle> vehicle_;  // driven at the last update
    int impactsHeard_ = 0;                     // of vehicle_
};
