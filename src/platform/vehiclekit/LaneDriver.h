#pragma once
// Drives a vehicle along a list of points, as AI traffic and the autopilot both do: it steers at
// the next point, slows for bends, keeps its distance to the traffic ahead (AI cars, walkers and
// the player), stops before closed stop lines and, when asked, comes to a stand on the last point
// and holds there.
#include <vector>

#include "platform/base/Math.h"
#include "platform/vehiclekit/VehicleControls.h"

namespace engine {

class Transform;
class Vehicle;

class LaneDriver {
  public:
    struct Options {
        float cruise = 10;                  // units/s on a straight road
        bool loop = false;                  // after the last point comes the first
        bool stopAtEnd = false;             // stand still on the last point
        bool obeyTraffic = true;            // keep distance and stop at closed stop lines
        const Transform* ignore = nullptr;  // not an obstacle (what the vehicle hunts)
        // Slow enough to turn onto the next point pulling at most this sideways, units/s²;
        // 0: no such limit (a vehicle whose lock does not narrow with speed).
        float turnPull = 0;
    };

    void SetPath(std::vector<Vector3> points, Options options);
    // Heads for the end of the path's stretch nearest to `position` (joining a loop midway).
    void JoinAt(Vector3 position);
    const std::vector<Vector3>& path() const { return points_; }
    // The last point has been reached (never for a loop).
    bool arrived() const { return arrived_; }
    // The controls for this physics step.
    VehicleControls Steer(const Vehicle& vehicle);

  private:
    // Free road ahead of the vehicle before an obstacle or a closed stop line, units.
    float ClearAhead(const Vehicle& vehicle, Vector3 heading) const;

    std::vector<Vector3> points_;
    Options options_;
    std::size_t next_ = 0;
    bool arrived_ = false;
    // The road ahead is looked at every kLookEvery steps, as a driver glances up.
    static constexpr int kLookEvery = 4;
    int sinceLook_ = kLookEvery;
    float clear_ = 0;
    // The heading of a direction, kept from the last step: a vehicle that stands or drives
    // straight asks the same again, and the arc tangent is most of a step's steering.
    struct Yaw {
        Vector3 direction{0, 0, 0};
        float degrees = 0;
        float Of(Vector3 v);
    };
    Yaw headingYaw_, targetYaw_;
};

}  // namespace engine
