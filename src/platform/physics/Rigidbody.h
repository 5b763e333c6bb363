#pragma once
// A rigid body: its object and every collider below it (down to another body) move as one. Each
// physics step moves a non-kinematic body by velocity * step; a kinematic body moves only when
// code moves it. There is no gravity. Solid contacts of a non-kinematic body are pushed apart
// and take the speed into the other side away (see ContactResolver); kinematic bodies and
// statics are never moved by a contact.
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Rigidbody : public Behaviour {
  public:
    static void Describe(Fields<Rigidbody>& f);

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector3 velocity_;
    bool isKinematic_ = false;
};

}  // namespace engine
