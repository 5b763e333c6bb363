/*
 * Keeps a list of moving transforms in each engine's state, which the static calls reach without a
 * manager, and separately a manager component with the player and the live counts. Joins and
 * leaves raise a change counter that holders of a copy can compare. Awake claims the slot that
 * Instance looks in.
 */
#include "platform/vehiclekit/AITrafficManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/InstanceSlot.h"

namespace engine {

void AITrafficManager::Describe(Fields<AITrafficManager>& f) {
    f.Add("player", &AITrafficManager::player_)
        .Add("livePedestrians", &AITrafficManager::livePedestrians_)
        .Add("liveVehicles", &AITrafficManager::liveVehicles_);
}

namespace {
struct MovingTraffic {
    std::vector<Handle<Transform>> transforms;
    unsigned changes = 0;
};
}  // namespace

const std::vector<Handle<Transform>>& AITrafficManager::Obstacles(Engine& engine) {
    std::vector<Handle<Transform>>& traffic = engine.State<MovingTraffic>().transforms;
    // Empty handles are swept out on reading, without raising the change counter.
    std::erase(traffic, Handle<Transform>());
    return traffic;
}

unsigned AITrafficManager::ObstacleChanges(Engine& engine) {
    return engine.State<MovingTraffic>().changes;
}

void AITrafficManager::AddObstacle(Transform& obstacle) {
    MovingTraffic& traffic = obstacle.engine().State<MovingTraffic>();
    traffic.transforms.emplace_back(&obstacle);
    ++traffic.changes;
}

void AITrafficManager::RemoveObstacle(Transform& obstacle) {
    MovingTraffic& traffic = obstacle.engine().State<MovingTraffic>();
    // Removes every entry for this transform, so one call undoes repeated adds. The counter rises
    // even when nothing matched.
    std::erase(traffic.transforms, Handle<Transform>(&obstacle));
    ++traffic.changes;
}

AITrafficManager* AITrafficManager::Instance(Engine& engine) {
    return InstanceSlot<AITrafficManager>::Find(engine);
}

void AITrafficManager::PedestrianRemoved() {
    // Removals beyond the count set in scene data leave it at 0.
    if (livePedestrians_ > 0)
        --livePedestrians_;
}

void AITrafficManager::VehicleRemoved() {
    if (liveVehicles_ > 0)
        --liveVehicles_;
}

void AITrafficManager::Awake() {
    InstanceSlot<AITrafficManager>::Claim(*this);
}

}  // namespace engine
