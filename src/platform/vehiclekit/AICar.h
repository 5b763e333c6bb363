#pragma once
// An AI car of the city traffic, on a Vehicle: it drives round its route (road points, a loop) in
// the right-hand lane, keeping its distance to what is ahead and stopping at closed stop lines.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/vehiclekit/LaneDriver.h"

namespace engine {

class Vehicle;

class AICar : public Behaviour {
  public:
    static void Describe(Fields<AICar>& f);

    const LaneDriver& driver() const { return driver_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    std::vector<Vector3> route_;
    float cruise_ = 8;
    float laneOffset_ = 3;
    LaneDriver driver_;
    Handle<Vehicle> vehicle_;
};

}  // namespace engine
