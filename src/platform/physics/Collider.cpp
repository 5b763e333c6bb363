/*
 * Ties a collider to the physics world and finds its body. Enabling registers it, disabling
 * removes it, and a shape change asks for a new measurement; each skips the world when the engine
 * has no PhysicsWorld.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* object = &gameObject(); object; object = object->parent()) {
        for (Rigidbody* body : object->GetComponents<Rigidbody>()) {
            // A disabled body is passed over, so an enabled one higher up can apply.
            if (body->enabled())
                return body;
        }
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    ++shapeVersion_;
    // Null while the object has no engine; then only the version rises.
    Engine* engine = gameObject().engine();
    if (PhysicsWorld* world = engine ? engine->TryModule<PhysicsWorld>() : nullptr)
        world->Remeasure(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = engine().TryModule<PhysicsWorld>())
        world->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = engine().TryModule<PhysicsWorld>())
        world->Remove(*this);
}

}  // namespace engine
