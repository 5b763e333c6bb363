#pragma once
// A drivable vehicle. While someone drives it, the driver's parent is the seat object, which
// sits two levels below the vehicle's object (vehicle / body / seat), so the vehicle is three
// levels up from the driver. Car seats are tagged "car"; the vehicle's object is tagged
// "Vehicle" and carries the Rigidbody that moves it.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace engine {

class Vehicle : public Behaviour {
  public:
    static void Describe(Fields<Vehicle>& f);

    GameObject* seat() const { return seat_.Get(); }
    // Where a driver stands after getting out: the exit point, or beside the driver's door.
    Vector3 ExitPosition() const;

  private:
    Handle<GameObject> seat_;
    Handle<Transform> exitPoint_;
};

}  // namespace engine
