/*
 * Works out at each update, from the game controller's vehicle and controls, which of the drive's
 * sources should sound. Update finds one-time events by comparing the vehicle and its impact count
 * with those remembered from the update before, while the looped sources are told each time
 * whether to be on. The effects switch is read once per update and handed down, so one pass treats
 * all the sources alike.
 */
#include "sound/DriveSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/vehiclekit/GameController.h"
#include "sound/GTSoundManager.h"

namespace {

// Keeps a looped source sounding while `on`, and silent otherwise.
void Hold(engine::AudioSource* source, bool on) {
    if (!source)
        return;
    // Play is called only on a silent source; calling it at every update would keep starting the
    // clip over.
    if (on && !source->isPlaying()) {
        source->SetLoop(true);
        source->Play();
    } else if (!on) {
        source->Stop();
    }
}

}  // namespace

void DriveSounds::Describe(engine::Fields<DriveSounds>& f) {
    f.Add("engineSound", &DriveSounds::engineSound)
        .Add("horn", &DriveSounds::horn)
        .Add("impact", &DriveSounds::impact)
        .Add("reverseBeeper", &DriveSounds::reverseBeeper)
        .Add("door", &DriveSounds::door)
        .Add("footsteps", &DriveSounds::footsteps)
        .Add("impactClips", &DriveSounds::impactClips);
}

void DriveSounds::Update() {
    engine::GameController* controller = engine::GameController::Instance(engine());
    engine::Vehicle* vehicle = controller ? controller->drivenVehicle() : nullptr;
    const bool on = GTSoundManager::EffectsOn(engine());
    if (vehicle != vehicle_.Get()) {
        // Getting in or out; the vehicle the level starts in was not got into.
        if (started_ && on && door.Get())
            door->Play();
        vehicle_ = vehicle;
        // Impacts are counted per vehicle, so the new one's count is taken over: entered with 7
        // behind it, it sounds at the 8th.
        impactsHeard_ = vehicle ? vehicle->impacts() : 0;
    }
    started_ = true;
    const engine::VehicleControls none;
    const engine::VehicleControls& controls = controller ? controller->controls() : none;
    // A null vehicle silences the engine, so switched-off effects and being on foot take the same
    // path.
    RunEngine(on ? vehicle : nullptr, controls.throttle);
    Horn(on && vehicle && controls.horn,
         on && vehicle && engine().input().GetKeyDown(engine::KeyCode::H));
    // Backing on the pedal, not rolling back from a bounce.
    Hold(reverseBeeper.Get(), on && vehicle && vehicle->reversing() && controls.brake > 0);
    Hold(footsteps.Get(), on && controller && controller->walking());
    if (vehicle)
        Impact(*vehicle, on);
    if (!on) {
        // Hold has stopped the loops by now; a one-shot would otherwise play on to its end.
        for (engine::AudioSource* once : {horn.Get(), impact.Get(), door.Get()}) {
            if (once)
                once->Stop();
        }
    }
}

void DriveSounds::RunEngine(const engine::Vehicle* vehicle, float throttle) {
    engine::AudioSource* source = engineSound.Get();
    Hold(source, vehicle != nullptr);
    if (!source || !vehicle)
        return;
    // The absolute speed lets reversing raise the pace too, and a top speed of 0 gives pace 0
    // instead of a division by zero.
    const float pace =
        vehicle->topSpeed() > 0
            ? std::clamp(std::fabs(vehicle->speed()) / vehicle->topSpeed(), 0.0f, 1.0f)
            : 0.0f;
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    // At half the top speed with full throttle the pitch is 0.8 + 1.2 * 0.5 + 0.2 = 1.6 and the
    // volume 0.3 + 0.4 + 0.15 = 0.85; the volume peaks at 1.0.
    source->SetPitch(kIdlePitch + (kTopPitch - kIdlePitch) * pace + kThrottlePitch * throttle);
    source->SetVolume(kIdleVolume + 0.4f * throttle + 0.3f * pace);
}

void DriveSounds::Horn(bool held, bool pressed) {
    engine::AudioSource* source = horn.Get();
    if (!source)
        return;
    if (pressed) {
        // A press honks once from the start; held on, it goes on sounding.
        source->SetLoop(held);
        source->Play();
    } else if (held) {
        Hold(source, true);
    } else if (source->loop()) {
        // The loop flag tells a released horn, which stops here, from a short honk, which was
        // started unlooped and may finish.
        source->Stop();
    }
}

void DriveSounds::Impact(const engine::Vehicle& vehicle, bool on) {
    if (vehicle.impacts() == impactsHeard_)
        return;
    // Noted before the checks below, so an impact that makes no sound now is not played late when
    // effects come back on.
    impactsHeard_ = vehicle.impacts();
    engine::AudioSource* source = impact.Get();
    // Counts the thresholds at or below the impact speed: 1.4 gives 0 (silent), 1.5 gives 1, 6
    // gives 2 and 12 gives 3.
    const auto strength =
        static_cast<std::size_t>(std::upper_bound(std::begin(kImpactSpeeds),
                                                  std::end(kImpactSpeeds), vehicle.impactSpeed()) -
                                 std::begin(kImpactSpeeds));
    if (!source || !on || strength == 0 || impactClips.empty())
        return;
    // With fewer clips than strengths the last one serves the rest: strength 3 with two clips
    // plays index 1.
    source->SetClip(impactClips[std::min(strength, impactClips.size()) - 1]);
    source->SetLoop(false);
    source->Play();
}
