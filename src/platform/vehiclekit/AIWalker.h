#pragma once
// An AI pedestrian's legs: it walks round its route (pavement points, a loop, crossing the roads
// at junctions) at `speed`, facing the way it goes; a knock-down switches it off. Traffic keeps
// away from it. Its object should carry a kinematic Rigidbody, as it moves every step.
//
// A vehicle nobody drives is in its way, not something it pushes: once it has bumped into one,
// it keeps out of the vehicle's box, sliding along the side it met and round the nearer corner,
// until it is clear of it.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Vehicle;

class AIWalker : public Behaviour {
  public:
    static void Describe(Fields<AIWalker>& f);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    // `to` moved out of the standing vehicle it bumped into, when it is one; `from` is where it
    // stands now and `goal` the point it heads for (passed by when the vehicle covers it).
    Vector3 KeepOut(Vector3 from, Vector3 to, Vector3 goal);

    std::vector<Vector3> route_;
    float speed_ = 1.4f;
    std::size_t next_ = 0;
    std::size_t facing_ = static_cast<std::size_t>(-1);  // the point it last turned towards
    Handle<Vehicle> inTheWay_;
};

}  // namespace engine
