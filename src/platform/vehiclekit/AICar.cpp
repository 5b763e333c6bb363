/*
 * Drives the Vehicle on its own object round a closed route. Start turns the road points into a
 * lane loop for the LaneDriver, whose controls FixedUpdate then passes on at every physics step.
 * While enabled, the car is listed among the traffic's obstacles.
 */
#include "platform/vehiclekit/AICar.h"

#include "platform/engine/Fields.h"
#include "platform/vehiclekit/AITrafficManager.h"
#include "platform/vehiclekit/RoadGraph.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

void AICar::Describe(Fields<AICar>& f) {
    f.Add("route", &AICar::route_)
        .Add("cruise", &AICar::cruise_)
        .Add("laneOffset", &AICar::laneOffset_);
}

void AICar::OnEnable() {
    AITrafficManager::AddObstacle(transform());
}

void AICar::OnDisable() {
    AITrafficManager::RemoveObstacle(transform());
}

void AICar::Start() {
    // One point gives no direction to drive in, so the driver gets no path.
    if (route_.size() < 2)
        return;
    // Round the loop: the way into the first point comes from the last, and the last point's
    // corner turns towards the first.
    std::vector<Vector3> closed = route_;
    closed.push_back(route_.front());
    std::vector<Vector3> lane = RoadGraph::Lane(route_.back(), closed, laneOffset_);
    // Route A, B, C was closed to A, B, C, A; the loop option already leads back to A.
    lane.pop_back();
    LaneDriver::Options options;
    options.cruise = cruise_;
    options.loop = true;
    driver_.SetPath(std::move(lane), options);
    driver_.JoinAt(transform().position());
}

void AICar::FixedUpdate() {
    Vehicle* vehicle = vehicle_.Get();
    if (!vehicle) {
        vehicle_ = GetComponent<Vehicle>();
        vehicle = vehicle_.Get();
    }
    if (vehicle)
        vehicle->SetControls(driver_.Steer(*vehicle));
}

}  // namespace engine
