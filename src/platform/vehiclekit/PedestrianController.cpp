/*
 * Contact callbacks decide whether a hit counts, and both end in the public Knockdown(), which
 * other code may also call. The ragdoll_ flag is set once and not cleared here, so repeated
 * contacts during the delay before removal have no further effect.
 */
#include "platform/vehiclekit/PedestrianController.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehiclekit/AIWalker.h"

namespace engine {

void PedestrianController::Describe(Fields<PedestrianController>& f) {
    f.Add("audioSource", &PedestrianController::audioSource_)
        .Add("deathSounds", &PedestrianController::deathSounds_);
}

Multicast<PedestrianController&>& PedestrianController::Killed(Engine& engine) {
    return engine.State<Multicast<PedestrianController&>>();
}

void PedestrianController::Knockdown() {
    if (ragdoll_)
        return;
    // Set before the steps below, so a nested call, for instance from a Killed listener, returns
    // at once.
    ragdoll_ = true;
    // A ragdoll lies flat: traffic drives over it.
    for (Collider* collider : gameObject().GetComponents<Collider>()) {
        // Triggers stay enabled; only solid colliders go.
        if (!collider->isTrigger())
            collider->SetEnabled(false);
    }
    if (auto* legs = GetComponent<AIWalker>())
        legs->SetEnabled(false);
    PlayDeathSound();
    Destroy(gameObject(), kRemoveAfterSeconds);
    // Raised last: listeners find ragdoll() true and the removal already requested.
    Killed(engine()).Raise(*this);
}

void PedestrianController::PlayDeathSound() {
    AudioSource* source = audioSource_ ? audioSource_.Get() : GetComponent<AudioSource>();
    // A missing source or an empty list only makes the fall silent; Knockdown() carries on.
    if (!source || deathSounds_.empty())
        return;
    const int pick = engine().random().Range(0, static_cast<int>(deathSounds_.size()));
    source->SetClip(deathSounds_[static_cast<std::size_t>(pick)]);
    source->Play();
}

void PedestrianController::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("punch"))
        Knockdown();
}

void PedestrianController::OnCollisionEnter(const Collision& collision) {
    // The vehicle's tag may sit on the collider's object or on the body's object above it.
    Rigidbody* body = collision.rigidbody;
    const bool vehicle = collision.gameObject().CompareTag("Vehicle") ||
                         (body && body->gameObject().CompareTag("Vehicle"));
    // The comparison is strict, so exactly kKillSpeed spares the pedestrian, as does a tagged
    // collider without a body.
    if (vehicle && body && body->velocity().Magnitude() > kKillSpeed)
        Knockdown();
}

}  // namespace engine
