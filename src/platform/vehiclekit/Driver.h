#pragma once
// The vehicle kit's driver. On foot it walks at its Rigidbody's velocity; seated, the body is
// kinematic and still, so the driver rides along with the seat. Its punch is a trigger collider
// on a child tagged "punch": Punch() switches it on, and the game decides how long it stays on.
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/physics/Collider.h"

namespace engine {

class Driver : public Behaviour {
  public:
    static constexpr float kDefaultWalkSpeed = 4;

    static void Describe(Fields<Driver>& f);

    // Switches the punch collider on; nothing while seated, so a punch never reaches the
    // vehicle's own triggers.
    void Punch();
    Collider* punchCollider() const { return punch_.Get(); }
    bool seated() const { return seated_; }
    float walkSpeed() const { return walkSpeed_; }
    // Called by the game controller as the driver sits down in a vehicle or gets out.
    void SetSeated(bool seated);

  private:
    Handle<Collider> punch_;
    bool seated_ = false;
    float walkSpeed_ = kDefaultWalkSpeed;
};

}  // namespace engine
