/*
 * Adds a body to the physics world while it is enabled and removes it on disable; without that
 * module both calls do nothing.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Fields.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::Describe(Fields<Rigidbody>& f) {
    f.Add("velocity", &Rigidbody::velocity_).Add("isKinematic", &Rigidbody::isKinematic_);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = engine().TryModule<PhysicsWorld>())
        world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = engine().TryModule<PhysicsWorld>())
        world->Remove(*this);
}

}  // namespace engine
