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
};
std::vector<Handle<Transform>>& MovingTrafficOf(Engine& engine) {
    return engine.State<MovingTraffic>().transforms;
}
}  // namespace

const std::vector<Handle<Transform>>& AITrafficManager::Obstacles(Engine& engine) {
    std::vector<Handle<Transform>>& traffic = MovingTrafficOf(engine);
    std::erase(traffic, Handle<Transform>());
    return traffic;
}

void AITrafficManager::AddObstacle(Transform& obstacle) {
    MovingTrafficOf(obstacle.engine()).emplace_back(&obstacle);
}

void AITrafficManager::RemoveObstacle(Transform& obstacle) {
    std::erase(MovingTrafficOf(obstacle.engine()), Handle<Transform>(&obstacle));
}

AITrafficManager* AITrafficManager::Instance(Engine& engine) {
    return InstanceSlot<AITrafficManager>::Find(engine);
}

void AITrafficManager::PedestrianRemoved() {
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
