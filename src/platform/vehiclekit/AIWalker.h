#pragma once
// An AI pedestrian's legs: it walks round its route (pavement points, a loop, crossing the roads
// at junctions) at `speed`, facing the way it goes; a knock-down switches it off. Traffic keeps
// away from it. Its object should carry a kinematic Rigidbody, as it moves every step.
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class AIWalker : public Behaviour {
  public:
    static void Describe(Fields<AIWalker>& f);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    std::vector<Vector3> route_;
    float speed_ = 1.4f;
    std::size_t next_ = 0;
    std::size_t facing_ = static_cast<std::size_t>(-1);  // the point it last turned towards
};

}  // namespace engine
