#pragma once
// A pedestrian of the vehicle kit. It is knocked down by a trigger contact with a collider tagged
// "punch", or by a solid hit from a collider tagged "Vehicle" whose body moves faster than
// 10 units/s: it falls as a ragdoll, plays one of its death sounds (chosen at random) on its
// audio source and is removed 10 s later; as a ragdoll its solid colliders are off. Each pedestrian
// falls once, and every fall is reported to the Killed listeners.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class AudioSource;

class PedestrianController : public Behaviour {
  public:
    static constexpr float kKillSpeed = 10.0f;
    static constexpr double kRemoveAfterSeconds = 10.0;

    static void Describe(Fields<PedestrianController>& f);
    // Listeners hear each knock-down in the engine's scenes, with the pedestrian that fell.
    static Multicast<PedestrianController&>& Killed(Engine& engine);

    bool ragdoll() const { return ragdoll_; }
    void Knockdown();

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    void PlayDeathSound();

    bool ragdoll_ = false;
    // The object's own source when none is set.
    Handle<AudioSource> audioSource_;
    std::vector<std::shared_ptr<const AudioClip>> deathSounds_;
};

}  // namespace engine
