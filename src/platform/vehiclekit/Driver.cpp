/*
 * Switches a driver's body between walking and sitting by changing its Rigidbody and colliders,
 * and turns the punch trigger on.
 */
#include "platform/vehiclekit/Driver.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Driver::Describe(Fields<Driver>& f) {
    f.Add("punchCollider", &Driver::punch_).Add("walkSpeed", &Driver::walkSpeed_);
}

void Driver::Punch() {
    if (seated_)
        return;
    if (Collider* punch = punch_.Get())
        punch->SetEnabled(true);
}

void Driver::SetSeated(bool seated) {
    seated_ = seated;
    if (auto* body = GetComponent<Rigidbody>()) {
        // Speed is dropped both ways, so a driver getting out starts from rest.
        body->SetVelocity(Vector3::zero());
        body->SetIsKinematic(seated);
    }
    if (Collider* punch = punch_.Get(); punch && seated)
        punch->SetEnabled(false);
    // Solid colliders are off while seated, so the driver does not push against the vehicle around
    // it.
    for (Collider* collider : gameObject().GetComponents<Collider>()) {
        if (!collider->isTrigger())
            collider->SetEnabled(!seated);
    }
}

}  // namespace engine
